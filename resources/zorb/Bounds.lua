-- An axis-aligned box: `center`, and `extents`, which is half its size.
local Vector3 = require "zorb.Vector3"
local Bounds, properties = require "zorb.ValueType" ()

function Bounds.New(center, size)
    return setmetatable({ center = Vector3.Clone(center), extents = Vector3.Clone(size) / 2 }, Bounds)
end

function properties.min(box) return box.center - box.extents end
function properties.max(box) return box.center + box.extents end
function properties.size(box) return box.extents * 2 end

function Bounds.SetMinMax(box, min, max)
    box.center, box.extents = (min + max) / 2, (max - min) / 2
end

-- Grows to hold a point or another box.
function Bounds.Encapsulate(box, other)
    box:SetMinMax(Vector3.Min(box.min, other.min or other), Vector3.Max(box.max, other.max or other))
end

function Bounds.Expand(box, amount)
    box.extents = box.extents + Vector3.one * (amount / 2)
end

function Bounds.ClosestPoint(box, point)
    return Vector3.Max(box.min, Vector3.Min(box.max, point))
end

local function IsWithin(offset, reach)
    return math.abs(offset.x) <= reach.x and math.abs(offset.y) <= reach.y and math.abs(offset.z) <= reach.z
end

function Bounds.Contains(box, point)
    return IsWithin(box.center - point, box.extents)
end

function Bounds.Intersects(box, other)
    return IsWithin(box.center - other.center, box.extents + other.extents)
end

function Bounds.__eq(p, q)
    return p.center == q.center and p.extents == q.extents
end

function Bounds.__tostring(box)
    return ("%s around %s"):format(box.size, box.center)
end

return Bounds
