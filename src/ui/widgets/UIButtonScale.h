#pragma once

#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/visuals/Graphic.h"

namespace zorb {

/// Scales its list of objects up while the pointer is pressed on it, and back to 1 on release.
class UIButtonScale : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    std::vector<Ref<SceneObject>> list;
    Vector3 scale{1.2f};

    static void Describe(Type<UIButtonScale>& type);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

/// Lays its children out on a diagonal: child i at (offsetX, offsetY) times i, each frame.
class SanctuaryGrid : public Component {
public:
    float offsetX = 63.5f;
    float offsetY = -32;

    static void Describe(Type<SanctuaryGrid>& type);

    void OnFrame() override;
};

/// An invisible touch area: it draws nothing but takes pointers over its rectangle.
class EmptyRaycast : public MaskableGraphic {
protected:
    void BuildMesh(VertexBuilder& mesh) override { mesh.Clear(); }
};

/// Marks an object as a template of the screens.
class UITemplate : public Component {};

/// Text assets that a screen carries.
class TextPlugin : public Component {
public:
    std::vector<Ref<EngineObject>> textList;

    static void Describe(Type<TextPlugin>& type);
};

/// Built-in UI sprites and the sprites that replace them, for the authoring tools.
class UIBuiltInReplace : public DataAsset {
public:
    static constexpr std::string_view SavePath = "Assets\\builtin\\UIBuiltInReplace.asset";

    std::vector<Ref<EngineObject>> buildIn;
    std::vector<Ref<EngineObject>> replace;

    static void Describe(Type<UIBuiltInReplace>& type);
};

}  // namespace zorb
