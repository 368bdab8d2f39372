local native = require "zorb.native"
local Vector3, AddConstants = require "zorb.Vector" ("Vector3", "x", "y", "z")

AddConstants {
    zero = { 0, 0, 0 }, one = { 1, 1, 1 },
    right = { 1, 0, 0 }, left = { -1, 0, 0 },
    up = { 0, 1, 0 }, down = { 0, -1, 0 },
    forward = { 0, 0, 1 }, back = { 0, 0, -1 },
}

Vector3.Angle = native.Angle
Vector3.SignedAngle = native.SignedAngle

-- (current, target, velocity, smoothTime, deltaTime, maxSpeed?) gives the next point and the next velocity.
Vector3.SmoothDamp = native.SmoothDamp

function Vector3.Cross(p, q)
    return Vector3.New(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x)
end

function Vector3.ProjectOnPlane(v, normal)
    return v - Vector3.Project(v, normal)
end

return Vector3
