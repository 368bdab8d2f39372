local native = require "zorb.native"
local Vector3 = require "zorb.Vector3"
local Vector4 = require "zorb.Vector4"
local Quaternion, properties, constants = require "zorb.ValueType" ()

local function New(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion)
end

Quaternion.New = New
Quaternion.Get, Quaternion.Set, Quaternion.Dot = Vector4.Get, Vector4.Set, Vector4.Dot
Quaternion.__tostring = Vector4.__tostring
constants.identity = New

Quaternion.AngleAxis = native.AngleAxis
Quaternion.LookRotation = native.LookRotation
Quaternion.FromToRotation = native.FromToRotation
Quaternion.RotateTowards = native.RotateTowards
Quaternion.Lerp = native.Lerp
Quaternion.Slerp = native.Slerp
Quaternion.Angle = native.RotationAngle
properties.eulerAngles = native.ToEuler

-- Degrees, as three numbers or a vector.
function Quaternion.Euler(x, y, z)
    return native.FromEuler(type(x) == "number" and Vector3.New(x, y, z) or x)
end

function Quaternion.Clone(q) return New(q.x, q.y, q.z, q.w) end
function Quaternion.Inverse(q) return New(-q.x, -q.y, -q.z, q.w) end

function Quaternion.Normalize(q)
    local length = Vector4.Magnitude(q)
    return length > 1e-5 and New(q.x / length, q.y / length, q.z / length, q.w / length) or New()
end
properties.normalized = Quaternion.Normalize

function Quaternion.__eq(p, q)
    return Vector4.SqrDistance(p, q) < 1e-10
end

-- With a rotation: that one first, then this. With a vector: the vector turned.
function Quaternion.__mul(p, q)
    if q.w then
        return New(p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y, p.w * q.y + p.y * q.w + p.z * q.x - p.x * q.z,
                   p.w * q.z + p.z * q.w + p.x * q.y - p.y * q.x, p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z)
    end
    local twist = Vector3.Cross(p, q) * 2
    return twist * p.w + Vector3.Cross(p, twist) + q
end

return Quaternion
