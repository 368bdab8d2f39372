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

TEST_F(CanvasScriptTest, ScriptsLayOutAGridAndFitAndScaleRectangles) {
    ASSERT_TRUE(Runs(R"lua(
        local root = Engine.SceneObject.New("Canvas")
        root:AddComponent(Engine.Canvas)
        scaler = root:AddComponent(Engine.UI.CanvasScaler)
        scaler.uiScaleMode = Engine.UI.ScaleMode.ScaleWithScreenSize
        scaler.referenceResolution = Vector2.New(640, 360)
        local function child(name, parent)
            local object = Engine.SceneObject.New(name)
            object.transform:SetParent(parent.transform, false)
            return object
        end
        local gridObject = child("Grid", root)
        local grid = gridObject:AddComponent(Engine.UI.GridLayoutGroup)
        local rect = gridObject.transform
        rect.anchorMin, rect.anchorMax, rect.pivot = Vector2.New(0, 0), Vector2.New(0, 0), Vector2.New(0, 0)
        rect.sizeDelta = Vector2.New(200, 200)
        grid.cellSize = Vector2.New(50, 40)
        grid.spacing = Vector2.New(10, 5)
        grid.padding = Vector4.New(5, 0, 0, 5)
        grid.constraint = Engine.UI.GridConstraint.FixedColumnCount
        grid.constraintCount = 2
        assert(grid.startAxis == Engine.UI.GridAxis.Horizontal)
        assert(grid.childAlignment == Engine.UI.TextAnchor.UpperLeft)
        cells = {}
        for _, name in ipairs({"a", "skipped", "c", "d"}) do cells[name] = child(name, gridObject):AddComponent(Engine.UI.Image).transform end
        local element = cells.skipped.sceneObject:AddComponent(Engine.UI.LayoutElement)
        element.ignoreLayout = true
        element.minWidth = 30
        assert(element.minWidth == 30 and element.minHeight == -1 and element.preferredHeight == -1)
        local fitted = child("Fitted", root)
        fitter = fitted:AddComponent(Engine.UI.AspectRatioFitter)
        fitter.aspectMode = Engine.UI.AspectMode.WidthControlsHeight
        fitter.aspectRatio = 2
        fitted.transform.sizeDelta = Vector2.New(200, 10)
        canvas = root:GetComponent(Engine.Canvas)
    )lua"));
    Step();
    ASSERT_TRUE(Runs(R"lua(
        local function corner(rect) return rect:GetWorldCorners()[0] end
        assert(canvas.scaleFactor == 2, canvas.scaleFactor)
        -- World corners are in canvas units times the scale, from the bottom left of the screen.
        assert(corner(cells.a) == Vector3.New(10, 310, 0), tostring(corner(cells.a)))
        assert(corner(cells.c) == Vector3.New(130, 310, 0), tostring(corner(cells.c)))
        assert(corner(cells.d) == Vector3.New(10, 220, 0), tostring(corner(cells.d)))
        assert(fitter.transform.rect.height == 100)
        scaler.uiScaleMode = Engine.UI.ScaleMode.ConstantPixelSize
    )lua"));
    Step();
    ASSERT_TRUE(Runs("assert(canvas.scaleFactor == 1)"));
}

TEST_F(CanvasScriptTest, ScriptsFindTheMeshEffectOfAGraphic) {
    ASSERT_TRUE(Runs(R"lua(
        local root = Engine.SceneObject.New("Canvas")
        root:AddComponent(Engine.Canvas)
        local object = Engine.SceneObject.New("Label")
        object.transform:SetParent(root.transform, false)
        local image = object:AddComponent(Engine.UI.Image)
        object:AddComponent("ShadowEffect")
        local effect = object:GetComponent(Engine.UI.MeshEffect)
        assert(effect and effect.graphic == image and effect.enabled)
        assert(effect.effectDistance == Vector2.New(1, -1))
    )lua"));
}

}  // namespace
}  // namespace zorb
