/*
 * Tests the components that tie scene objects to scripts and to the shared sound volume. The
 * fixture starts a LuaClient whose Main.lua defines the behaviour hooks, and each hook adds a word
 * to the Lua table `seen`. Tests move objects through their life and then compare the words, in
 * order, with what they expect. Reading the table also empties it, so a check sees only what came
 * after the one before.
 */
#include "core/components/ScriptComponents.h"
#include "core/host/LuaClient.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/IdleHost.h"

namespace zorb {
namespace {

/// A script host whose behaviour hooks note what they hear in `seen`.
class ScriptComponentsTest : public EngineTest {
protected:
    ScriptComponentsTest() {
        game.Write("gamesetting.json", R"({"LoadByResource": 1})");
        game.Write("Lua/LuaCore/UpdateCode.lua", "");
        game.Write("Lua/LuaLogic/Main.lua", R"(
seen = {}
local function Note(text) seen[#seen + 1] = text end
function Main() end
function Zorb_BehaviourStart(go, name) Note("start[" .. name .. "]") end
function Zorb_BehaviourOnEnable(go) Note("enable") end
function Zorb_BehaviourOnDisable(go) Note("disable") end
function Zorb_BehaviourOnDestory(go) Note("destroy") end
)");
        // Set before the LuaClient is added, as are the script files, because the client reads
        // them when it starts.
        LuaClient::useUpdateCode() = 0;
        SpawnIdleHost()->GetSceneObject().AddComponent<LuaClient>();
    }

    // Joins the notes with spaces and replaces the table in the same chunk, so successive cases do
    // not see each other's notes.
    static std::string Seen() {
        return LuaClient::GetMainState()
            ->Load("local s = table.concat(seen, ' ') seen = {} return s", "test")
            .Call<std::string>();
    }
};

TEST_F(ScriptComponentsTest, ABehaviourRelaysItsLifeAndStartsOnlyWithAName) {
    const struct {
        std::optional<std::string> name;
        const char* heard;
    } cases[] = {
        {" hero ", "enable start[ hero ] disable enable disable destroy"},
        {"   ", "enable disable enable disable destroy"},
        {std::nullopt, "enable disable enable disable destroy"},
    };
    for (const auto& test : cases) {
        const auto object = New<SceneObject>("Carrier");
        // The object is inactive while the behaviour is added, so luaName is set before the first
        // enable.
        object->SetActive(false);
        object->AddComponent<LuaBehaviour>()->luaName = test.name;
        object->SetActive(true);
        // The start hook is heard in this step, after the enable. Switching the object off and on
        // again repeats enable and disable but not start. The name is passed with its blanks, yet
        // a name of blanks alone counts as none.
        Step();
        object->SetActive(false);
        object->SetActive(true);
        EngineObject::DestroyImmediate(object);
        EXPECT_EQ(Seen(), test.heard);
    }
}

TEST_F(ScriptComponentsTest, AnAttachedFunctionRunsOnceWhenItsObjectGoes) {
    const auto object = New<SceneObject>("Carrier");
    const auto attached = object->AddComponent<AttachComponent>();
    // The component is disabled from the beginning, and its function still runs when the object is
    // destroyed.
    EXPECT_FALSE(attached->Enabled());
    attached->Attach(LuaClient::GetMainState()->Load("seen[#seen + 1] = 'called'", "test"));
    EngineObject::DestroyImmediate(object);
    EXPECT_EQ(Seen(), "called");

    const auto empty = New<SceneObject>("Empty");
    // An empty function is accepted, and destroying its object calls nothing.
    empty->AddComponent<AttachComponent>()->Attach(LuaFunction());
    EngineObject::DestroyImmediate(empty);
    EXPECT_EQ(Seen(), "");
}

TEST_F(ScriptComponentsTest, SoundsFollowTheSharedVolumeClamped) {
    const auto source = Spawn<AudioSource>();
    source->SetVolume(0.7f);
    // Adding the component applies the shared value at once, which replaces the 0.7 set above.
    const auto sound = source->GetSceneObject().AddComponent<UpdateSound>();
    EXPECT_EQ(source->Volume(), 0) << "never set, the volume is 0";
    // Values are clamped to the range 0 to 1: 1.5 is applied as 1, -0.2 as 0, and 0.25 as it is.
    for (const auto& [wanted, applied] : {std::pair(1.5f, 1.0f), {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        UpdateSound::SoundValue() = wanted;
        Step();
        EXPECT_EQ(source->Volume(), applied);
    }
    // 0.25 is what the loop applied last. Writing the same value again is no change, so the 0.9
    // set directly on the source stays.
    source->SetVolume(0.9f);
    UpdateSound::SoundValue() = 0.25f;
    Step();
    EXPECT_EQ(source->Volume(), 0.9f) << "the value applied already changes nothing";
}

}  // namespace
}  // namespace zorb
