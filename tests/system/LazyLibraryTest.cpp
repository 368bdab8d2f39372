#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/VirtualDisplay.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// SDL and the window system's and sound server's libraries it brings wait for a window or a sound device,
// libcurl for a transfer, the physics solver and Bullet for a collider or a body, the navigation library with
// Recast and Detour for a nav mesh, libzip (and the compression libraries it brings) for an archive,
// meshoptimizer for a model compressed by it, the TLS library and OpenSSL for a secure socket, a cipher or a
// digest; fmt is built into the program. The others are linked into the
// program from their archives, except in the shared build that the sanitizers use.
constexpr std::string_view lazyLibraries =
    R"("libSDL2", "libasound", "libpulse", "libXcursor", "libdecor", "libdbus-1", "libcurl",)"
    R"("libzorb_bullet", "libBullet", "libLinearMath", "libzorb_recast", "libRecast", "libDetour",)"
    R"("libzip", "libbz2", "libmeshoptimizer", "libfmt", "libzorb_tls", "libssl.so", "libcrypto.so",)";
#ifdef ZORB_SHARED_LIBRARIES
constexpr std::string_view linkedLibraries = "";
#else
constexpr std::string_view linkedLibraries =
    R"("libprotobuf.so", "libfreetype.so", "libdraco.so", "libluajit", "libre2.so", "libpugixml.so",)";
#endif

// Reads the program's own map of memory a few frames in, and says which of those libraries it has loaded.
const std::string reportLibraries =
    "local libraries = {" + std::string(lazyLibraries) + std::string(linkedLibraries) + R"(}

function ReportLibraries()
    local maps = io.open("/proc/self/maps"):read("*a")
    for _, name in ipairs(libraries) do
        print((maps:find(name, 1, true) and "mapped " or "not mapped ") .. name)
    end
end
)";

/// The libraries that the report names as loaded.
std::vector<std::string> Mapped(const Process::Result& result) {
    std::vector<std::string> names;
    for (const std::string& line : Split(result.output, "\n")) {
        if (line.starts_with("mapped ")) names.push_back(line.substr(7));
    }
    return names;
}

class LazyLibraryTest : public testing::Test {
protected:
    GameFolder folder;
};

// (The GL driver brings the window system's own client libraries, headless too.)
TEST_F(LazyLibraryTest, AHeadlessEmptyGameMapsNoneOfThem) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", reportLibraries);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 3 then ReportLibraries() Engine.Application.Quit(0) end
    end)
end
)");
    const auto result = folder.Run({"--loose", "--headless", "--frames", "10"});
    ASSERT_EQ(result.status, 0) << result.output;
    ASSERT_NE(Find(result, "not mapped libSDL2"), std::string::npos) << result.output;
    EXPECT_THAT(Mapped(result), testing::IsEmpty()) << result.output;
}

// A crate dropped from Lua onto a floor opens the solver with the first collider, falls, lands on the floor
// and rests there; rays then meet it. Until then nothing of physics is loaded, queries included.
TEST_F(LazyLibraryTest, TheFirstColliderOpensPhysicsAndBodiesFallAndLand) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", reportLibraries);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    local down = Ray.New(Vector3.New(0, 10, 0), Vector3.New(0, -1, 0))
    print("before: " .. tostring(Engine.Physics.Raycast(down, 100)))
    ReportLibraries()
    local floor = Engine.SceneObject.New("Floor")
    floor.transform.position = Vector3.New(0, -0.5, 0)
    floor:AddComponent(Engine.BoxCollider).size = Vector3.New(20, 1, 20)
    local crate = Engine.SceneObject.New("Crate")
    crate.transform.position = Vector3.New(0, 3, 0)
    crate:AddComponent(Engine.BoxCollider)
    local body = crate:AddComponent(Engine.RigidBody)
    Frame.onUpdate:Add(function()
        local frame = Engine.Time.frameCount
        if frame == 10 then
            print(string.format("falling at %.2f, %.2f", crate.transform.position.y, body.velocity.y))
        elseif frame == 150 then
            local hit, info = Engine.Physics.Raycast(down, 100)
            print(string.format("rests at %.3f, asleep %s, ray meets %s at %.3f", crate.transform.position.y,
                tostring(body:IsSleeping()), info.collider.sceneObject.name, info.point.y))
            ReportLibraries()
            Engine.Application.Quit(0)
        end
    end)
end
)");
    const auto result = folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "400"});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string output = result.output;
    const size_t placed = output.find("falling at");
    ASSERT_NE(placed, std::string::npos) << output;
    // Nothing was mapped before the floor and the crate; the solver and Bullet are after.
    const auto before = Mapped({0, output.substr(0, placed)});
    EXPECT_THAT(before, testing::IsEmpty()) << output;
    EXPECT_THAT(output.substr(0, placed), testing::HasSubstr("before: false"));
    EXPECT_THAT(Mapped({0, output.substr(placed)}),
                testing::IsSupersetOf({"libzorb_bullet", "libBullet", "libLinearMath"}))
        << output;
    EXPECT_THAT(Mapped({0, output.substr(placed)}), testing::Not(testing::Contains("libRecast"))) << output;
    // Ten frames of a thirtieth of a second, falling freely from 3 m.
    float height = 0, speed = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + placed, "falling at %f, %f", &height, &speed), 2) << output;
    EXPECT_NEAR(height, 3 - 9.81f * 0.3f * 0.3f / 2, 0.1f) << output;
    EXPECT_NEAR(speed, -9.81f * 0.3f, 0.2f) << output;
    EXPECT_THAT(output, testing::HasSubstr("rests at 0.50"));
    EXPECT_THAT(output, testing::HasSubstr("asleep true, ray meets Crate at 1.000"));
}

// A nav mesh that a template's surface builds as the game starts opens the navigation library, and an agent
// that a script sends across it gets there.
TEST_F(LazyLibraryTest, TheFirstNavMeshOpensNavigationAndAgentsWalkIt) {
    folder.game.Write("Resources/Ground.template",
                      R"({"name": "Ground", "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})");
    folder.game.Write(
        "Resources/Surface.template",
        R"({"name": "Surface", "components": [{"type": "NavMeshSurface", "agentRadius": 0.25}]})");
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", reportLibraries);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    ReportLibraries()
    Engine.Resources.Load("Ground.template"):Instantiate().transform.position = Vector3.New(0, -0.5, 0)
    Engine.Resources.Load("Surface.template"):Instantiate()
    local start = Engine.Time.frameCount
    local walker, agent
    Frame.onUpdate:Add(function()
        local frame = Engine.Time.frameCount - start
        if frame == 2 then
            walker = Engine.SceneObject.New("Walker")
            walker.transform.position = Vector3.New(-5, 0, 0)
            agent = walker:AddComponent(Engine.Navigation.NavMeshAgent)
            agent.speed = 5
            print("on its way: " .. tostring(agent:SetDestination(Vector3.New(5, 0, 0))))
        elseif frame == 120 then
            print(string.format("walked to %.2f, %.2f left", walker.transform.position.x, agent.remainingDistance))
            ReportLibraries()
            Engine.Application.Quit(0)
        end
    end)
end
)");
    const auto result = folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "400"});
    ASSERT_EQ(result.status, 0) << result.output;
    const size_t placed = Find(result, "on its way: true");
    ASSERT_NE(placed, std::string::npos) << result.output;
    EXPECT_THAT(Mapped({0, result.output.substr(0, placed)}), testing::IsEmpty()) << result.output;
    EXPECT_THAT(Mapped({0, result.output.substr(placed)}),
                testing::IsSupersetOf({"libzorb_recast", "libRecast", "libDetour"}))
        << result.output;
    const size_t walked = Find(result, "walked to");
    ASSERT_NE(walked, std::string::npos) << result.output;
    float x = 0, left = 0;
    ASSERT_EQ(std::sscanf(result.output.c_str() + walked, "walked to %f, %f left", &x, &left), 2);
    EXPECT_NEAR(x, 5, 0.05f) << result.output;
    EXPECT_LT(left, 0.05f) << result.output;
}

// A game that opens an asset package, made by the zip tool, has the program open libzip then and read it;
// what it packs with the archive helper is a zip that the tool reads back.
TEST_F(LazyLibraryTest, AnArchiveOpensLibzipWhenFirstRead) {
    folder.game.Write("pack/notes.txt", "packed notes");
    ASSERT_EQ(Process::Run({"zip", "-q", "-r", "../pack.zip", "notes.txt"}, folder.game / "pack").status, 0);
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", reportLibraries);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount ~= 3 then return end
        ReportLibraries()
        print("before the archive")
        local root = Engine.Application.streamingAssetsPath
        local bundle = Engine.AssetBundle.LoadFromFile(root .. "/pack.zip")
        print("read: " .. bundle:LoadAsset("notes").text)
        ZipHelper.ZipFile(root .. "/pack/notes.txt", "again/notes.txt", root .. "/again.zip", 9)
        ReportLibraries()
        Engine.Application.Quit(0)
    end)
end
)");
    const auto result = folder.Run({"--loose", "--headless", "--frames", "10"});
    ASSERT_EQ(result.status, 0) << result.output;
    const size_t opened = Find(result, "before the archive\n");
    ASSERT_NE(opened, std::string::npos) << result.output;
    EXPECT_THAT(result.output.substr(0, opened), testing::Not(testing::HasSubstr("\nmapped libzip")));
    EXPECT_THAT(result.output.substr(opened), testing::HasSubstr("read: packed notes\n"));
    EXPECT_THAT(result.output.substr(opened), testing::HasSubstr("\nmapped libzip\n"));
    const auto unpacked = Process::Run({"unzip", "-p", folder.game / "again.zip", "again/notes.txt"});
    EXPECT_EQ(unpacked.status, 0) << unpacked.output;
    EXPECT_EQ(unpacked.output, "packed notes");
}

/// Points SDL's sound at its disk driver, a sound card whose speaker is a file, while it lives.
class DiskSound {
public:
    explicit DiskSound(const std::string& file) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskSound() {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIODELAY", "SDL_DISKAUDIOFILE"})
            unsetenv(name);
    }
};

// The same program in a window opens SDL for it, and plays a tone through the speaker it opened with it.
TEST_F(LazyLibraryTest, AWindowAndItsSpeakerOpenSdlAndWork) {
    const VirtualDisplay display(64, 48);
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    const DiskSound sound(folder.data / "speaker.raw");
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", reportLibraries);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    -- A tenth of a second at a constant level, which resampling leaves as it is.
    local clip = Engine.AudioClip.Create("tone", 800, 1, 8000, false,
        Engine.AudioClip.PcmReaderCallback(function(data)
            for i = 0, data.Length - 1 do data[i] = 0.25 end
        end))
    local source = Engine.SceneObject.New("Speaker"):AddComponent(Engine.AudioSource)
    source.clip = clip
    source:Play()
    Frame.onUpdate:Add(function()
        if not source.isPlaying then ReportLibraries() Engine.Application.Quit(0) end
    end)
end
)");
    const auto result = folder.Run({"--loose", "--size", "64x48", "--frames", "100000"});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(Mapped(result), testing::IsSupersetOf({"libSDL2", "libXcursor", "libasound"}))
        << result.output;
    EXPECT_THAT(Mapped(result), testing::Not(testing::Contains("libcurl"))) << result.output;

    const Bytes played = File::ReadAllBytes(folder.data / "speaker.raw");
    const std::span samples(reinterpret_cast<const float*>(played.data()), played.size() / sizeof(float));
    EXPECT_NEAR(std::ranges::count(samples, 0.25f), 2 * AudioOutput::frequency / 10, 8);
}

// A digest and a cipher from Lua open the TLS library with OpenSSL, and give what they must; a secure socket
// then uses the same library, and reports a refused connection to the script.
TEST_F(LazyLibraryTest, TheFirstDigestOpensTheTlsLibraryAndSecureSocketsUseIt) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", reportLibraries);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    ReportLibraries()
    print("digest " .. ZorbUtils.GetMd5("abc"))
    local sealed = AESEncryptScript.EncryptStrToStr("map of the caves", "hero")
    print("sealed " .. sealed .. ", opened " .. AESEncryptScript.DecryptStrToStr(sealed, "hero", false))
    ReportLibraries()
    local ws = WebSockets.LuaWebSocket.New()
    ws.onError = function(text) print("socket error: " .. text) end
    ws.onConnected = function(code)
        print("socket event " .. code)
        local frame = Engine.Time.frameCount
        Frame.onUpdate:Add(function()
            if Engine.Time.frameCount == frame + 3 then print("went on") Engine.Application.Quit(0) end
        end)
    end
    ws:ConnectServer("wss://127.0.0.1:1/")
end
)");
    const auto result = folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "2000"});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string& output = result.output;
    const size_t digest = output.find("digest ");
    ASSERT_NE(digest, std::string::npos) << output;
    EXPECT_THAT(Mapped({0, output.substr(0, digest)}), testing::IsEmpty()) << output;
    EXPECT_THAT(output, testing::HasSubstr("digest 900150983cd24fb0d6963f7d28e17f72\n"));
    EXPECT_THAT(output, testing::HasSubstr(", opened map of the caves\n"));
    EXPECT_THAT(Mapped({0, output.substr(digest)}), testing::IsSupersetOf({"libzorb_tls", "libcrypto.so"}))
        << output;
    EXPECT_THAT(output, testing::HasSubstr("socket error: Connection refused"));
    EXPECT_THAT(output, testing::HasSubstr("socket event 3\n"));
    EXPECT_THAT(output, testing::HasSubstr("went on\n"));
}

/// The program run with the library of the given file name (or path, for one of the program's own) hidden
/// behind an empty file, in a mount namespace of its own, as on a machine without its package; none where the
/// machine lets no user make one.
std::optional<Process::Result> RunWithout(const std::string& library,
                                          const std::vector<std::string>& options) {
    if (Process::Run({"unshare", "-rm", "true"}).status != 0) return std::nullopt;
    // The name is the script's first argument; the program and its options follow.
    constexpr const char* hide = R"sh(
file=$1; case $file in /*) ;; *) file=$(ldconfig -p | awk -v name="$1" '$1 == name { print $NF; exit }') ;; esac
mount --bind /dev/null "$file" && shift && exec "$@"
)sh";
    std::vector<std::string> command = {"unshare", "-rm", "sh", "-c", hide, "sh", library, BuildPath("zorb")};
    command.insert(command.end(), options.begin(), options.end());
    return Process::Run(command);
}

// Without libcurl a transfer fails with the library and its package named, and the frames go on; without SDL
// the program says that no window opens, and why, rather than aborting.
TEST_F(LazyLibraryTest, AMissingLibraryIsNamedWithItsPackage) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    local page = Engine.Networking.WebRequest.Get("https://127.0.0.1:1/page.txt")
    page:SendWebRequest()
    Frame.onUpdate:Add(function()
        if page.isDone then
            print("failed: " .. page.error)
            local frame = Engine.Time.frameCount
            Frame.onUpdate:Add(function()
                if Engine.Time.frameCount == frame + 3 then print("went on") Engine.Application.Quit(0) end
            end)
            page = {}
        end
    end)
end
)");
    const std::vector<std::string> game = {
        "run",          folder.game.Root(), "--loose", "--data", folder.data.Root(),
        "--fixed-step", "--frames",         "200"};
    std::vector<std::string> headless = game;
    headless.push_back("--headless");
    const auto transfer = RunWithout("libcurl.so.4", headless);
    if (!transfer) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(transfer->status, 0) << transfer->output;
    EXPECT_THAT(transfer->output,
                testing::HasSubstr("failed: a transfer needs the library libcurl.so.4, which "
                                   "cannot be loaded ("));
    EXPECT_THAT(transfer->output, testing::HasSubstr("): install the package libcurl4\nwent on\n"));

    std::vector<std::string> windowed = game;
    windowed.insert(windowed.end(), {"--size", "64x48"});
    const auto window = RunWithout("libSDL2-2.0.so.0", windowed);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->status, 2) << window->output;
    EXPECT_THAT(window->output,
                testing::HasSubstr("zorb run: no window can be opened (a window or the battery's "
                                   "level needs the library libSDL2-2.0.so.0, which cannot be "
                                   "loaded ("));
    EXPECT_THAT(window->output,
                testing::HasSubstr("): install the package libsdl2-2.0-0); run with --headless"));
}

// Without Bullet the first collider says once that physics needs it, naming the package; the game goes on
// with bodies that stay where they are and rays that meet nothing. Without the program's own solver library
// it says that the program must be built or installed again, since no package brings that back.
TEST_F(LazyLibraryTest, WithoutBulletTheGameGoesOnWithoutPhysics) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    Engine.SceneObject.New("Floor"):AddComponent(Engine.BoxCollider)
    local crate = Engine.SceneObject.New("Crate")
    crate.transform.position = Vector3.New(0, 3, 0)
    crate:AddComponent(Engine.SphereCollider)
    crate:AddComponent(Engine.RigidBody):AddForce(Vector3.New(0, 100, 0))
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 30 then
            local ray = Ray.New(Vector3.New(0, 10, 0), Vector3.New(0, -1, 0))
            print(string.format("went on: crate at %.2f, ray %s, %d overlaps", crate.transform.position.y,
                tostring(Engine.Physics.Raycast(ray, 100)), #Engine.Physics.OverlapSphere(Vector3.New(), 5)))
            Engine.Application.Quit(0)
        end
    end)
end
)");
    const std::string needs =
        "physics needs the library " + BuildPath("libzorb_bullet.so") + ", which cannot be loaded (";
    const struct {
        std::string hidden, reason, fix;
    } cases[] = {
        {"libBulletDynamics.so.3.24", "libBulletDynamics.so.3.24: file too short",
         "): install the package libbullet3.24; the game goes on without physics"},
        {BuildPath("libzorb_bullet.so"), BuildPath("libzorb_bullet.so") + ": file too short",
         "): it is built with the program and belongs beside it; build or install the program again; the "
         "game goes on without physics"},
    };
    for (const auto& hiding : cases) {
        SCOPED_TRACE(hiding.hidden);
        const auto result =
            RunWithout(hiding.hidden, {"run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                                       "--headless", "--fixed-step", "--frames", "100"});
        if (!result) GTEST_SKIP() << "no mount namespace can be made here";
        EXPECT_EQ(result->status, 0) << result->output;
        EXPECT_THAT(result->output, testing::HasSubstr(needs));
        EXPECT_THAT(result->output, testing::HasSubstr(hiding.reason + hiding.fix));
        EXPECT_EQ(result->output.find("physics needs"), result->output.rfind("physics needs"))
            << result->output;
        EXPECT_THAT(result->output, testing::HasSubstr("went on: crate at 3.00, ray false, 0 overlaps"));
    }
}

// Without Detour the first nav mesh fails, naming the library and its package, and the game goes on.
TEST_F(LazyLibraryTest, WithoutDetourTheNavMeshFailsAndTheGameGoesOn) {
    folder.game.Write("Resources/Surface.template",
                      R"({"name": "Surface", "components": [{"type": "NavMeshSurface"}]})");
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    Engine.SceneObject.New("Ground"):AddComponent(Engine.BoxCollider).size = Vector3.New(20, 1, 20)
    Engine.Resources.Load("Surface.template"):Instantiate()
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 30 then
            local found = Engine.Navigation.NavMesh.SamplePosition(Vector3.New(0, 1, 0), 2, -1)
            print("went on: " .. tostring(found))
            Engine.Application.Quit(0)
        end
    end)
end
)");
    const auto result =
        RunWithout("libDetour.so.1", {"run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                                      "--headless", "--fixed-step", "--frames", "100"});
    if (!result) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(result->status, 0) << result->output;
    EXPECT_THAT(result->output,
                testing::HasSubstr("a nav mesh needs the library " + BuildPath("libzorb_recast.so") +
                                   ", which cannot be loaded ("));
    EXPECT_THAT(result->output,
                testing::HasSubstr("libDetour.so.1: file too short): install the package librecast1"));
    EXPECT_THAT(result->output, testing::HasSubstr("went on: false"));
}

// Without libzip an asset package is not loaded, for the reason and the package named in the log, and the
// frames go on.
TEST_F(LazyLibraryTest, AMissingArchiveLibraryIsNamedWithItsPackage) {
    folder.game.Write("pack/notes.txt", "packed notes");
    ASSERT_EQ(Process::Run({"zip", "-q", "-r", "../pack.zip", "notes.txt"}, folder.game / "pack").status, 0);
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    local bundle = Engine.AssetBundle.LoadFromFile(Engine.Application.streamingAssetsPath .. "/pack.zip")
    print("bundle: " .. tostring(bundle))
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 3 then print("went on") Engine.Application.Quit(0) end
    end)
end
)");
    const auto result =
        RunWithout("libzip.so.4", {"run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                                   "--headless", "--fixed-step", "--frames", "200"});
    if (!result) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(result->status, 0) << result->output;
    EXPECT_THAT(result->output,
                testing::HasSubstr("The asset bundle cannot be loaded: a zip archive needs the "
                                   "library libzip.so.4, which cannot be loaded ("));
    EXPECT_THAT(result->output, testing::HasSubstr("): install the package libzip4"));
    EXPECT_THAT(result->output, testing::HasSubstr("bundle: nil\n"));
    EXPECT_THAT(result->output, testing::HasSubstr("went on\n"));
}

// Without OpenSSL a secure socket reports to the script that it needs the TLS library, naming the package
// (one that the script closes at once says nothing), and a digest fails as a script error; the game goes on.
TEST_F(LazyLibraryTest, WithoutOpenSslSecureSocketsFailAndTheGameGoesOn) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    local ws = WebSockets.LuaWebSocket.New()
    ws.onError = function(text) print("socket error: " .. text) end
    ws.onConnected = function(code)
        print("socket event " .. code)
        print("digest: " .. tostring(select(2, pcall(ZorbUtils.GetMd5, "text"))))
        local frame = Engine.Time.frameCount
        Frame.onUpdate:Add(function()
            if Engine.Time.frameCount == frame + 3 then print("went on") Engine.Application.Quit(0) end
        end)
    end
    ws:ConnectServer("wss://127.0.0.1:1/")
    local closed = WebSockets.LuaWebSocket.New()
    closed.onError = function() print("the closed socket reported an error") end
    closed.onConnected = function() print("the closed socket reported an event") end
    closed:ConnectServer("wss://127.0.0.1:1/")
    closed:Close()
end
)");
    const auto result =
        RunWithout("libssl.so.3", {"run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                                   "--headless", "--fixed-step", "--frames", "200"});
    if (!result) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(result->status, 0) << result->output;
    const std::string needs = "a secure web socket cannot be had: TLS needs the library " +
                              BuildPath("libzorb_tls.so") + ", which cannot be loaded (";
    EXPECT_THAT(result->output, testing::HasSubstr("socket error: " + needs));
    EXPECT_THAT(result->output,
                testing::HasSubstr("libssl.so.3: file too short): install the package libssl3"));
    EXPECT_THAT(result->output, testing::HasSubstr("socket event 3\n"));
    EXPECT_THAT(result->output,
                testing::HasSubstr("digest: Main.lua:7: an MD5 digest cannot be had: TLS needs the library"));
    EXPECT_THAT(result->output, testing::HasSubstr("went on\n"));
    EXPECT_THAT(result->output, testing::Not(testing::HasSubstr("the closed socket")));
}

}  // namespace
}  // namespace zorb
