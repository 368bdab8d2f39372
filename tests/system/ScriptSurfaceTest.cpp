// What a script author meets of the host, tried from Lua in the real program: the delegate types and the
// engine members that take them, texts, modules, error positions, sockets and the settings log.

#include <gtest/gtest.h>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "system/GameFolder.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

// The smallest update step that lets the game begin: it checks no version and downloads nothing,
// but registers a function that answers `LuaClient_UpdateCallBack` with 0, after which the tests'
// `Main` runs.
constexpr std::string_view startAtOnce = R"(
function StartUpdate() LuaClient_UpdateCodeUpdate(function() LuaClient_UpdateCallBack(0) end) end
)";

/// A loose game whose `Main` is the body given; `note(text)` collects lines that the last frame prints.
class ScriptSurfaceTest : public testing::Test {
public:
    // Googletest builds a new fixture object for each test, so scripts, settings and resources
    // written here by one test are not seen by the next. Files a script needs must be written
    // before `Run`, which starts the program and returns once it has ended.
    GameFolder folder;

    // Pastes the body into `Main` ahead of the frame counter, so the body's own statements run
    // first and whatever it puts in `everyFrame` runs on each later frame. On the eighth frame
    // those functions still run before the print, so a note made on that frame is included, while
    // one made later is lost. An error that stops the body keeps the counter from being
    // registered, and then no block is printed.
    Process::Result Run(std::string_view body, const std::vector<std::string>& options = {}) {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", startAtOnce);
        // The template goes through `fmt::format`, so its own Lua tables are written with doubled
        // braces and the single pair marks where the body goes. The body is an argument and is
        // inserted as it stands: its braces stay single, unless the test formats the body itself
        // first.
        folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format(R"(
notes = {{}}
everyFrame = {{}}
function note(text) notes[#notes + 1] = tostring(text) end
function Main()
{}
    local frames = 0
    LuaClient_UpdateCodeUpdate(function()
        frames = frames + 1
        for _, fn in ipairs(everyFrame) do fn() end
        if frames == 8 then print("NOTES\n" .. table.concat(notes, "\n") .. "\nEND") end
    end)
end
)",
                                                               body));
        // The two fixed options come first and a test's own follow. A body runs from loose files
        // and without a window whatever the test adds.
        std::vector<std::string> all = {"--loose", "--headless"};
        all.insert(all.end(), options.begin(), options.end());
        return folder.Run(all);
    }

    /// The lines noted, in order.
    static std::vector<std::string> Notes(const Process::Result& result) {
        // Both marks are positions in the whole output. For the notes "a" and "b" the script
        // prints "NOTES\na\nb\nEND": with the start at 0 the end mark is at 9, and 9 - 0 - 6
        // leaves the three characters "a\nb", where 6 is the length of "NOTES\n".
        const size_t start = Find(result, "NOTES\n"), end = Find(result, "\nEND");
        // A run that stopped before its eighth frame has no block. The sum `npos + 6` would wrap
        // round to 5 and cut from unrelated output, so an empty list is returned instead and each
        // expected line then fails by name.
        if (start == std::string::npos || end == std::string::npos) return {};
        return Split(result.output.substr(start + 6, end - start - 6), "\n");
    }

    // Compares whole lines, so "reads 4096" does not match a note of "reads 4096,904". A note that
    // itself holds a line break has been split into separate entries by then.
    static bool Has(const std::vector<std::string>& notes, std::string_view line) {
        return std::ranges::find(notes, line) != notes.end();
    }
};

// Each callback is built by the constructor named after its delegate type and then assigned or
// added to the member that raises it, so a type that the member refuses, or an event that is never
// raised, shows up as a missing note. Events are joined with `+` to what the member already holds,
// which keeps handlers that were there before.
TEST_F(ScriptSurfaceTest, EachDelegateTypeReachesTheMemberThatTakesItAndFires) {
    // The recorded input raises the two events the script cannot cause itself: the memory warning
    // and typed text. Typing "ab" calls the validator with 97 at position 0; it returns 97 - 32 =
    // 65, which is "A", and "b" becomes "B" the same way, giving "field AB".
    const std::string input = folder.game.Write("input.txt", "3 lowmemory\n4 text \"ab\"\n");
    // The numbers noted follow from the arguments. The clip of 5000 frames on one channel is read
    // as 4096 and then the remaining 904, already during `Create`, since the note is made right
    // after it. The streamed clip has 100 frames on two channels, hence 200 samples. The glyph
    // loop builds three-byte UTF-8 by hand: 0x4E00 gives 0xE4, 0xB8, 0x80, and the loop yields
    // 3001 different characters, so that the font's texture has to grow.
    const auto result = Run(R"(
    local E = Engine
    -- Typed rows: a delegate made by its row's name is taken by the member that raises it.
    E.Font.textureRebuilt = E.Font.textureRebuilt + System.Action_Engine_Font(function(font)
        note("font rebuilt " .. font.name) end)
    Veltra.addListener(3, System.Action_TweenEvent(function(event) note("tween event " .. tostring(event ~= nil)) end))
    Veltra.dispatchEvent(3)

    local camera = E.SceneObject.New("Eye"):AddComponent(E.Camera)
    local once = {}
    local function seen(what) return E.Camera.CameraCallback(function(c)
        if c == camera and not once[what] then once[what] = true note(what) end end) end
    E.Camera.onPreCull = E.Camera.onPreCull + seen("pre-cull")
    E.Camera.onPreRender = E.Camera.onPreRender + seen("pre-render")
    E.Camera.onPostRender = E.Camera.onPostRender + seen("post-render")

    local willRender = 0
    E.Canvas.willRenderCanvases = E.Canvas.willRenderCanvases + E.Canvas.WillRenderCanvases(function()
        willRender = willRender + 1
        if willRender == 2 then note("canvases twice") end
    end)
    E.RectTransform.reapplyDrivenProperties = E.RectTransform.reapplyDrivenProperties +
        E.RectTransform.ReapplyDrivenProperties(function(rect) note("reapply " .. rect.name) end)
    E.Application.lowMemory = E.Application.lowMemory +
        E.Application.LowMemoryCallback(function() note("low memory") end)
    note("asked " .. tostring(E.Application.RequestAdvertisingIdentifierAsync(
        E.Application.AdvertisingIdentifierCallback(function(id, tracking, failure)
            note("advertising [" .. id .. "] " .. tostring(tracking) .. " " .. failure) end))))

    -- A clip whose samples come from the script, 4096 frames a call.
    local reads = {}
    local clip = E.AudioClip.Create("tone", 5000, 1, 8000, false,
        E.AudioClip.PcmReaderCallback(function(data)
            reads[#reads + 1] = data.Length
            for i = 0, data.Length - 1 do data[i] = 0.25 end
        end),
        E.AudioClip.PcmSetPositionCallback(function(at) note("position " .. at) end))
    note("reads " .. table.concat(reads, ","))
    local streamed = E.AudioClip.Create("later", 100, 2, 8000, true,
        E.AudioClip.PcmReaderCallback(function(data) note("streamed " .. data.Length) end))
    note("before play")
    E.SceneObject.New("Speaker"):AddComponent(E.AudioSource):PlayOneShot(streamed)

    -- A canvas with a laid-out column, and a focused field that validates what is typed.
    local canvas = E.SceneObject.New("Canvas"):AddComponent(E.Canvas)
    local column = E.SceneObject.New("Column")
    column:AddComponent(E.RectTransform)
    column.transform:SetParent(canvas.transform)
    column:AddComponent(E.UI.GridLayoutGroup)
    local field = E.SceneObject.New("Field"):AddComponent(E.UI.InputField)
    field.transform:SetParent(canvas.transform)
    field.onValidateInput = E.UI.InputField.ValidateInput(function(text, at, typed)
        note("validate " .. at .. " " .. typed)
        return typed - 32
    end)
    field:ActivateInputField()
    everyFrame[#everyFrame + 1] = function()
        if field.text ~= "" and not shown then shown = true note("field " .. field.text) end
    end

    local font = E.Font.GetDefault()
    font.textureRebuildCallback = E.Font.TextureRebuildCallback(function() note("own texture rebuilt") end)
    -- Rows of the language library's kind, through the members that take them.
    local socket = TcpSocket.New()
    socket.onConnected = System.Action_int(function(code) note("socket " .. code) end)
    socket:ConnectServer("127.0.0.1", 0)
    E.Application.logMessageReceived = E.Application.logMessageReceived +
        E.Application.LogCallback(function(message, trace, kind)
            if message == "a line for the relay" then note("relayed " .. tostring(kind)) end
        end)
    print("a line for the relay")

    -- Enough large glyphs that the font's texture must grow, which moves those already placed.
    local many = {}
    for code = 0x4E00, 0x4E00 + 3000 do
        many[#many + 1] = string.char(0xE0 + math.floor(code / 4096), 0x80 + math.floor(code / 64) % 64,
                                      0x80 + code % 64)
    end
    font:RequestCharacters(table.concat(many), 64)
)",
                            {"--input", input});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> notes = Notes(result);
    // Only presence is checked, not order, because the callbacks arrive on different frames and
    // some repeat. The script guards the repeating ones with flags or counters, so that each
    // camera stage, for instance, is noted once.
    for (const char* line :
         {"tween event true", "pre-cull", "pre-render", "post-render", "canvases twice", "reapply Column",
          "low memory", "asked true", "advertising [] false this device has no advertising identifier",
          "position 0", "reads 4096,904", "before play", "streamed 200", "font rebuilt Default",
          "own texture rebuilt", "validate 0 97", "field AB"}) {
        EXPECT_TRUE(Has(notes, line)) << line << "\n" << result.output;
    }
}

// The rows that read the same to a script as another are taken wherever that one is: each is made by its
// own name and handed to a member that raises it. Rows that no member takes are listed in docs/binding.md.
TEST_F(ScriptSurfaceTest, EveryOtherConsumedRowReachesItsMemberAndFires) {
    // The script loads this scene by its file name without the extension, and finds it again under
    // the same name to make it active and unload it.
    folder.game.Write("Resources/Forest.scene", R"({"objects": [{"name": "Oak"}]})");
    // Several steps depend on their order. The first extraction overwrites without asking and so
    // puts both files in place; only then do the two prompting extractions have something to ask
    // about. The scene is made active and unloaded inside the load's `completed` handler, when it
    // exists. The reporter's callbacks, its handler and its level are set before the error is
    // logged, so that this one line reaches both the log callback and the extras handler.
    const auto result = Run(R"(
    local E, V = Engine, VoiceService
    local owner = E.SceneObject.New("Owner")
    -- Rows of no arguments, through a delayed call, a tween's end and the navigation's pre-update.
    Veltra.delayedCall(0.01, System.Action(function() note("action") end))
    Veltra.delayedCall(owner, 0.01, E.Events.EventAction(function() note("event action") end))
    Veltra.delayedCall(0.01, V.ExitRoomComplete(function() note("exit room") end))
    Veltra.value(owner, 0, 1, 0.02):setOnComplete(V.AudioReady(function() note("audio ready") end))
    local ticks = 0
    local NavMesh = E.Navigation.NavMesh
    NavMesh.onPreUpdate = NavMesh.onPreUpdate + NavMesh.PreUpdateCallback(function()
        ticks = ticks + 1
        if ticks == 2 then note("pre-update twice") end
    end)

    -- A tween's updates, one row for each kind of value.
    local last = {}
    Veltra.value(owner, 0, 2, 0.02):setOnUpdate(System.Action_float(function(v) last.float = v end))
    Veltra.value(owner, Vector3.zero, Vector3.one, 0.02):setOnUpdateVector3(
        System.Action_Engine_Vector3(function(v) last.vector = v end))
    Veltra.value(owner, Color.black, Color.white, 0.02):setOnUpdateColor(
        System.Action_Engine_Color(function(c) last.color = c end))
    everyFrame[#everyFrame + 1] = function()
        if last.float == 2 and not last.noted then
            last.noted = true
            note(string.format("updates %g %g %g", last.float, last.vector.y, last.color.g))
        end
    end

    -- A scene loaded, made active and unloaded again.
    local Scenes = E.SceneManagement.SceneManager
    local Events = E.Events
    Scenes.sceneLoaded = Scenes.sceneLoaded +
        Events.EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode(
            function(scene, mode) note("loaded " .. scene.name .. " " .. tostring(mode)) end)
    Scenes.activeSceneChanged = Scenes.activeSceneChanged +
        Events.EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene(
            function(before, now) note("active " .. now.name) end)
    Scenes.sceneUnloaded = Scenes.sceneUnloaded + Events.EventAction_Engine_SceneManagement_Scene(
        function(scene) note("unloaded " .. scene.name) end)
    local loading = Scenes.LoadSceneAsync("Forest", E.SceneManagement.LoadSceneMode.Additive)
    loading.completed = loading.completed + System.Action_Engine_AsyncOperation(function(op)
        note("completed " .. tostring(op.isDone))
        Scenes.SetActiveScene(Scenes.GetSceneByName("Forest"))
        Scenes.UnloadSceneAsync("Forest")
    end)

    -- Whole-number rows of other modules, through a connect that fails at once.
    for _, row in ipairs({"RoomTypeChanged", "AudioRouteChanged"}) do
        local socket = TcpSocket.New()
        socket.onConnected = V[row](function(code) note(row .. " " .. code) end)
        socket:ConnectServer("127.0.0.1", 0)
    end

    -- The archive's filter and its question before a file is replaced.
    local Zip = Packages.Archives.Zip
    local zip = Zip.FastZip.New()
    local IO = System.IO
    local root = E.Application.persistentDataPath .. "/zipped"
    IO.Directory.CreateDirectory(root .. "/in")
    IO.File.WriteAllText(root .. "/in/keep.txt", "one")
    IO.File.WriteAllText(root .. "/in/skip.txt", "two")
    zip:CreateZip(root .. "/both.zip", root .. "/in", true, "")
    zip:ExtractZip(root .. "/both.zip", root .. "/out", "", Zip.Overwrite.Always)
    zip:ExtractZip(root .. "/both.zip", root .. "/out", "", Zip.Overwrite.Prompt,
        Zip.FastZip.ConfirmOverwrite(function(path)
            note("replace? " .. IO.Path.GetFileName(path))
            return IO.Path.GetFileName(path) == "keep.txt"
        end))
    zip:ExtractZip(root .. "/both.zip", root .. "/out", "", Zip.Overwrite.Prompt,
        System.Predicate_string(function(path)
            note("again? " .. IO.Path.GetFileName(path))
            return false
        end))

    -- The crash reporter's relay of the lines it reports.
    CrashReporter.Init("surface")
    CrashReporter.RegisterLogCallback(CrashReporter.LogCallback(function(message, trace, kind)
        if message:find("for the reporter") then note("reporter " .. tostring(kind)) end
    end))
    CrashReporter.SetExtrasHandler(System.Func_Dictionary_string_string(function()
        note("extras asked")
        return {level = "3"}
    end))
    CrashReporter.EnableExceptionHandler()
    CrashReporter.SetAutoReportLevel(E.LogType.Error)
    E.Debug.LogError("for the reporter")
)");
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> notes = Notes(result);
    // "updates 2 1 1" holds the end values of the three tweens: the float reaches 2, the vector's
    // y and the colour's green reach 1. The script waits for the float to be exactly 2 before
    // noting them. The 1 after the two voice rows is the code of a failed connect, brought about
    // by port 0.
    for (const char* line :
         {"action", "event action", "exit room", "audio ready", "pre-update twice", "updates 2 1 1",
          "loaded Forest Additive", "completed true", "active Forest", "unloaded Forest", "RoomTypeChanged 1",
          "AudioRouteChanged 1", "replace? keep.txt", "replace? skip.txt", "again? keep.txt",
          "reporter Error", "extras asked"}) {
        EXPECT_TRUE(Has(notes, line)) << line << "\n" << result.output;
    }
}

// The web socket raises the rows of a byte array and of a text: what the peer echoes, and the failure of
// a connect that nothing answers.
TEST_F(ScriptSurfaceTest, TheWebSocketRaisesTheRowsOfBytesAndText) {
    // Must exist before the script text is built, since its address is formatted into it, and must
    // stay alive until `Run` has returned, because the script talks to it while the program runs.
    const WebSocketPeer peer;
    // This body is formatted once here, to fill in the address and the port, so its Lua braces are
    // doubled, unlike those of the other tests. The sockets answer in real time, not by a certain
    // frame, so the script polls each frame, prints its own line and quits; the large frame count
    // is only an upper limit. `heard.text` is tested against nil because it holds a boolean: an
    // empty error text must still end the wait and print "false".
    const auto result = Run(fmt::format(R"(
    local WS = WebSockets.LuaWebSocket
    local heard = {{}}
    local echoing = WS.New()
    echoing.onConnected = function(code) if code == 0 then echoing:SendMessageByText("ping") end end
    echoing.onMessage = System.Action_bytes(function(bytes) heard.bytes = tostring(bytes) end)
    echoing:ConnectServer("{}")
    local refused = WS.New()
    refused.onError = System.Action_string(function(text) heard.text = #text > 0 end)
    refused:ConnectServer("ws://127.0.0.1:{}/")
    everyFrame[#everyFrame + 1] = function()
        if heard.bytes and heard.text ~= nil and not heard.done then
            heard.done = true
            print("SOCKETS " .. heard.bytes .. " " .. tostring(heard.text))
            Engine.Application.Quit()
        end
    end
)",
                                        peer.Url(), FreePort()),
                            {"--frames", "100000"});
    ASSERT_EQ(result.status, 0) << result.output;
    // "ping" is the echoed byte array turned back into text, and "true" says that the refused
    // connect gave a text that was not empty.
    EXPECT_NE(Find(result, "SOCKETS ping true"), std::string::npos) << result.output;
}

TEST_F(ScriptSurfaceTest, TextsModulesErrorsAndSocketsAsAScriptMeetsThem) {
    // The key is spelled with a JSON escape for its underscore, which the raw string passes on
    // untouched. Whatever hides the value from the log therefore has to know the key as JSON reads
    // it; searching the file's text for the plain spelling would not find it.
    folder.game.Write("gamesetting.json",
                      R"({"lua_core": "config/lua_core.asset", "ResVersion": "version.txt",
        "web\u005fkey": "k-271828", "Name": "Hero"})");
    const TemporaryFolder shaders;
    shaders.Write("Glow.shader", "shader \"Game/Glow\"\n@fragment\nvoid main() { fragColor = vec4(1.0); }\n");
    // Packs the shader folder into the game's own folder before the run, where the script opens it
    // through `streamingAssetsPath`. The shader's name comes from the first line of its source,
    // "Game/Glow", and not from the file name.
    RunZorb({"pack", shaders.Root(), folder.game / "shaders.bundle"});
    // Two details of the error check are easily broken. `line` is the current line plus one, so
    // the faulty call must stay directly below that statement. Its result goes into a local before
    // being returned, because `return player.GetComponent(...)` would be a tail call and drop the
    // function's frame, and with it the line, from the trace. The port events are joined right
    // after the two connects, so both failures have to be reported before `ConnectServer` returns.
    const auto result = Run(R"(
    local E = Engine
    local utf8 = System.Text.Encoding.UTF8
    note("encoding " .. utf8:GetString(utf8:GetBytes("玩家")) .. " " .. utf8.WebName)

    PlayerPrefs.SetString("k", nil)
    note("nil text [" .. PlayerPrefs.GetString("k", "unset") .. "] " .. tostring(JsonAgent.Parse(nil)))

    -- A dot where the colon belongs: the message and the trace name the line of the call.
    local player = E.SceneObject.New("Player")
    local line
    local ok, message = xpcall(function()
        line = debug.getinfo(1, "l").currentline + 1
        local source = player.GetComponent(E.AudioSource)
        return source
    end, debug.traceback)
    local head = "Main.lua:" .. line .. ": no overload for method takes '1' arguments"
    note("position " .. tostring(message:sub(1, #head) == head))
    note("traceback " .. tostring(message:find("\n%s*Main.lua:" .. line .. ":") ~= nil))

    -- A port outside 1 to 65535 is a failed connect at once.
    local socket = TcpSocket.New()
    local events = {}
    socket.onConnected = function(code) events[#events + 1] = code end
    socket:ConnectServer("127.0.0.1", 70000)
    socket:ConnectServer("127.0.0.1", -1)
    note("ports " .. table.concat(events, ","))

    -- A snap list that was never filled still reports its best index at the end of a drag.
    local snap = E.SceneObject.New("Snap"):AddComponent(UICenterOnChild)
    local list = E.SceneObject.New("List")
    list:AddComponent(E.RectTransform)
    list:AddComponent(UIWrapContent)
    snap._container = list.transform
    snap:SetOnCenter(function(index) note("centred " .. index) end)
    note("snap positions " .. #snap:GetChildrenPosList():ToTable())
    snap:OnEndDrag(E.EventSystems.PointerEvent.New())

    -- A bundle's shader is found by its exact name, and only while the table holds it.
    local bundle = E.AssetBundle.LoadFromFile(E.Application.streamingAssetsPath .. "/shaders.bundle")
    ShaderFind.assets = bundle
    local function has(name) return tostring(ShaderFind.Find(name) ~= nil) end
    note("shaders " .. has("Game/Glow") .. " " .. has("game/glow"))
    ShaderFind.RestartGame()
    note("after restart " .. has("Game/Glow") .. " " .. tostring(ShaderFind.assets == bundle))
    ShaderFind.assets = bundle
    note("written again " .. has("Game/Glow"))
)");
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> notes = Notes(result);
    // "nil text [] nil" means that storing nil leaves an empty text under the key, so the default
    // "unset" is not used. "after restart false true" means that the restart empties the shader
    // table although `assets` still returns the same bundle; assigning the bundle again is what
    // fills the table.
    for (const char* line : {"encoding 玩家 utf-8", "nil text [] nil", "position true", "traceback true",
                             "ports 1,1", "snap positions 0", "centred 0", "shaders true false",
                             "after restart false true", "written again true"}) {
        EXPECT_TRUE(Has(notes, line)) << line << "\n" << result.output;
    }
    // The colon after `ConnectServer` is the full-width character, not the ASCII one, and has to
    // stay so for the search to match.
    EXPECT_NE(Find(result, "TcpSocket ConnectServer：Exception=the port 70000 is outside 1 to 65535"),
              std::string::npos);
    // The text looked for has a space before the colon, which the file written above has not, so
    // it matches the settings as the program prints them and not a plain copy of the file.
    EXPECT_NE(Find(result, "\"Name\" : \"Hero\""), std::string::npos) << "the settings are logged";
    // Searches the whole output, so the value may not appear in any other line either.
    EXPECT_EQ(Find(result, "k-271828"), std::string::npos) << "but not their secret";
}

// A repetition longer than a string can be is the script's error at its line, made before any memory is
// taken, where the machine alone gave an empty string or ran out of memory without a line. What fits, and
// what repeats nothing, is as before.
TEST_F(ScriptSurfaceTest, ARepetitionTooLongIsTheScriptsErrorAtItsLine) {
    // The first four calls exceed the limit in different ways: 2^31 characters; a count which, cut
    // to 32 bits, would be a harmless 2; infinity; and 2^30 pairs that only with their separators
    // reach 3 * 2^30 - 1. The seventh shows the usual conversions: 12 three times, joined by 0, is
    // "12012012". Each function sits on one line and returns through a local, so the error carries
    // that line, which `linedefined` supplies for the comparison.
    const auto result = Run(R"(
    local calls = {
        function() local text = string.rep("x", 2^31) return text end,
        function() local text = ("ab"):rep(2^32 + 2) return text end,
        function() local text = string.rep("x", math.huge) return text end,
        function() local text = string.rep("xy", 2^30, ",") return text end,
        function() local text = string.rep("", 2^40) return text end,
        function() local text = string.rep("ab", -2^40) return text end,
        function() local text = string.rep(12, "3", 0) return text end,
        function() local text = string.rep({}, 2^40) return text end,
    }
    for i, call in ipairs(calls) do
        local ok, result = pcall(call)
        note(("%d %s"):format(i, ok and "[" .. result .. "]" or
            result:gsub("^Main.lua:" .. debug.getinfo(call, "S").linedefined .. ":", "at its line:")))
    end
)");
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> notes = Notes(result);
    // The number in front ties each result to its call. Brackets mark a call that succeeded, so "5
    // []" is an empty string returned and not a missing message.
    for (const char* line :
         {"1 at its line: resulting string too large", "2 at its line: resulting string too large",
          "3 at its line: resulting string too large", "4 at its line: resulting string too large", "5 []",
          "6 []", "7 [12012012]", "8 at its line: bad argument #1 to 'rep' (string expected, got table)"}) {
        EXPECT_TRUE(Has(notes, line)) << line << "\n" << result.output;
    }
}

// The collector runs finalizers wherever it is, inside the host as it pushes a value or as the program
// quits. One that fails is logged with its line and the game goes on, rather than the error being raised in
// whatever the host was doing, which ended the process.
TEST_F(ScriptSurfaceTest, AFailingFinalizerIsLoggedAtItsLineAndTheGameGoesOn) {
    // Covers three ways to attach a finalizer: `ffi.gc` on one value, `__gc` on a proxy's
    // metatable, and `__gc` in an ffi metatype. Each `Litter` leaves 900 dead objects. It runs
    // again on every frame, followed by 50 new scene objects and vectors, so that collection is
    // likely to fall while the host is handing values to the script; what remains is finalized as
    // the program quits.
    const auto result = Run(R"(
    local ffi = require "ffi"
    local Point = ffi.metatype("struct { int x; }", {__gc = function() error("point lost") end})
    local function Litter()
        for i = 1, 300 do
            ffi.gc(ffi.new("int[1]"), function() error("cdata lost") end)
            getmetatable(newproxy(true)).__gc = function() error("proxy lost") end
            Point(i)
        end
    end
    Litter()
    everyFrame[#everyFrame + 1] = function()
        Litter()
        for i = 1, 50 do Engine.SceneObject.New("Litter").transform.position = Vector3.New(i, 0, 0) end
    end
    note("littered")
)");
    // The output can hold a line for each of thousands of finalizers, so only its beginning is
    // shown on failure.
    ASSERT_EQ(result.status, 0) << result.output.substr(0, 3000);
    EXPECT_TRUE(Has(Notes(result), "littered")) << result.output.substr(0, 3000);
    for (const char* text : {"cdata lost", "proxy lost", "point lost"}) {
        const size_t line = result.output.find(std::string(": ") + text);
        ASSERT_NE(line, std::string::npos) << text;
        // Steps back from the message to the start of its log line. If the message is in the very
        // first line, `rfind` returns `npos` and adding 1 gives 0, which is the right start.
        const size_t start = result.output.rfind('\n', line) + 1;
        EXPECT_TRUE(result.output.substr(start).starts_with("[Error] error in a finalizer: Main.lua:"))
            << result.output.substr(start, 200);
    }
    EXPECT_EQ(Find(result, "[9003]"), std::string::npos) << "a finalizer's error was blamed on the start";
}

// A mesh made by a script names its filter first, before anything names the renderer: the filter's class is
// there for it, and the box it makes is drawn.
TEST_F(ScriptSurfaceTest, AScriptsMeshMayNameItsFilterFirst) {
    // The template supplies a mesh through a filter alone and has no renderer, so that loading it
    // does not name the renderer's class ahead of the script.
    folder.game.Write("Resources/Crate.template", R"({"name": "Crate",
        "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}]})");
    // An unlit red keeps the expected pixel independent of lights, of which the scene has none.
    folder.game.Write("Resources/Red.material",
                      R"({"shader": "Unlit/Color", "values": {"_Color": [1, 0, 0]}})");
    const std::string shot = folder.data / "box.png";
    // The order of the script is the point of the test: `E.MeshFilter` is used before
    // `E.MeshRenderer` is mentioned at all, and swapping them would leave the case untried. The
    // first "true" says that the class table is the very metatable of the component, the second
    // that the mesh assigned is the one read back.
    const auto result = Run(R"(
    local E = Engine
    local cube = E.Resources.Load("Crate.template"):GetComponent(E.MeshFilter).sharedMesh
    local box = E.SceneObject.New("Box")
    local filter = box:AddComponent(E.MeshFilter)
    filter.sharedMesh = cube
    box:AddComponent(E.MeshRenderer).sharedMaterial = E.Resources.Load("Red.material")
    box.transform.position = Vector3.New(0, 0, 4)
    local eye = E.SceneObject.New("Eye"):AddComponent(E.Camera)
    eye.backgroundColor = Color.New(0, 0, 1, 1)
    note("filter " .. tostring(getmetatable(filter) == E.MeshFilter) .. " " .. tostring(filter.sharedMesh == cube))
)",
                            {"--size", "64x64", "--screenshot", shot});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(Has(Notes(result), "filter true true")) << result.output;
    // In the 64 by 64 picture, (32, 32) is the middle, where the red box stands before the camera.
    // The corner at (2, 2) shows the blue background, whose red is 0, which rules out a picture
    // that is red all over.
    const Picture picture = Picture::Decode(File::ReadAllBytes(shot));
    EXPECT_GT(picture.At(32, 32).r, 0.9f) << "the box is not drawn";
    EXPECT_LT(picture.At(2, 2).r, 0.1f);
}

TEST_F(ScriptSurfaceTest, TheChannelPickerLeavesTheDeveloperButtonsInSight) {
    // This file's text is what brings up the channel picker, so it has to be in the game folder
    // before the run.
    folder.game.Write("logenable.txt", "isShowClientSelect");
    const std::string shot = folder.data / "picker.png";
    // The body is empty and five frames end the run before the eighth, so there are no notes to
    // read and the screenshot alone decides. No `--size` is given: the points below count on the
    // default screen being 720 pixels high.
    const auto result = Run("", {"--frames", "5", "--screenshot", shot});
    ASSERT_EQ(result.status, 0) << result.output;
    const Picture picture = Picture::Decode(File::ReadAllBytes(shot));
    // Rows count from the bottom. The repair button is red at the top right, the log viewer's blue near
    // the top left; the page's own panel is a dark grey between them.
    const Color repair = picture.At(1170, 720 - 50), viewer = picture.At(140, 720 - 140);
    // High red alone would also fit white or light grey; the limit on green rules those out. The
    // viewer's button is tested likewise, by asking that blue exceed red by 0.2.
    EXPECT_GT(repair.r, 0.6f) << "the repair button shows";
    EXPECT_LT(repair.g, 0.45f);
    EXPECT_GT(viewer.b, 0.4f) << "the log viewer's button shows";
    EXPECT_GT(viewer.b, viewer.r + 0.2f);
    const Color page = picture.At(1000, 720 - 300);
    // The sum of three channels below 0.6 means an average under 0.2 each, dark enough to tell the
    // panel from either button.
    EXPECT_LT(page.r + page.g + page.b, 0.6f) << "the page keeps its panel";
}

}  // namespace
}  // namespace zorb
