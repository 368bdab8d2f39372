#pragma once

#include <span>

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

namespace zorb::StoryEditor {

/// One thing that a clip puts on the screen over the cutscene. Positions are shares of the screen from its
/// lower left; sizes are pixels.
struct ScreenOverlay {
    enum class Kind { Texture, Text, Fade, Caption };

    Kind kind = Kind::Text;
    std::string text;
    Ref<Texture> texture;
    Color color{1, 1, 1, 1};
    int fontSize = 32;
    Vector2 position{0.5f, 0.5f};
    Vector2 size{256, 256};
    float alpha = 1;  ///< Times the colour's own.
};

/// Draws the clips' overlays on a canvas in front of the director camera's view: textures, then texts, then
/// the fade, then the captions on top. Lives on the director camera's object, which enables it while a camera
/// track plays.
class DirectorGUI : public Component {
public:
    /// Puts the owner's overlay on the screen, or replaces it.
    static void Show(const Object& owner, ScreenOverlay overlay);
    /// Changes only how strongly it shows. Allocates nothing.
    static void SetAlpha(const Object& owner, float alpha);
    static void Hide(const Object& owner);
    /// What is on the screen, in drawing order.
    static std::vector<const ScreenOverlay*> Overlays();

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    struct Widget {
        ScreenOverlay::Kind kind;
        Ref<SceneObject> object;
    };

    /// The widget that draws the overlay at that place in the list, made or remade for its kind.
    SceneObject& WidgetFor(size_t index, ScreenOverlay::Kind kind);

    Ref<SceneObject> canvas_;
    std::vector<Widget> widgets_;  ///< One an overlay, in drawing order; reused from frame to frame.
};

}  // namespace zorb::StoryEditor
