#include "binding/BindingTest.h"
#include "engine/widgets/WidgetTypes.h"

namespace zorb {
namespace {

class CanvasScriptTest : public BindingTest {
protected:
    CanvasScriptTest() { RegisterWidgetTypes(); }
};

TEST_F(CanvasScriptTest, ScriptsPlaceRectanglesOnACanvasAndFadeAGroup) {
    ASSERT_TRUE(Runs(R"lua(
        local root = Engine.SceneObject.New("Canvas")
        local canvas = root:AddComponent(Engine.Canvas)
        assert(canvas.renderMode == Engine.RenderMode.Overlay and canvas.isRootCanvas)
        canvas.sortingOrder = 5
        local panel = Engine.SceneObject.New("Panel")
        panel.transform:SetParent(root.transform, false)
        local rect = panel:AddComponent(Engine.CanvasGroup).transform
        rect.anchorMin = Vector2.New(0, 0)
        rect.anchorMax = Vector2.New(0, 0)
        rect.pivot = Vector2.New(0, 0)
        rect.sizeDelta = Vector2.New(200, 100)
        rect.anchoredPosition = Vector2.New(10, 20)
        assert(rect.rect.width == 200 and rect.offsetMin == Vector2.New(10, 20))
        assert(rect.offsetMax == Vector2.New(210, 120))
        local corners = rect:GetWorldCorners()
        assert(corners.Length == 4 and corners[0] == Vector3.New(10, 20, 0))
        assert(Engine.RectTransformUtility.RectangleContainsScreenPoint(rect, Vector2.New(100, 50), nil))
        local inside, point = Engine.RectTransformUtility.ScreenPointToLocalPointInRectangle(rect, Vector2.New(110, 70), nil)
        assert(inside and point == Vector2.New(100, 50))
        local group = panel:GetComponent(Engine.CanvasGroup)
        group.alpha = 0.5
        group.blocksRaycasts = false
        assert(group.alpha == 0.5 and not group.blocksRaycasts and group.interactable)
    )lua"));
}

TEST_F(CanvasScriptTest, ScriptsSetTheWidgetsOfAMenu) {
    ASSERT_TRUE(Runs(R"lua(
        local root = Engine.SceneObject.New("Canvas")
        root:AddComponent(Engine.Canvas)
        local function child(name, class)
            local object = Engine.SceneObject.New(name)
            object.transform:SetParent(root.transform, false)
            return object:AddComponent(class)
        end
        local label = child("Label", Engine.UI.Text)
        label.text = "<b>你好</b> world"
        label.fontSize = 30
        label.alignment = Engine.UI.TextAnchor.MiddleCenter
        label.color = Color.New(1, 0, 0, 1)
        assert(label.text == "<b>你好</b> world" and label.fontSize == 30 and label.preferredWidth > 50)
        assert(label.color == Color.New(1, 0, 0, 1) and label.raycastTarget and label.maskable)
        local image = child("Image", Engine.UI.Image)
        image.type = Engine.UI.ImageType.Filled
        image.fillAmount = 2
        assert(image.fillAmount == 1)
        local slider = child("Slider", Engine.UI.Slider)
        slider.maxValue = 10
        slider.value = 4
        assert(math.abs(slider.normalizedValue - 0.4) < 1e-6 and slider.interactable)
        local toggle = child("Toggle", Engine.UI.Toggle)
        local group = child("Group", Engine.UI.ToggleGroup)
        toggle:SetGroup(group)
        toggle.isOn = true
        assert(group:AnyTogglesOn())
        local field = child("Field", Engine.UI.InputField)
        field.text = "abc"
        assert(field.text == "abc" and not field.isFocused)
        local scroll = child("Scroll", Engine.UI.ScrollRect)
        assert(scroll.inertia and scroll.vertical)
    )lua"));
}

}  // namespace
}  // namespace zorb
