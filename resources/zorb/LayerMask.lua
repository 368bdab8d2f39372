-- A set of layers, one bit each in `value`. The host takes a plain number for one as well.
local native = require "zorb.native"
local LayerMask = require "zorb.ValueType" ()

LayerMask.NameToLayer = native.NameToLayer
LayerMask.LayerToName = native.LayerToName

function LayerMask.New(value)
    return setmetatable({ value = bit.tobit(value or 0) }, LayerMask)
end

-- The bits of the layers with these names, as a number. A name that is no layer's adds nothing.
function LayerMask.GetMask(...)
    local bits = 0
    for _, name in ipairs { ... } do
        local layer = native.NameToLayer(name)
        if layer >= 0 then bits = bit.bor(bits, bit.lshift(1, layer)) end
    end
    return bits
end

function LayerMask.Contains(mask, layer)
    return layer >= 0 and layer < 32 and bit.band(mask.value, bit.lshift(1, layer)) ~= 0
end

function LayerMask.__eq(p, q)
    return p.value == q.value
end

function LayerMask.__tostring(mask)
    return "layers 0x" .. bit.tohex(mask.value)
end

return LayerMask
