-- Functions that wait across frames:
--
--     local task = Tasks.Start(function(name)
--         Tasks.WaitSeconds(1)
--         Tasks.WaitFor(Engine.SceneManagement.SceneManager.LoadSceneAsync(name))
--     end, "Forest")
local native = require "zorb.native"

local Tasks = {}
local running = setmetatable({}, { __mode = "k" })

local function Resume(task, ...)
    if not running[task] then return end
    local ok, failure = coroutine.resume(task, ...)
    if coroutine.status(task) == "dead" then running[task] = nil end
    if not ok then native.LogError(tostring(failure), debug.traceback(task)) end
end

local function Wait(kind, seconds)
    local task = coroutine.running()
    if running[task] == nil then error("only a task can wait: use Tasks.Start", 2) end
    native.CallAfter(kind, seconds, function() Resume(task) end)
    coroutine.yield()
end

-- Runs the function up to its first wait. A failure is logged and ends the task.
function Tasks.Start(work, ...)
    local task = coroutine.create(work)
    running[task] = true
    Resume(task, ...)
    return task
end

-- A task that stops itself runs on to its next wait.
function Tasks.Stop(task)
    if running[task] then running[task] = false end
end

function Tasks.IsRunning(task)
    return running[task] == true
end

function Tasks.WaitSeconds(seconds) return Wait("Seconds", seconds) end
function Tasks.WaitRealSeconds(seconds) return Wait("RealSeconds", seconds) end
function Tasks.WaitEndOfFrame() return Wait("EndOfFrame", 0) end
function Tasks.WaitFixedStep() return Wait("FixedStep", 0) end

function Tasks.WaitFrames(count)
    for _ = 1, count or 1 do Wait("NextFrame", 0) end
end

-- Asks now, and then once a frame.
function Tasks.WaitUntil(condition)
    while not condition() do Wait("NextFrame", 0) end
end

-- Waits for anything with an `isDone`, and gives it back.
function Tasks.WaitFor(operation)
    while not operation.isDone do Wait("NextFrame", 0) end
    return operation
end

return Tasks
