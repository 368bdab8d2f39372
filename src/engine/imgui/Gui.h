#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace zorb {

class Texture;

/// How a control's text looks. Sizes are pixels.
struct GuiStyle {
    int fontSize = 0;  ///< 0 takes the skin's.
    bool wordWrap = false;
    Alignment alignment = Alignment::UpperLeft;
    Color textColor = Color::white;
    Color background = Color::clear;  ///< Of a label or a box; controls keep their own.
    Ref<Texture> image;               ///< Stretched behind the text in place of the background.
};

/// The styles that the controls take when they are given none. A copy may be changed freely.
struct GuiSkin {
    int fontSize = 14;
    GuiStyle label;
    GuiStyle button{.alignment = Alignment::MiddleCenter};
    GuiStyle toggle{.alignment = Alignment::MiddleLeft};
    GuiStyle textField;
    GuiStyle textArea{.wordWrap = true};
    GuiStyle box{.alignment = Alignment::UpperCenter, .background = Color(0, 0, 0, 0.5f)};
    GuiStyle window{.alignment = Alignment::UpperCenter};
    /// The box near the pointer; a font size of 0 takes that of the control it explains.
    GuiStyle tooltip{.wordWrap = true, .background = Color(0.08f, 0.08f, 0.1f, 0.94f)};
};

/// What a control shows: its text, its picture (either may be empty), and the tooltip that explains it.
struct GuiContent {
    std::string text;
    Ref<Texture> image;
    std::string tooltip;
};

/// The immediate-mode GUI: controls placed by rectangles, drawn over everything else in the frame's GUI
/// phase from within `OnGUI`, with the mouse, the touch screen and the keyboard of `Input`.
///
/// Rectangles are pixels from the upper left corner of the screen; inside a window or a scroll area they
/// are counted from its own corner. Controls are known by the order of their calls, which should not
/// change from one frame to the next while one of them is being used. Texts are UTF-8, Chinese included.
/// Calling a control outside `OnGUI` is an error. Main thread only.
class Gui {
public:
    static GuiSkin& Skin();

    static void Label(const Rect& position, std::string_view text, const GuiStyle& style = Skin().label);
    static void Box(const Rect& position, std::string_view text, const GuiStyle& style = Skin().box);

    /// The texture stretched over the rectangle.
    static void DrawTexture(const Rect& position, Texture& texture);

    /// True in the frame in which it is clicked.
    static bool Button(const Rect& position, std::string_view text, const GuiStyle& style = Skin().button);

    /// A button that shows a picture, with a text over it.
    static bool Button(const Rect& position, Texture& image, std::string_view text = {},
                       const GuiStyle& style = Skin().button);

    /// A button with the content's picture and text, and its tooltip.
    static bool Button(const Rect& position, const GuiContent& content,
                       const GuiStyle& style = Skin().button);

    /// Seconds that the pointer rests on a control before its tooltip shows.
    static constexpr float tooltipDelay = 0.5f;

    /// Gives the control placed just before it a tooltip: once the pointer has rested on that control for
    /// `tooltipDelay` seconds, the text shows in a box beside the pointer, over everything else and kept
    /// within the screen, until the pointer leaves it. The box takes the tooltip style of the skin, at the
    /// font size of `style` when that style gives none.
    static void Tooltip(std::string_view text, const GuiStyle& style = Skin().tooltip);

    /// The tooltip on the screen in the last frame; empty when none shows.
    static const std::string& ShownTooltip();

    /// The value after this frame's clicks.
    static bool Toggle(const Rect& position, bool value, std::string_view text,
                       const GuiStyle& style = Skin().toggle);

    /// The text after this frame's typing: on one line, or on several.
    static std::string TextField(const Rect& position, const std::string& text,
                                 const GuiStyle& style = Skin().textField);
    static std::string TextArea(const Rect& position, const std::string& text,
                                const GuiStyle& style = Skin().textArea);

    /// The value after this frame's drags, from `low` to `high`.
    static float HorizontalSlider(const Rect& position, float value, float low, float high);

    /// A clipped area over the larger `view`, scrolled by `scroll`; gives the scroll after this frame's
    /// drags and wheel. Controls until `EndScrollView` are placed within the view. Without `bars` it draws
    /// no scroll bars, for an area that its caller scrolls by drags of its own.
    static Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view, bool bars = true);
    static void EndScrollView();

    /// A window with a title, whose controls `draw` places. Gives its rectangle after this frame's drags:
    /// it moves when it is dragged anywhere that no control is.
    static Rect Window(int id, const Rect& position, const std::function<void(int id)>& draw,
                       std::string_view title);

    /// Pixels that the text takes on one line in the style, without wrapping. Characters met for the first
    /// time are measured as they will be drawn from the next frame on.
    static Vector2 CalcSize(std::string_view text, const GuiStyle& style = Skin().label);

    /// True while a control has the keyboard.
    static bool HasKeyboardFocus();
};

/// Has the components' `OnGUI` called in every frame's GUI phase of this run. The application calls it when
/// it starts; it may be called again.
void StartGui();

}  // namespace zorb
