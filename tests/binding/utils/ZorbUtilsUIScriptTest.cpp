/*
 * Checks how the UI functions of ZorbUtils read loosely typed script arguments: which values count
 * as true, which are ignored or become zero, and which raise an error. Scripts reach a small
 * canvas through the global "screen", and the effects are read back from its child image, its
 * raycaster and the state of ZorbUtilsUI.
 */
#include "binding/BindingTest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "ui/layer/ZorbUtilsUI.h"

namespace zorb {
namespace {

class ZorbUtilsUIScriptTest : public BindingTest {
public:
    // Declared first because the icon is parented to its transform and the raycaster is added to
    // its object.
    Ref<Canvas> screen = Spawn<Canvas>();
    Ref<Image> icon = Spawn<Image>(&screen->GetTransform());
    Ref<GraphicRaycaster> raycaster = screen->GetSceneObject().AddComponent<GraphicRaycaster>();

    ZorbUtilsUIScriptTest() {
        screen->GetSceneObject().SetLayer(Layers::NameToLayer("UI"));
        // Scripts get the scene object and not the Canvas component, which is the form these
        // functions expect.
        SetGlobal("screen", Ref<SceneObject>(&screen->GetSceneObject()));
    }
};

TEST_F(ZorbUtilsUIScriptTest, GreyingTakesBooleansAndViewsTakeFlags) {
    // The call names the canvas, yet the material lands on the image below it. False with true
    // greys it; a true second argument clears the material again.
    ASSERT_TRUE(Runs("ZorbUtils.SetEnableColor(screen, false, true)"));
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader()->Name(), "UI/DefaultGrey");
    ASSERT_TRUE(Runs("ZorbUtils.SetEnableColor(screen, 0, nil)")) << "0 is true to the scripts";
    EXPECT_FALSE(icon->GetMaterial());
    // A target that is nil or a string is passed over without an error.
    EXPECT_TRUE(
        Runs("ZorbUtils.SetEnableColor(nil, true, true); ZorbUtils.SetEnableColor('screen', true, true)"));

    // A view flag is on only for the number 1.
    ASSERT_TRUE(Runs("ZorbUtils.SetEnableView(screen, 0)"));
    EXPECT_FALSE(raycaster->Enabled());
    ASSERT_TRUE(Runs("ZorbUtils.SetEnableView(screen, 1.7)"));
    EXPECT_TRUE(raycaster->Enabled());
    // Unlike SetEnableColor, this flag must be a number, so a boolean is refused as argument 2.
    EXPECT_TRUE(Raises("ZorbUtils.SetEnableView(screen, true)", "#2"));
}

TEST_F(ZorbUtilsUIScriptTest, UncheckedArgumentsCountAsNone) {
    // Nil and a plain table give no result at all, while a real object gives the single value
    // false.
    ASSERT_TRUE(Runs(R"lua(
        assert(select("#", ZorbUtils.CheckClickObjChild(nil)) == 0)
        assert(select("#", ZorbUtils.CheckClickObjChild({})) == 0)
        assert(ZorbUtils.CheckClickObjChild(screen) == false)
        ZorbUtils.SetDropDownOptions(nil, "a#b")
        ZorbUtils.SetUILayerTag("five", nil, 7)
    )lua"));
    const ZorbUtilsUI::State& state = ZorbUtilsUI::GetState();
    // A string or nil given for a layer is stored as 0, while the number 7 given for the tag is
    // stored as the text "7".
    EXPECT_EQ(state.showUILayer, 0);
    EXPECT_EQ(state.hideUILayer, 0);
    EXPECT_EQ(state.hideUITag, "7");

    ASSERT_TRUE(Runs("ZorbUtils.SetCanvasLayer(screen, 'far')"));
    EXPECT_EQ(screen->GetSceneObject().Layer(), 0);
    // Being lenient has limits: nil was ignored above, but an engine object of the wrong type
    // raises an error.
    EXPECT_TRUE(Raises("ZorbUtils.SetDropDownOptions(screen, 'a')", "#1"));
    EXPECT_TRUE(Raises("ZorbUtils.CheckClickObjChild(screen.transform)", "#1"));
}

TEST_F(ZorbUtilsUIScriptTest, CountedFunctionsRefuseAnyOtherCount) {
    // A nil that is written out still counts as an argument, so AddUIEffectSort(screen, nil) is
    // refused for '2' and not for '1'.
    const std::pair<const char*, const char*> calls[] = {
        {"ZorbUtils.SetCanvasSortingOrder(screen)", "'1'"},
        {"ZorbUtils.SetCanvasSortingOrderInParent(screen, 1)", "'2'"},
        {"ZorbUtils.SetEnableView(screen)", "'1'"},
        {"ZorbUtils.SetEnableColor(screen, true)", "'2'"},
        {"ZorbUtils.SetHeadMeterial()", "'0'"},
        {"ZorbUtils.AddUIEffectSort(screen, nil)", "'2'"},
        {"ZorbUtils.DisposeUIEffectSort(screen, screen)", "'2'"},
    };
    for (const auto& [call, count] : calls) {
        EXPECT_TRUE(Raises(call, fmt::format("no overload for method takes {} arguments", count))) << call;
    }
}

}  // namespace
}  // namespace zorb
