-- Calls every function that scripts reach, and writes every field they can write, with seeded random
-- hostile arguments, a slice of them each frame, until the time is up. Each pass over the list gives every
-- member its turn. Before each member it prints its name, so that a run which ends the program names it.
-- FuzzPlan.lua gives the registry's members (scope, name, kind), the seed, the most passes and the time
-- to end by, in seconds since the epoch, which a restart of the script machine does not move.
local plan = require "FuzzPlan"

local SceneObject = Engine.SceneObject
math.randomseed(plan.seed)

-- A scope's name may hold dots of its own, as a module keyed "Text.Encoding" would: take the longest
-- key that is there at each step.
local function Resolve(name)
    local parts = {}
    for part in name:gmatch("[^.]+") do parts[#parts + 1] = part end
    local value, first = _G, 1
    while first <= #parts do
        local found
        for last = #parts, first, -1 do
            local key = table.concat(parts, ".", first, last)
            local ok, inner = pcall(function() return value[key] end)
            if ok and inner ~= nil then
                value, found, first = inner, true, last + 1
                break
            end
        end
        if not found then return nil end
    end
    return value
end

local function Destroyed()
    local object = SceneObject.New("Gone")
    SceneObject.Destroy(object)
    return object
end

local function Raises() error("raised by an argument") end

local pool = {
    false, true, 0, -1, 1, 2^31, -2^31, 2^32, 2^53, 1e308, -1e308, 1 / 0, -1 / 0, 0 / 0, 0.5, -0.5,
    -1000, 2^31 - 1, 2^30, "-99999999", "2147483648", "", "x", "%s%s%n", "../../x", ("\255"):rep(4096), ("a"):rep(2^20), {}, {1, 2, 3}, {x = {y = {}}},
    setmetatable({}, {__index = Raises, __newindex = Raises, __len = Raises}), function() end, Raises,
    coroutine.create(function() end), Vector3.New(0 / 0, 1e308, -1e308), Color.New(-1, 2, 0 / 0, 1),
    SceneObject.New("Argument"), Destroyed(), lpeg.P(1), {getfd = function() return 2^31 end},
}
local function Pick()
    local index = math.random(#pool + 1)
    return pool[index]  -- one past the end is nil
end

local function Arguments(self)
    local count = math.random(0, 6)
    local list = {}
    for i = 1, count do list[i] = Pick() end
    if self ~= nil then
        table.insert(list, 1, self)
        count = count + 1
    end
    return list, count
end

-- An instance of the class, live and destroyed, where one can be made as scripts make them.
local instances = {}
local function Instances(scope)
    if instances[scope] then return instances[scope].live, instances[scope].dead end
    local live, dead
    local ok, component = pcall(function() return SceneObject.New("Probe"):AddComponent(scope) end)
    if ok and component ~= nil then
        live = component
        ok, dead = pcall(function() return SceneObject.New("Probe"):AddComponent(scope) end)
        if ok and dead ~= nil then pcall(SceneObject.DestroyImmediate, dead) else dead = nil end
    else
        for _, make in ipairs({function() return scope.New() end, function() return scope() end}) do
            ok, live = pcall(make)
            if ok and live ~= nil then break end
            live = nil
        end
    end
    instances[scope] = {live = live, dead = dead}
    return live, dead
end

local function Call(fn, self)
    local arguments, count = Arguments(self)
    pcall(fn, unpack(arguments, 1, count))
end

-- The registry's members, then the functions of the native modules and of the objects that they make.
local members = {}
for _, entry in ipairs(plan.members) do
    local scopeName, name, kind = entry[1], entry[2], entry[3]
    members[#members + 1] = {
        name = (scopeName == "" and "" or scopeName .. ".") .. name,
        run = function(calls)
            local scope = scopeName == "" and _G or Resolve(scopeName)
            if scope == nil then return end
            local live, dead = Instances(scope)
            if kind == "f" then
                local ok, fn = pcall(function() return scope[name] end)
                if not ok or fn == nil then return end
                for _ = 1, calls do
                    local roll = math.random(3)
                    Call(fn, roll == 1 and live or roll == 2 and dead or nil)
                end
            elseif kind == "g" then
                pcall(function() return scope[name] end)
                if live ~= nil then pcall(function() return live[name] end) end
                if dead ~= nil then pcall(function() return dead[name] end) end
            else
                -- A static setting outlives this member's turn: put it back.
                local kept, old = pcall(function() return scope[name] end)
                for _ = 1, calls do
                    local value = Pick()
                    pcall(function() scope[name] = value end)
                    if live ~= nil then pcall(function() live[name] = value end) end
                    if dead ~= nil then pcall(function() dead[name] = value end) end
                end
                if kept then pcall(function() scope[name] = old end) end
            end
        end,
    }
end

-- LuaSocket's sleep and select hold the frame for as long as they are told, and setfd hands an object any
-- descriptor of the program, which its close then closes: they do what they are for, so they are left out.
local notCalled = {sleep = true, select = true, setfd = true}
local function AddModule(moduleName, module, self)
    local names = {}
    for name, value in pairs(module) do
        if type(value) == "function" then names[#names + 1] = name end
    end
    table.sort(names)
    for _, name in ipairs(names) do
        local fullName = moduleName .. "." .. name
        local fn = module[name]
        if not (moduleName:find("^socket") and notCalled[name]) then
            members[#members + 1] = {
                name = fullName,
                run = function(calls)
                    for _ = 1, calls do
                        -- Each call gets an object of its own that cannot wait, closed afterwards.
                        local object = self and self()
                        if object and object.settimeout then object:settimeout(0) end
                        Call(fn, object)
                        if object and object.close then pcall(object.close, object) end
                    end
                end,
            }
        end
    end
end

for _, moduleName in ipairs({"cjson", "cjson.safe", "lpeg", "socket.core", "mime.core", "pb", "struct",
                              "protobuf_c", "socket", "mime"}) do
    local ok, module = pcall(require, moduleName)
    if ok and type(module) == "table" then AddModule(moduleName, module) end
end
AddModule("lpeg pattern", getmetatable(lpeg.P(1)))
-- select is called with its sets as they come, but never waits.
AddModule("polled socket", {select = function(read, write) return require("socket").select(read, write, 0) end})
-- Each kind of socket object has methods of its own: fresh, listening, connected (with a line waiting
-- from its peer, which stays open until the next one is made), and a datagram socket with a peer.
local socket = require "socket"
local listener = assert(socket.bind("127.0.0.1", 0))
listener:settimeout(0)
local host, port = listener:getsockname()
local peer
local makers = {
    tcp = socket.tcp,
    udp = socket.udp,
    ["tcp server"] = function() return socket.bind("127.0.0.1", 0) end,
    ["tcp client"] = function()
        if peer then peer:close() end
        local client = socket.tcp()
        client:settimeout(1)
        client:connect(host, port)
        peer = listener:accept()
        if peer then peer:send("line\n") end
        return client
    end,
    ["udp connected"] = function()
        local object = socket.udp()
        object:setpeername(host, port)
        return object
    end,
}
for _, kind in ipairs({"tcp", "udp", "tcp server", "tcp client", "udp connected"}) do
    local object = makers[kind]()
    AddModule("socket " .. kind, getmetatable(object).__index, makers[kind])
    object:close()
end

print(("fuzz: %d members, seed %d, %d seconds"):format(#members, plan.seed, plan.deadline - os.time()))
local pass, next, calls = 1, 1, 0
local perFrame = 25

local function Finish(reason)
    print(("fuzz done (%s): %d passes, %d turns"):format(reason, pass, calls))
    Engine.Application.Quit(0)
end

local function Turns()
    for _ = 1, perFrame do
        if os.time() >= plan.deadline then return Finish("time") end
        local member = members[next]
        print("fuzz " .. member.name)
        -- The first pass is light, so that every member has its turn even in a slow build.
        member.run(pass == 1 and 2 or 8)
        calls = calls + 1
        next = next + 1
        if next > #members then
            if pass == plan.passes then return Finish("passes") end
            pass, next = pass + 1, 1
        end
    end
end

function Main() Frame.onUpdate:Add(Turns) end
