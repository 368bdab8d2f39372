#pragma once

#include <imgui.h>

#include <map>
#include <set>
#include <vector>

#include "engine/base/MappedFile.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/imgui/Gui.h"

namespace zorb {

/// The Dear ImGui context of the run, its font atlas and what it needs to draw. Inside this folder only.
class GuiSystem {
public:
    /// The size at which glyphs are baked; other sizes scale them.
    static constexpr float bakedFontSize = 32;

    /// Beyond this many different characters, new ones show as the replacement mark, so that no text can
    /// grow the font's texture without end.
    static constexpr size_t maxGlyphs = 6000;

    GuiSystem();
    ~GuiSystem();

    static GuiSystem& Get();

    GuiSkin skin;

    /// True between the start and the end of the components' `OnGUI` calls.
    bool IsDrawing() const { return drawing_; }

    /// The font for the text, with glyphs for it from the next frame on.
    ImFont* FontFor(std::string_view text);

    /// Where the rectangles of the innermost window or scroll area start, in screen pixels.
    Vector2 Origin() const { return origins_.back(); }
    void PushOrigin(Vector2 origin) { origins_.push_back(origin); }
    void PopOrigin() { origins_.pop_back(); }

    /// Scroll areas begun and not yet ended.
    size_t OpenAreas() const { return openAreas_; }
    void AreaBegun() { ++openAreas_; }

    /// How many of the open areas lie outside the innermost window, which may not end them.
    size_t AreasOutsideWindow() const { return areaFloors_.empty() ? 0 : areaFloors_.back(); }
    void EnterWindow() { areaFloors_.push_back(openAreas_); }
    void LeaveWindow() { areaFloors_.pop_back(); }

    /// Ends the scroll areas begun after the first `keep`, and gives their number.
    int CloseAreas(size_t keep);

    /// A new id for each control, in the order of the calls.
    int NextControl() { return nextControl_++; }

    /// The control placed last: its id and its rectangle on the screen.
    struct PlacedControl {
        int id = -1;
        ImVec2 min, max;
    };
    PlacedControl lastControl;

    /// The tooltip of the control under the pointer in this frame; the text shows once the pointer has
    /// stayed on that control long enough.
    void OfferTooltip(int control, std::string_view text, float fontSize);
    const std::string& ShownTooltip() const { return shown_; }

    /// Marks a place of this pass where the GUI takes pointers from the widgets under it, as far as it shows
    /// within the innermost window or scroll area (or anywhere on the screen, for a window of its own).
    void TakePointers(ImVec2 min, ImVec2 max, bool clipped = true);

    /// Where each window is as the caller last learned it, so that a drag is not undone.
    std::map<int, Rect> windows;

    /// The same for the scroll of each scroll area.
    std::map<std::string, Vector2, std::less<>> scrolls;

private:
    void Frame();
    void FeedInput();
    void BuildFonts();
    void Draw(const ImDrawData& data);
    void DrawTooltip();

    ImGuiContext* context_;
    std::set<ImWchar> glyphs_;
    bool fontsStale_ = true;
    bool drawn_ = false;  ///< Whether a frame has drawn; from then on each does.
    std::shared_ptr<const MappedFile> fontFile_;
    ImVector<ImWchar> ranges_;
    Ref<Texture2D> atlas_;
    Ref<Material> material_;
    Ref<Mesh> mesh_;
    std::vector<Vector2> origins_;
    std::vector<Rect> takingAreas_;
    int nextControl_ = 0;
    size_t openAreas_ = 0;
    std::vector<size_t> areaFloors_;
    bool drawing_ = false;

    struct Hover {
        int control = -1;
        std::string tooltip;
        float fontSize = 0;
    };
    Hover hover_;              ///< Offered in this frame.
    int restingOn_ = -1;       ///< The control that the pointer was on in the last frame.
    std::string restingText_;  ///< Its tooltip.
    float restSeconds_ = 0;    ///< Unscaled time on it.
    std::string shown_;        ///< The tooltip drawn in the last frame.
};

}  // namespace zorb
