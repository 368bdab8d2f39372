local native = require "zorb.native"
local Vector2, AddConstants = require "zorb.Vector" ("Vector2", "x", "y")

AddConstants { zero = { 0, 0 }, one = { 1, 1 }, right = { 1, 0 }, left = { -1, 0 }, up = { 0, 1 }, down = { 0, -1 } }

Vector2.Angle = native.Angle

-- Degrees; positive when the turn is counter-clockwise.
function Vector2.SignedAngle(from, to)
    return native.SignedAngle(from, to, { x = 0, y = 0, z = 1 })
end

function Vector2.Perpendicular(v)
    return Vector2.New(-v.y, v.x)
end

return Vector2
