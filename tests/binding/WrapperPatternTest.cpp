/*
 * Runs short scripts against a few bound classes to pin down behavior and error texts that the
 * wrappers have in common. Each test keeps its objects in Lua globals, so that they outlive the
 * script that made them and the later checks can use them.
 */
#include "binding/BindingTest.h"

namespace zorb {
namespace {

/// What every wrapper shares: argument counts, overload order, accessors of destroyed objects, enumerations
/// and the one event.
class WrapperPatternTest : public BindingTest {};

TEST_F(WrapperPatternTest, OverloadsAreTriedInTheirOrderAndAMissOfAllNamesTheMethod) {
    EXPECT_TRUE(Runs(R"(
        local root = JsonAgent.Parse('{}')
        JsonAgent.SetValue(root, "flag", true)
        JsonAgent.SetValue(root, "count", 3)
        JsonAgent.SetValue(root, "name", "x")
        assert(JsonAgent.GetStr(root, "flag") == "true", JsonAgent.GetStr(root, "flag"))
        assert(JsonAgent.GetInt(root, "count") == 3)
        assert(JsonAgent.GetStr(root, "name") == "x")
    )"));
    // A table fits no overload, so the error names the method as a whole.
    EXPECT_TRUE(Raises("JsonAgent.SetValue(JsonAgent.Parse('{}'), 'k', {})",
                       "invalid arguments to method: JsonAgent.SetValue"));
}

TEST_F(WrapperPatternTest, ADotCallLeavesTheObjectOutAndADestroyedObjectFailsByName) {
    ASSERT_TRUE(Runs(R"(
        go = Engine.SceneObject.New("Wrapped")
        camera = go:AddComponent(Engine.Camera)
    )"));
    // With a dot only `false` is passed, hence one argument; the colon would pass `go` as well.
    EXPECT_TRUE(Raises("go.SetActive(false)", "no overload for method takes '1' arguments"));
    EXPECT_TRUE(Raises("camera.clearFlags = 1", "expected"));

    // The Lua variable still holds the wrapper after this, so both reading and writing must notice
    // that the object is gone.
    ASSERT_TRUE(Runs("Engine.SceneObject.DestroyImmediate(camera)"));
    EXPECT_TRUE(Raises("return camera.fieldOfView", "attempt to index fieldOfView on a nil value"));
    EXPECT_TRUE(Raises("camera.fieldOfView = 30", "attempt to index fieldOfView on a nil value"));
}

TEST_F(WrapperPatternTest, TheEventTakesOnlyWhatAddingOrTakingAFunctionMade) {
    ASSERT_TRUE(Runs(R"(
        snap = Engine.SceneObject.New("Snap"):AddComponent(UICenterOnChild)
    )"));
    EXPECT_TRUE(Raises("snap.onCenter = function() end",
                       "The event 'UICenterOnChild.onCenter' can only appear on the left hand side of += or "
                       "-= when used outside of the type 'UICenterOnChild'"));
    // Adding or taking away a handler yields a value that the setter accepts, unlike the bare
    // function above.
    EXPECT_TRUE(Runs(R"(
        local handler = UICenterOnChild.OnCenterHandler(function() end)
        snap.onCenter = snap.onCenter + handler
        snap.onCenter = snap.onCenter - handler
    )"));
}

}  // namespace
}  // namespace zorb
