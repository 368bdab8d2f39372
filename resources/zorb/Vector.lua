-- Makes a value type of plain numbers with their arithmetic. The operations are written once for all
-- lengths: each $(...) is repeated for every field, with _ as the field and the text after | in between.
local ValueType = require "zorb.ValueType"

local operations = [[
local class, properties = ...
local setmetatable, type, sqrt, min, max = setmetatable, type, math.sqrt, math.min, math.max

local function New($(_|, )) return setmetatable({$(_ = _ or 0|, )}, class) end
class.New = New
function class.Clone(v) return New($(v._|, )) end
function class.Get(v) return $(v._|, ) end
function class.Set(v, $(_|, )) $(v._|, ) = $(_ or 0|, ) return v end

function class.__add(p, q) return New($(p._ + q._|, )) end
function class.__sub(p, q) return New($(p._ - q._|, )) end
function class.__unm(v) return New($(-v._|, )) end
function class.__div(v, s) return New($(v._ / s|, )) end
function class.Scale(p, q) return New($(p._ * q._|, )) end
function class.__mul(p, q)
    if type(q) == "number" then return New($(p._ * q|, )) end
    if type(p) == "number" then return New($(q._ * p|, )) end
    return class.Scale(p, q)
end
function class.__tostring(v) return ("($(%g|, ))"):format($(v._|, )) end

local function Dot(p, q) return $(p._ * q._| + ) end
local function SqrDistance(p, q) return $((p._ - q._) ^ 2| + ) end
class.Dot, class.SqrDistance = Dot, SqrDistance
function class.__eq(p, q) return SqrDistance(p, q) < 1e-10 end
function class.Distance(p, q) return sqrt(SqrDistance(p, q)) end
function class.SqrMagnitude(v) return Dot(v, v) end
function class.Magnitude(v) return sqrt(Dot(v, v)) end
function class.Min(p, q) return New($(min(p._, q._)|, )) end
function class.Max(p, q) return New($(max(p._, q._)|, )) end

function class.Normalize(v)
    local length = sqrt(Dot(v, v))
    return length > 1e-5 and New($(v._ / length|, )) or New($(0|, ))
end

function class.ClampMagnitude(v, length)
    return Dot(v, v) > length * length and class.Normalize(v) * length or class.Clone(v)
end

function class.LerpUnclamped(p, q, t) return New($(p._ + (q._ - p._) * t|, )) end
function class.Lerp(p, q, t) return class.LerpUnclamped(p, q, max(0, min(1, t))) end

function class.MoveTowards(p, q, step)
    local distance = class.Distance(p, q)
    return (distance <= step or distance == 0) and class.Clone(q) or class.LerpUnclamped(p, q, step / distance)
end

function class.Reflect(v, normal) return v - normal * (2 * Dot(v, normal)) end

function class.Project(v, direction)
    local square = Dot(direction, direction)
    return square > 1e-15 and direction * (Dot(v, direction) / square) or New($(0|, ))
end

properties.magnitude, properties.sqrMagnitude, properties.normalized = class.Magnitude, class.SqrMagnitude, class.Normalize
]]

return function(name, ...)
    local fields = { ... }
    local source = operations:gsub("%$(%b())", function(group)
        local item, separator = group:match("^%((.*)|(.*)%)$")
        local items = {}
        for i, field in ipairs(fields) do items[i] = item:gsub("_", field) end
        return table.concat(items, separator)
    end)

    local class, properties, constants = ValueType()
    assert(loadstring(source, "=" .. name))(class, properties)

    -- Defines constants by their fields.
    local function AddConstants(values)
        for key, numbers in pairs(values) do
            local a, b, c, d = unpack(numbers)
            constants[key] = function() return class.New(a, b, c, d) end
        end
    end
    return class, AddConstants, properties
end
