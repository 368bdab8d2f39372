#include "binding/BindingTest.h"
#include "engine/widgets/WidgetTypes.h"

namespace zorb {
namespace {

class TextAndPointerScriptTest : public BindingTest {
protected:
    TextAndPointerScriptTest() {
        RegisterWidgetTypes();
        EXPECT_TRUE(Runs(R"lua(
            root = Engine.SceneObject.New("Canvas")
            root:AddComponent(Engine.Canvas)
            function child(name, class)
                local object = Engine.SceneObject.New(name)
                object.transform:SetParent(root.transform, false)
                return object:AddComponent(class)
            end
        )lua"));
    }
};

TEST_F(TextAndPointerScriptTest, RaycastersFindTheGraphicsUnderAPoint) {
    ASSERT_TRUE(Runs(R"lua(
        raycaster = root:AddComponent(Engine.UI.GraphicRaycaster)
        back = child("Back", Engine.UI.Image)
        front = child("Front", Engine.UI.Image)
        for _, image in ipairs({back, front}) do
            image.rectTransform.anchorMin = Vector2.New(0, 0)
            image.rectTransform.anchorMax = Vector2.New(0, 0)
            image.rectTransform.pivot = Vector2.New(0, 0)
            image.rectTransform.sizeDelta = Vector2.New(100, 100)
        end
    )lua"));
    Step();  // The canvas sorts its graphics as the frame draws.
    EXPECT_TRUE(Runs(R"lua(
        local hits = raycaster:Raycast(Vector2.New(50, 50))
        assert(hits.Length == 2 and hits[0] == front.sceneObject and hits[1] == back.sceneObject, hits.Length)
        assert(raycaster:Raycast(Vector2.New(500, 500)).Length == 0)
        assert(raycaster.eventCamera == nil and raycaster:IsActive())
        assert(raycaster.rectTransform == root.transform)

        local pointer = Engine.EventSystems.PointerEvent.New()
        assert(pointer.pointerId == Engine.EventSystems.PointerEvent.mouseId and not pointer.used)
        pointer.position = Vector2.New(3, 4)
        pointer.pressedObject = front.sceneObject
        pointer:Use()
        assert(pointer.used and pointer.position == Vector2.New(3, 4) and pointer.pressedObject == front.sceneObject)
        pointer:Reset()
        assert(not pointer.used)
    )lua"));
}

TEST_F(TextAndPointerScriptTest, FontsAndRevealingTexts) {
    EXPECT_TRUE(Runs(R"lua(
        local font = Engine.Font.GetDefault()
        assert(font:HasCharacter("Aa你") and font:GetLineHeight(20) > font:GetLineHeight(10))
        font:RequestCharacters("abc", 24)
        assert(font.placedGlyphCount >= 3 and font.texture ~= nil)
        assert(not pcall(font.RequestCharacters, font, "abc", 0))
        assert(not pcall(font.GetAscent, font, 1e9))
        assert(not pcall(Engine.Font.CreateFromFile, "missing.ttf"))

        local label = child("Dialogue", TextMesh.TextMeshLabel)
        label.text = "Hello <b>there</b>"
        assert(label.characterCount == 10, label.characterCount)
        label.maxVisibleCharacters = -4
        assert(label.maxVisibleCharacters == 0)
        label.maxVisibleCharacters = 5
        assert(label.maxVisibleCharacters == 5 and label.fontSize > 0)
    )lua"));
}

}  // namespace
}  // namespace zorb
