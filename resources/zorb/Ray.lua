local Vector3 = require "zorb.Vector3"
local Ray = require "zorb.ValueType" ()

function Ray.New(origin, direction)
    return setmetatable({ origin = Vector3.Clone(origin), direction = Vector3.Normalize(direction) }, Ray)
end

function Ray.GetPoint(ray, distance)
    return ray.origin + ray.direction * distance
end

function Ray.__eq(p, q)
    return p.origin == q.origin and p.direction == q.direction
end

function Ray.__tostring(ray)
    return ("from %s along %s"):format(ray.origin, ray.direction)
end

return Ray
