-- The events of the engine's frame: Frame.onUpdate:Add(handler, self?), and likewise onLateUpdate and
-- onFixedUpdate. A handler gets the frame's time step, scaled and (but for the fixed one) unscaled.
local native = require "zorb.native"

local Event = {}
Event.__index = Event

local function NewEvent()
    return setmetatable({ listeners = {} }, Event)
end

-- The list is replaced and never changed, so that a handler may add and remove while it is being walked.
local function Without(listeners, handler, target)
    local kept = {}
    for _, listener in ipairs(listeners) do
        if listener.handler == handler and rawequal(listener.target, target) then
            listener.removed = true
        else
            kept[#kept + 1] = listener
        end
    end
    return kept
end

-- A handler that is added again moves to the end.
function Event:Add(handler, target)
    if type(handler) ~= "function" then error("function expected, got " .. type(handler), 2) end
    self.listeners = Without(self.listeners, handler, target)
    table.insert(self.listeners, { handler = handler, target = target })
end

function Event:Remove(handler, target)
    self.listeners = Without(self.listeners, handler, target)
end

local function Report(failure)
    native.LogError(tostring(failure), debug.traceback("", 2):sub(2))
end

-- A handler's failure is logged, and the others still run.
function Event:Fire(...)
    local listeners = self.listeners
    for i = 1, #listeners do
        local listener = listeners[i]
        if not listener.removed then
            if listener.target ~= nil then
                xpcall(listener.handler, Report, listener.target, ...)
            else
                xpcall(listener.handler, Report, ...)
            end
        end
    end
end

local Frame = { onUpdate = NewEvent(), onLateUpdate = NewEvent(), onFixedUpdate = NewEvent() }

-- The looper calls these three.
function Frame.Update(...) Frame.onUpdate:Fire(...) end
function Frame.LateUpdate(...) Frame.onLateUpdate:Fire(...) end
function Frame.FixedUpdate(...) Frame.onFixedUpdate:Fire(...) end

return Frame
