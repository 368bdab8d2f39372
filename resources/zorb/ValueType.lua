-- Makes the class table of a value type, which is also the metatable of its values.
-- Gives the table, its computed properties and its constants. Those are functions, so that each read of
-- `Vector3.zero` is a new value that its reader may change.
return function()
    local class, properties, constants = {}, {}, {}

    function class.__index(value, key)
        local member = rawget(class, key)
        if member ~= nil then return member end
        local property = properties[key]
        if property then return property(value) end
    end

    setmetatable(class, {
        __index = function(_, key)
            local constant = constants[key]
            if constant then return constant() end
        end,
        __call = function(_, ...) return class.New(...) end,
    })
    return class, properties, constants
end
