/*
 * Walks the script registry and throws bad arguments at each function, getter and setter, looking
 * for crashes, hangs and errors without a message. A Lua probe finds the member by its scope and
 * name, makes an instance where it can, and reports problems as text. The C++ loop turns that text
 * into test failures and runs frames between scopes, so that what the calls left behind is also
 * updated and drawn. A second thread watches the loop's progress and ends the program when it
 * stops.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "binding/BindingTest.h"
#include "binding/ScriptMembers.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "script/LuaFunction.h"
#include "support/TemporaryFolder.h"

namespace zorb {
namespace {

/// Calls one member with every argument list. A script error or a result is fine; the harness itself
/// failing, or an error that is not a message, is reported back as text.
constexpr std::string_view probeSource = R"lua(
local scopeName, member, kind = ...
-- A module's name may hold dots of its own.
local function resolve(t, parts, first)
    if first > #parts then return t end
    for last = #parts, first, -1 do
        local ok, inner = pcall(function() return t[table.concat(parts, ".", first, last)] end)
        if ok and inner ~= nil then
            local found = resolve(inner, parts, last + 1)
            if found ~= nil then return found end
        end
    end
end

local parts = {}
for part in scopeName:gmatch("[^.]+") do table.insert(parts, part) end
local scope = resolve(_G, parts, 1)
if scope == nil then return "unreached" end

local SceneObject = Engine.SceneObject
local function destroyedObject()
    local object = SceneObject.New("Gone")
    SceneObject.Destroy(object)
    return object
end

-- Classes without a constructor of their own, made as scripts get them.
local N = Engine.Networking
local makers = {
    ["Engine.Font"] = function() return Engine.Font.GetDefault() end,
    ["Engine.BundleCompression"] = function() return Engine.BundleCompression.Fast end,
    ["Engine.BundleCreateRequest"] = function() return Engine.AssetBundle.LoadFromMemoryAsync("x") end,
    ["Engine.BundleRecompressOperation"] = function()
        return Engine.AssetBundle.RecompressAssetBundleAsync("a", "b", Engine.BundleCompression.Fast)
    end,
    ["Engine.Networking.DownloadHandler"] = function() return N.BufferDownloadHandler.New() end,
    ["Engine.Networking.UploadHandler"] = function() return N.RawUploadHandler.New("x") end,
    ["Engine.EventSystems.EventData"] = function() return Engine.EventSystems.PointerEvent.New() end,
    ["Engine.EventSystems.UsableEvent"] = function() return Engine.EventSystems.PointerEvent.New() end,
    ["Json.JsonNode"] = function() return Json.JsonNode.Parse('{"a": [1, {"b": "c"}]}') end,
    ["ValueInfo"] = function() return ScriptDebugger.GetFields(1)[0] end,
}

-- An instance of the class, live and destroyed, where one can be made.
local live, dead
local made = false
local function instances()
    if made then return live, dead end
    made = true
    if makers[scopeName] then
        live = makers[scopeName]()
        return live, dead
    end
    if type(scope) ~= "table" then return end
    local ok, object = pcall(function() return SceneObject.New("Probe"):AddComponent(scope) end)
    if ok and object ~= nil then
        live = object
        ok, dead = pcall(function() return SceneObject.New("Probe"):AddComponent(scope) end)
        if ok and dead ~= nil then pcall(SceneObject.DestroyImmediate, dead) end
        return live, dead
    end
    for _, make in ipairs({function() return scope.New() end, function() return scope() end}) do
        ok, object = pcall(make)
        if ok and object ~= nil then
            live = object
            return live, dead
        end
    end
end

local values = {
    false, 0, -1, -2147483649, 2^53, 1e308, -1e308, math.huge, -math.huge, 0 / 0, 0.5, "", "x",
    string.rep("\255", 4096), "../../x", {}, {1, 2, 3}, function() end, Vector3.New(0 / 0, 1e308, -1e308),
    Color.New(-1, 2, 0 / 0, 1), SceneObject.New("Argument"), destroyedObject(), coroutine.create(function() end),
}
local n = #values

local problems = {}
local function note(ok, message, what)
    if ok then return end
    if type(message) ~= "string" or message == "" then
        table.insert(problems, what .. ": error that is not a message: " .. tostring(message))
    elseif message:find("bad_alloc") or message:find("not enough memory") then
        -- Without a limit on the address space such a request would take the machine's memory.
        table.insert(problems, what .. ": asks for unbounded memory: " .. message)
    end
end

local function callWith(fn, what, ...)
    note(pcall(fn, ...), what)
end

local function callAll(fn, self)
    callWith(fn, "no arguments")
    callWith(fn, "nil", nil)
    callWith(fn, "nils", nil, nil, nil, nil, nil, nil, nil, nil)
    for i = 1, n do
        local v = values[i]
        callWith(fn, "one value", v)
        callWith(fn, "values", v, v, v, v)
        callWith(fn, "too many", v, v, v, v, v, v, v, v, v, v)
        callWith(fn, "mixed", values[i], values[i % n + 1], values[(i + 1) % n + 1], values[(i + 2) % n + 1])
        if self ~= nil then
            callWith(fn, "self and value", self, v)
            callWith(fn, "self and values", self, v, v, v)
            callWith(fn, "self and mixed", self, v, values[i % n + 1], values[(i + 4) % n + 1])
        end
    end
end

if kind == "f" then
    local ok, fn = pcall(function() return scope[member] end)
    if not ok or fn == nil then return "unreached" end
    local self, gone = instances()
    callAll(fn, self)
    if gone ~= nil then callAll(fn, gone) end
elseif kind == "g" then
    note(pcall(function() return scope[member] end), "static read")
    local self, gone = instances()
    if self ~= nil then note(pcall(function() return self[member] end), "read") end
    if gone ~= nil then note(pcall(function() return gone[member] end), "destroyed read") end
else
    local self, gone = instances()
    -- A static setting outlives this state: put it back, so that later tests see its default.
    local kept, old = pcall(function() return scope[member] end)
    note(pcall(function() scope[member] = nil end), "static nil")
    for i = 1, n do
        local v = values[i]
        note(pcall(function() scope[member] = v end), "static assign")
        if self ~= nil then note(pcall(function() self[member] = v end), "assign") end
        if gone ~= nil then note(pcall(function() gone[member] = v end), "destroyed assign") end
    end
    if self ~= nil then note(pcall(function() self[member] = nil end), "assign nil") end
    if kept then pcall(function() scope[member] = old end) end
end
if #problems > 0 then return table.concat(problems, "\n") end
return nil
)lua";

/// Aborts the test program, naming the member, when one call does not come back within the limit.
class Watchdog {
public:
    // Keeps a reference to the list, so the list must outlive the watchdog and stay unchanged
    // while the thread runs.
    explicit Watchdog(const std::vector<ScriptMember>& members)
        : members_(members), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            // Setting the flag under the lock keeps it from slipping in between the watcher's test
            // of it and its wait, where the wake-up would be lost and the join would last until
            // the timeout.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        // A std::thread that is destroyed while still joinable terminates the program.
        thread_.join();
    }
    // The index is stored before the counter moves, so a watcher that sees the new count also sees
    // the member it belongs to.
    void Enter(size_t index) { current_ = index, ++progress_; }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        auto seen = progress_.load();
        // Returns true once the watchdog is being destroyed, which ends the loop, and false after
        // 60 seconds without that. Early wake-ups are absorbed by the predicate.
        while (!wake_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
            const auto now = progress_.load();
            // A moved counter means that the walk went on, so the wait starts afresh. A hang is
            // therefore noticed after 60 to 120 seconds: a member entered 10 seconds after one
            // check passes the next and is reported 110 seconds after it began.
            if (now != seen) {
                seen = now;
                continue;
            }
            std::fprintf(stderr, "hang in %s\n", members_[current_].FullName().c_str());
            // A call that is stuck on the test's thread cannot be stopped from here, so the whole
            // program ends, with the name printed first.
            std::abort();
        }
    }

    const std::vector<ScriptMember>& members_;
    // Atomic because the test's thread writes it without taking the mutex while the watcher reads
    // it.
    std::atomic<size_t> current_ = 0;
    std::atomic<size_t> progress_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_, unlike the two counters.
    bool done_ = false;
    // Declared last because members are initialised in order of declaration: the thread uses the
    // mutex, the condition and the flag as soon as it starts.
    std::thread thread_;
};

class EveryMemberTest : public BindingTest {
public:
    std::vector<ScriptMember> Members() { return ScriptMembers(*state); }

    /// Ends what one scope's calls left in the scenes, once a frame has drawn it. Left to pile up, every
    /// later frame would draw every particle system and mesh of the whole walk again.
    static void ClearScenes() {
        for (const auto& scene : SceneManager::Scenes()) {
            for (const auto& object : scene->RootObjects()) EngineObject::Destroy(object);
        }
    }
};

// Every function, getter and setter that scripts can reach takes wrong counts, wrong types, nil, destroyed
// objects, NaN and extreme numbers with a script error or a result, through real frames.
TEST_F(EveryMemberTest, NoMemberCrashesOrHangsOnBadArguments) {
    const auto members = Members();
    // Without a lower bound, a registry that came up empty or nearly so would pass with hardly
    // anything called.
    ASSERT_GT(members.size(), 1000u);
    // Compiled once and run anew for each member, so its argument values and instances are made
    // fresh each time. An error counts as a problem if it is not a text, is empty, or speaks of
    // exhausted memory.
    const auto probe = state->Load(probeSource, "probe");
    // Calls that write where a script names, such as pool dumps, write into a scratch folder.
    // Relative paths such as "../../x" stay inside it too.
    const TemporaryFolder scratch;
    const auto before = std::filesystem::current_path();
    // Deep enough for the probe's "../../x" to stay inside: from walk/a/b/c it leads to walk/a/x.
    const auto inner = std::filesystem::path(scratch.Root()) / "walk/a/b/c";
    std::filesystem::create_directories(inner);
    std::filesystem::current_path(inner);
    // A camera that outlives the clearing draws what each scope's calls made.
    const auto camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    SceneObject::DontDestroyOnLoad(camera->GetSceneObject());
    // Declared after the list it refers to, so it is destroyed, and its thread joined, before the
    // list goes.
    Watchdog watchdog(members);
    std::string lastScope;
    std::vector<std::string> unreached;
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& member = members[i];
        // Printed before the call, so that after a crash the last line of the trace names the
        // member that caused it.
        if (std::getenv("ZORB_PROBE_TRACE")) std::fprintf(stderr, "probe %s\n", member.FullName().c_str());
        // Frames run later in the same turn count towards this member as well, so a hang while
        // drawing is reported under its name.
        watchdog.Enter(i);
        // The probe catches script errors itself; an exception that gets this far is a failure of
        // the harness, recorded without ending the walk.
        try {
            // The kind picks the probe's branch: "f" calls the member, "g" reads it, and other
            // kinds assign to it and then put the old static value back.
            const auto problems = probe.Call<std::optional<std::string>>(member.scope, member.name,
                                                                         std::string(1, member.kind));
            // A probe without problems returns nil, which arrives as an empty optional and
            // compares unequal to this text.
            if (problems == "unreached") {
                unreached.push_back(member.FullName());
            } else {
                // The message is evaluated when the expectation fails, so the optional is not
                // dereferenced while empty.
                EXPECT_FALSE(problems) << member.FullName() << ":\n" << *problems;
            }
        } catch (const std::exception& failure) {
            ADD_FAILURE() << member.FullName() << ": " << FullText(failure);
        }
        // The frame runs after the first member of a new scope. With scopes A, A, B it comes after
        // the first and third members, and that later frame also draws what the second member
        // left.
        if (member.scope != lastScope) {
            lastScope = member.scope;
            Step();
            ClearScenes();
        }
        // Members that are called wrongly may log; only crashes and hangs are faults here.
        log.TakeErrors();
    }
    // The later members of the last scope have had no frame yet; these give their leftovers time
    // to run, and the errors logged meanwhile are dropped like the others.
    Step(3);
    log.TakeErrors();
    // Goes back before the scratch folder's object is destroyed at the end of the test, so the
    // process is not left standing inside it.
    std::filesystem::current_path(before);
    // Every registered name is one that scripts can see.
    EXPECT_TRUE(unreached.empty()) << fmt::format("{}", fmt::join(unreached, ", "));
}

}  // namespace
}  // namespace zorb
