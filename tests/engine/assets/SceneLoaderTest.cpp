/*
 * Loads scenes and object templates from JSON text in the test's game folder and checks which
 * objects live, which die and where their references point. The fixture registers a component that
 * refers to another object and writes one scene with such a reference, one plain scene and one
 * whose field has the wrong type. The tests drive frames by hand, because an asynchronous load
 * takes effect in a later step than the call. The clone test applies the same reference check to
 * objects copied in memory.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Points at another object and counts its callbacks.
class Pointer : public Component {
public:
    Ref<SceneObject> target;
    int power = 0;
    // Shared by the whole process, so the fixture sets it back to zero before each test; otherwise
    // starts from an earlier test would be counted.
    static inline int starts = 0;

    // The names given here are the keys a scene file uses, and an error about a bad value names
    // them too.
    static void Describe(Type<Pointer>& type) {
        type.Field("target", &Pointer::target).Field("power", &Pointer::power);
    }
    void OnStarted() override { ++starts; }
};

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() {
        // Must come before a scene is loaded, since the files refer to the component by its type
        // name.
        RegisterTypes<Pointer>();
        Pointer::starts = 0;
        game.Write("Resources/Town.scene", R"({"objects": [
            {"name": "Gate", "components": [{"type": "Pointer", "target": "#Gate/Lamp", "power": 2}],
             "children": [{"name": "Lamp"}]},
            {"name": "Keeper"}]})");
        game.Write("Resources/Forest.scene", R"({"objects": [{"name": "Oak"}]})");
        game.Write(
            "Resources/Broken.scene",
            R"({"objects": [{"name": "Rock", "components": [{"type": "Pointer", "power": "strong"}]}]})");
    }

    static std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : SceneManager::Scenes()) names.push_back(scene->Name());
        return names;
    }
};

TEST_F(SceneLoaderTest, SingleLoadsReplaceAdditiveOnesJoinAndSurvivorsStay) {
    SceneLoader::LoadSceneNow("Town");
    const Ref<SceneObject> keeper = SceneObject::Find("Keeper");
    SceneObject::DontDestroyOnLoad(*keeper);
    const Ref<SceneObject> gate = SceneObject::Find("Gate");
    EXPECT_EQ(gate->GetComponent<Pointer>()->target, SceneObject::Find("Gate/Lamp"));

    // Additive mode leaves Town open, so Oak and Gate are both found after the step.
    const Ref<AsyncOperation> additive = SceneLoader::LoadScene("Forest", LoadSceneMode::Additive);
    EXPECT_FALSE(SceneObject::Find("Oak")) << "a scene opens in the next frame";
    Step();
    EXPECT_TRUE(additive->IsDone());
    EXPECT_TRUE(SceneObject::Find("Oak") && SceneObject::Find("Gate"));
    // Gate's component has started once; opening a second scene beside it must not start it again.
    EXPECT_EQ(Pointer::starts, 1);

    const Ref<AsyncOperation> unload = SceneManager::UnloadSceneAsync(*SceneManager::Find("Forest"));
    EXPECT_TRUE(StepUntil([&] { return unload->IsDone(); }, 10));
    EXPECT_FALSE(SceneObject::Find("Oak"));

    // Without a mode the load replaces the open scenes. Gate goes with Town, while Keeper was
    // taken out of that fate above.
    SceneLoader::LoadScene("Forest");
    Step();
    // The test still holds this reference, yet it reads as false: a Ref tells whether its object
    // is alive and does not keep it so.
    EXPECT_FALSE(gate) << "a single load destroys what the scenes held";
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(SceneObject::Find("Oak"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Forest");
}

TEST_F(SceneLoaderTest, ABadOrMissingSceneFailsInTheCallAndTheOpenScenesStay) {
    SceneLoader::LoadSceneNow("Town");
    EXPECT_TRUE(FailsWith([] { SceneLoader::LoadScene("Nowhere"); }, "Nowhere"));
    // The file gives the text "strong" for an integer field, and the message has to name that
    // field.
    EXPECT_TRUE(FailsWith([] { SceneLoader::LoadScene("Broken"); }, "power"));
    // A frame passes so that a load wrongly queued by the failed calls would show itself by
    // replacing Town.
    Step();
    EXPECT_TRUE(SceneObject::Find("Gate"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Town");
}

TEST_F(SceneLoaderTest, ACloneRemapsReferencesInsideItAndKeepsThoseOutside) {
    // The two references cross: Guard points down to a child that is read after it, and Shield
    // points back up. Both can be resolved only once the whole tree exists.
    game.Write("Resources/Guard.template", R"({"name": "Guard",
        "components": [{"type": "Pointer", "target": "#Guard/Shield", "power": 3}],
        "children": [{"name": "Shield", "components": [{"type": "Pointer", "target": "#Guard"}]}]})");
    const Ref<SceneObject> source = Resources::Load<SceneObject>("Guard");
    ASSERT_TRUE(source);
    const Ref<SceneObject> guard = Instantiate(*source);
    const Ref<SceneObject> shield = &guard->GetTransform().Find("Shield")->GetSceneObject();
    // The instance points at its own Shield, not at the one in the loaded template.
    EXPECT_EQ(guard->GetComponent<Pointer>()->target, shield);
    EXPECT_EQ(shield->GetComponent<Pointer>()->target, guard);
    EXPECT_EQ(guard->GetComponent<Pointer>()->power, 3);

    const Ref<SceneObject> outside = New<SceneObject>("Outside");
    // Shield now points outside the tree being cloned, while Guard still points inside it, so one
    // copy shows both cases.
    shield->GetComponent<Pointer>()->target = outside;
    const Ref<SceneObject> copy = Instantiate(*guard);
    EXPECT_NE(copy, guard);
    EXPECT_EQ(copy->GetTransform().Find("Shield")->GetSceneObject().GetComponent<Pointer>()->target, outside);
    // This target lay inside the cloned tree, so the copy must have let go of the original Shield.
    EXPECT_NE(copy->GetComponent<Pointer>()->target, shield);
}

}  // namespace
}  // namespace zorb
