/*
 * Runs the first-launch unpacking from a spawned start object to the hand-over to Client_Main,
 * with archives made by command-line tools. The constructor writes the shipped files, SpawnStart
 * builds the scene objects, and HandedOver steps frames until the start component disables itself
 * or reports an error. The tests then compare the InApps folder, the progress text and the stored
 * marker with what that outcome requires. Changes to the shipped files or the marker have to come
 * before SpawnStart, because activation already acts on them.
 */
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_IOSAppStart.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/layout/AspectRatioFitter.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/RawImage.h"
#include "script/ScriptLog.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace zorb {
namespace {

/// A game whose resources ship as the main archive and two password-protected sub archives.
class Client_IOSAppStartTest : public EngineTest {
protected:
    explicit Client_IOSAppStartTest(bool storeReview = false)
        : EngineTest([storeReview](ApplicationSettings& settings) {
              // Doubled braces are literal in fmt, and the last placeholder becomes true or false,
              // which is valid JSON. The manifest goes in through the settings so that it is there
              // when the engine starts.
              settings.manifest = Json::Parse(fmt::format(
                  R"({{"mainArchive": "main.zip", "subArchives": ["a.zip", "b.zip"], "storeReview": {}}})",
                  storeReview));
          }) {
        RegisterWidgetTypes();
        game.Write("gamesetting.json", R"({"LoadByResource": 1})");
        game.Write("main.zip", "the main archive");
        game.Write("readme.txt", "copied");
        game.Write("Lua/LuaCore/UpdateCode.lua", "");
        game.Write("Lua/LuaLogic/Main.lua", "function Main() end");
        game.Write("extra.zipx", "not copied");
        // The password is the archive's own name with a fixed ending; another password makes the
        // unpacking fail, as a later test shows.
        Pack("a.zip", "a.zip_lont", {"Lua/one.lua", "Lua/two.lua"});
        Pack("b.zip", "b.zip_lont", {"Data/three.bin"});
    }

    void Pack(const std::string& archive, const std::string& password,
              const std::vector<std::string>& files) {
        // The zip command runs inside this folder, so entry names stay relative, such as
        // Lua/one.lua. It adds to an archive that already exists: an entry of the same name is
        // replaced and others stay.
        TemporaryFolder source;
        std::string names;
        for (const std::string& file : files) {
            source.Write(file, "content of " + file);
            names += " " + file;
        }
        Process::Shell("zip -q -P " + password + " " + (game / archive) + names, source.Root());
    }

    /// The start object as the start scene has it: the host disabled beside the first-run component.
    Ref<Client_IOSAppStart> SpawnStart() {
        const auto object = New<SceneObject>("Start");
        // Activation comes last, so rootObj, text and the disabled host are in place when the
        // component starts.
        object->SetActive(false);
        const auto start = object->AddComponent<Client_IOSAppStart>();
        const auto host = object->AddComponent<Client_Main>();
        host->SetEnabled(false);
        host->LoadByResource = true;
        loading = New<SceneObject>("Loading");
        loading->SetActive(false);
        start->rootObj = loading;
        start->text = New<SceneObject>("Progress")->AddComponent<Text>();
        object->SetActive(true);
        return start;
    }

    // Stepping ends on either outcome, so the second test of Enabled tells a hand-over from an
    // error; running into the step limit gives false too.
    bool HandedOver(const Ref<Client_IOSAppStart>& start) {
        return StepUntil([&] { return !start->Enabled() || !start->ErrorMsg().empty(); }, 100000) &&
               !start->Enabled();
    }

    std::string Unpacked(const std::string& relative) { return data / ("InApps/" + relative); }

    Ref<SceneObject> loading;
};

TEST_F(Client_IOSAppStartTest, TheFirstRunUnpacksAndTheSecondSkips) {
    const Ref<Client_IOSAppStart> start = SpawnStart();
    // Activation alone shows the loading screen, before a frame has run.
    EXPECT_TRUE(loading->ActiveSelf());
    Step();
    EXPECT_TRUE(start->text->GetText().starts_with("Decompressing HD resources (no data consumption)("));
    ASSERT_TRUE(HandedOver(start));

    EXPECT_EQ(File::ReadAllText(Unpacked("Lua/two.lua")), "content of Lua/two.lua");
    EXPECT_EQ(File::ReadAllText(Unpacked("Data/three.bin")), "content of Data/three.bin");
    EXPECT_EQ(File::ReadAllText(Unpacked("readme.txt")), "copied");
    EXPECT_FALSE(File::Exists(Unpacked("extra.zipx")));
    EXPECT_FALSE(File::Exists(Unpacked("a.zip")));
    // The entries of both archives are counted, 2 + 1; the loose file copied beside them is not.
    EXPECT_EQ(start->CompleteFiles(), 3);
    EXPECT_EQ(start->text->GetText(), "Decompressing HD resources (no data consumption)(100%)");
    EXPECT_FALSE(loading) << "the loading screen goes at hand-over";
    EXPECT_TRUE(start->GetSceneObject().GetComponent<Client_Main>()->Enabled());
    EXPECT_EQ(PlayerPrefs::GetString("ExtractZip_Complete", ""), Client_IOSAppStart::ExtractMarker());

    // The next launch finds the marker and hands over before its first frame.
    File::Delete(Unpacked("Lua/one.lua"));
    EngineObject::DestroyImmediate(&start->GetSceneObject());
    const Ref<Client_IOSAppStart> again = SpawnStart();
    Step();
    EXPECT_FALSE(again->Enabled());
    EXPECT_FALSE(File::Exists(Unpacked("Lua/one.lua")));
}

TEST_F(Client_IOSAppStartTest, AMissingUnpackFolderForgetsTheMarkerAndUnpacksAgain) {
    // The marker claims a finished unpacking while no InApps folder exists, so it must not lead to
    // a skip.
    PlayerPrefs::SetString("ExtractZip_Complete", Client_IOSAppStart::ExtractMarker());
    const Ref<Client_IOSAppStart> start = SpawnStart();
    ASSERT_TRUE(HandedOver(start));
    EXPECT_TRUE(File::Exists(Unpacked("Lua/one.lua")));
}

TEST_F(Client_IOSAppStartTest, EmptyArchivesShowNoProgressAndHandOver) {
    for (const char* archive : {"a.zip", "b.zip"}) {
        File::Delete(game / archive);
        // Closing a new archive without adding anything leaves a valid file with no entries.
        Process::Shell(
            fmt::format("python3 -c \"import zipfile; zipfile.ZipFile('{}', 'w').close()\"", archive),
            game.Root());
    }
    const Ref<Client_IOSAppStart> start = SpawnStart();
    Step();
    // With a total of 0 the percentage can't come from a plain division; the text shows 0%.
    EXPECT_EQ(start->ZipFileCount(), 0);
    EXPECT_EQ(start->text->GetText(), "Decompressing HD resources (no data consumption)(0%)");
    EXPECT_TRUE(HandedOver(start));
}

TEST_F(Client_IOSAppStartTest, FailuresShowInitErrorAndNeverHandOver) {
    struct Case {
        const char* name;
        // Breaks one thing in the intact set of archives that the loop restores before calling it.
        std::function<void()> spoil;
        const char* shown;
    };
    const Case cases[] = {
        {"wrong password", [&] { Pack("b.zip", "other", {"Data/three.bin"}); }, "initError"},
        {"missing main archive", [&] { File::Delete(game / "main.zip"); }, "initError"},
        {"missing sub archive", [&] { File::Delete(game / "b.zip"); }, "initError"},
        {"entry leaving the unpack folder",
         [&] {
             File::Delete(game / "b.zip");
             Process::Shell(
                 "python3 -c \"import zipfile; zipfile.ZipFile('b.zip', 'w').writestr("
                 "'../escaped.txt', 'x')\"",
                 game.Root());
         },
         "initError"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Deleting first matters, because zip would otherwise add to whatever the previous case
        // left in the file.
        File::Delete(game / "b.zip");
        Pack("b.zip", "b.zip_lont", {"Data/three.bin"});
        game.Write("main.zip", "the main archive");
        test.spoil();
        const Ref<Client_IOSAppStart> start = SpawnStart();
        EXPECT_FALSE(HandedOver(start));
        // One more frame lets the text take up the error.
        Step();
        EXPECT_TRUE(start->text->GetText().starts_with(test.shown)) << start->text->GetText();
        // Further frames show that the failure is final: the host stays disabled, and no marker is
        // stored that would make the next launch skip the unpacking.
        Step(20);
        EXPECT_TRUE(start->Enabled());
        EXPECT_FALSE(start->GetSceneObject().GetComponent<Client_Main>()->Enabled());
        EXPECT_EQ(PlayerPrefs::GetString("ExtractZip_Complete", ""), "");
        // Taken relative to InApps, ../escaped.txt would land in the data folder itself.
        EXPECT_FALSE(File::Exists(data / "escaped.txt"));
        EngineObject::DestroyImmediate(&start->GetSceneObject());
        // Takes this case's expected errors out of the log before the next case starts.
        log.TakeErrors();
    }
}

TEST_F(Client_IOSAppStartTest, TheLogSwitchFileTurnsOnThePicker) {
    game.Write("logenable.txt", "IsShowCLIENTSelect");
    const Ref<Client_IOSAppStart> start = SpawnStart();
    // No frame has run yet: the switch file takes effect on activation.
    EXPECT_EQ(PlayerPrefs::GetInt("debug_isShowClientSelect", 0), 1);
    EXPECT_TRUE(start->GetSceneObject().GetComponent<Client_Main>()->HasReporter);
    HandedOver(start);
}

TEST_F(Client_IOSAppStartTest, TheLoadingPictureShowsUntintedAtItsOwnProportions) {
    File::WriteAllBytes(game / "loading.png", Picture(40, 20, Color32(200, 100, 50, 255)).EncodePng());
    const auto bg = New<SceneObject>("Picture")->AddComponent<RawImage>();
    bg->SetColor(Color(0.1f, 0.1f, 0.2f, 1));
    // Set up without SpawnStart, because bg must be assigned before activation. rootObj and text
    // stay unset here, so the start component has to work without them.
    const Ref<Client_IOSAppStart> start = [&] {
        const auto object = New<SceneObject>("Start");
        object->SetActive(false);
        const auto component = object->AddComponent<Client_IOSAppStart>();
        object->AddComponent<Client_Main>()->SetEnabled(false);
        component->bg = bg;
        object->SetActive(true);
        return component;
    }();
    ASSERT_TRUE(bg->MainTexture());
    EXPECT_EQ(bg->MainTexture()->Width(), 40);
    EXPECT_TRUE(IsNear(bg->GetColor(), Color(1, 1, 1, 1))) << "the scene's backdrop tint would darken it";
    const Ref<AspectRatioFitter> fitter = bg->GetSceneObject().GetComponent<AspectRatioFitter>();
    ASSERT_TRUE(fitter) << "stretched to the screen, it would be squashed on a phone held upright";
    // Covering the parent keeps the proportions and lets the picture overflow on one side. The
    // ratio is width over height, 40 / 20 = 2.
    EXPECT_EQ(fitter->GetAspectMode(), AspectRatioFitter::AspectMode::CoverParent);
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 2);
    HandedOver(start);
}

/// The same game built for a store review.
class Client_IOSAppStartReviewTest : public Client_IOSAppStartTest {
protected:
    Client_IOSAppStartReviewTest() : Client_IOSAppStartTest(true) {}
    ~Client_IOSAppStartReviewTest() override {
        // Both log switches are static, so they are turned on again for tests that follow in this
        // process.
        Log::SetEnabled(true);
        ScriptLog::SetEnabled(true);
    }
};

TEST_F(Client_IOSAppStartReviewTest, TheProgressStaysEmptyAndTheFillerRunsOnce) {
    const Ref<Client_IOSAppStart> start = SpawnStart();
    // The filler steps are already counted after activation, before a frame runs; the direct call
    // at the end must leave the count at 11.
    EXPECT_EQ(Client_IOSAppStart::ShenheFillerSteps(), 11);
    Step();
    EXPECT_EQ(start->text->GetText(), "");
    ASSERT_TRUE(HandedOver(start));
    EXPECT_EQ(start->text->GetText(), "");

    Client_IOSAppStart::Client_IOSAppStart_ShenheLaJiCode();
    EXPECT_EQ(Client_IOSAppStart::ShenheFillerSteps(), 11) << "the chain ends for the whole process";
}

}  // namespace
}  // namespace zorb
