#include "binding/BindingTest.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

using SceneScriptTest = BindingTest;

TEST_F(SceneScriptTest, ScriptsBuildSearchCloneAndDestroyHierarchies) {
    ASSERT_TRUE(Runs(R"lua(
        local SceneObject = Engine.SceneObject
        root, child = SceneObject.New("Root"), SceneObject.New("Child", Engine.Behaviour)
        child.transform:SetParent(root.transform)
        child.tag = "Hand"
        child.transform:Translate(0, 0, 2)
        root.transform:Rotate(Vector3.New(0, 90, 0), Engine.Space.World)
        assert(child.transform.position == Vector3.New(2, 0, 0))
        assert(SceneObject.Find("Root/Child") == child and SceneObject.FindAllWithTag("Hand")[0] == child)
        assert(root:GetComponentsInChildren(Engine.Transform).Length == 2)
        assert(child:GetComponent(Engine.Transform):GetType() == Engine.Transform)

        local copy = SceneObject.Instantiate(root, Vector3.up, Quaternion.identity)
        assert(copy.name == "Root(Clone)" and copy.transform:GetChild(0).position == Vector3.New(0, 1, 2))
        copy:SetActive(false)
        assert(SceneObject.FindObjectsOfType(Engine.SceneObject):Contains(copy) == false)
        SceneObject.Destroy(root)
    )lua"));
    Step();
    EXPECT_TRUE(Runs("assert(child:Equals(nil))"));
    EXPECT_TRUE(Raises("return child.transform", "attempt to index transform on a nil value"));
    EXPECT_TRUE(Raises("Engine.SceneObject.New().transform.position = Vector3.New(0 / 0)", "finite"));
    EXPECT_TRUE(Raises("Engine.SceneObject.New():AddComponent(Engine.SceneObject)", "SceneObject"));
}

TEST_F(SceneScriptTest, ATaskLoadsAndUnloadsASceneWithEvents) {
    game.Write("Resources/Forest.scene", R"({"objects": [{"name": "Oak"}]})");
    ASSERT_TRUE(Runs(R"lua(
        local Scenes = Engine.SceneManagement.SceneManager
        heard = ""
        Scenes.sceneLoaded = Scenes.sceneLoaded + function(scene, mode)
            heard = heard .. scene:GetRootSceneObjects()[0].name .. " " .. tostring(mode)
        end
        Scenes.sceneUnloaded = Scenes.sceneUnloaded + function(scene) heard = heard .. ", left " .. scene.name end
        Tasks.Start(function()
            Tasks.WaitFor(Scenes.LoadSceneAsync("Forest", "Additive"))
            Scenes.UnloadSceneAsync("Forest")
        end)
    )lua"));
    Step(4);
    EXPECT_EQ(Eval<std::string>("heard"), "Oak Additive, left Forest");
}

TEST_F(SceneScriptTest, AHandlerOfTheLogMayLogItself) {
    ASSERT_TRUE(Runs(R"lua(
        heard = {}
        local Application = Engine.Application
        Application.logMessageReceived = Application.logMessageReceived + function(message, trace, kind)
            table.insert(heard, tostring(kind) .. " " .. message .. " " .. trace:match("test:%d+"))
            print("again")
        end
        Engine.Debug.LogWarning(Engine.Rect.New(1, 2, 3, 4))
    )lua"));
    Step(3);
    EXPECT_EQ(Eval<std::string>("table.concat(heard)"), "Warning (1, 2, 3 x 4) test:8");
}

}  // namespace
}  // namespace zorb
