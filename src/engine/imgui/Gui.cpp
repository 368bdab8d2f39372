#include "engine/imgui/Gui.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/imgui/GuiSystem.h"

namespace zorb {
namespace {

constexpr int maxFontSize = 512;
constexpr ImU32 pressedTint = IM_COL32(190, 190, 190, 255);  ///< A picture button darkens while it is held.
constexpr float maxCoordinate = 1e6f;

GuiSystem& Drawing() {
    GuiSystem& system = GuiSystem::Get();
    if (!system.IsDrawing()) throw Error(ErrorKind::InvalidOperation, "GUI controls work only inside OnGUI");
    return system;
}

ImU32 ToGui(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

float FontSize(const GuiStyle& style) {
    const int size = style.fontSize > 0 ? style.fontSize : GuiSystem::Get().skin.fontSize;
    return static_cast<float>(std::clamp(size, 1, maxFontSize));
}

/// The GUI gives up on the process for a rectangle it cannot place, so such a one is an error here.
const Rect& Checked(const Rect& position) {
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y) &&
                        std::isfinite(position.width) && std::isfinite(position.height);
    if (!finite || std::abs(position.x) > maxCoordinate || std::abs(position.y) > maxCoordinate ||
        std::abs(position.width) > maxCoordinate || std::abs(position.height) > maxCoordinate)
        throw Error(ErrorKind::Argument, "a GUI rectangle must have finite sides below {}", maxCoordinate);
    return position;
}

/// The rectangle on the screen, as the GUI's corners.
struct ScreenRect {
    ImVec2 min;
    ImVec2 max;

    ImVec2 Size() const { return ImVec2(max.x - min.x, max.y - min.y); }
};

ScreenRect OnScreen(const Rect& unchecked) {
    const Rect& position = Checked(unchecked);
    const Vector2 origin = GuiSystem::Get().Origin();
    return {ImVec2(origin.x + position.x, origin.y + position.y),
            ImVec2(origin.x + position.x + position.width, origin.y + position.y + position.height)};
}

/// Gives the control that follows its own id and size, and puts them back when it is done.
class ControlScope {
public:
    /// `inner` is for a control that draws in an area of its own within the current one.
    ControlScope(GuiSystem& system, const Rect& position, const GuiStyle& style, bool inner = false)
        : rect_(OnScreen(position)) {
        const int id = system.NextControl();
        system.lastControl = {id, rect_.min, rect_.max};
        ImGui::PushID(id);
        // The GUI scales the text of an area by its own scale and by that of the area around it, so the
        // scale set here makes up for the one around.
        const ImGuiWindow* parent = inner ? nullptr : ImGui::GetCurrentWindow()->ParentWindow;
        const float inherited = parent && parent->FontWindowScale > 0 ? parent->FontWindowScale : 1.0f;
        ImGui::SetWindowFontScale(FontSize(style) / GuiSystem::bakedFontSize / inherited);
        ImGui::SetCursorScreenPos(rect_.min);
    }
    ControlScope(const ControlScope&) = delete;
    ~ControlScope() { ImGui::PopID(); }

    const ScreenRect& Area() const { return rect_; }

    /// Presses on the control are the GUI's, not the widgets' under it.
    void TakePointers() const { GuiSystem::Get().TakePointers(rect_.min, rect_.max); }

private:
    ScreenRect rect_;
};

/// The text's first piece short enough for the GUI's 16-bit vertex indices: up to a line break, or cut
/// between two characters when a line alone is too long.
std::string_view FirstPiece(std::string_view text) {
    constexpr size_t maxPiece = 4096;
    if (text.size() <= maxPiece) return text;
    const size_t lineEnd = text.rfind('\n', maxPiece - 1);
    if (lineEnd != std::string_view::npos) return text.substr(0, lineEnd + 1);
    size_t cut = maxPiece;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

void DrawText(const ScreenRect& area, std::string_view text, const GuiStyle& style) {
    if (text.empty()) return;
    ImFont* const font = GuiSystem::Get().FontFor(text);
    const float size = FontSize(style);
    const float wrap = style.wordWrap ? std::max(area.Size().x, 1.0f) : 0.0f;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, text.data(), text.data() + text.size());

    const Vector2 share = SpareShare(style.alignment);
    ImVec2 corner(std::floor(area.min.x + (area.Size().x - extent.x) * share.x),
                  std::floor(area.min.y + (area.Size().y - extent.y) * share.y));
    const ImVec4 clip(area.min.x, area.min.y, area.max.x, area.max.y);
    while (!text.empty() && corner.y < clip.w) {
        const std::string_view piece = FirstPiece(text);
        const char* const end = piece.data() + piece.size();
        ImGui::GetWindowDrawList()->AddText(font, size, corner, ToGui(style.textColor), piece.data(), end,
                                            wrap, &clip);
        corner.y += font->CalcTextSizeA(size, FLT_MAX, wrap, piece.data(), end).y;
        text.remove_prefix(piece.size());
    }
}

void DrawImage(const ScreenRect& area, Texture& image, ImU32 tint = IM_COL32_WHITE) {
    // Textures count their rows from the bottom, the GUI from the top.
    ImGui::GetWindowDrawList()->AddImage(&image, area.min, area.max, ImVec2(0, 1), ImVec2(1, 0), tint);
}

/// The style's picture, or else its colour, as the control's background; false when it has neither.
bool DrawBackground(const ScreenRect& area, const GuiStyle& style, float rounding) {
    if (style.image) {
        DrawImage(area, *style.image);
        return true;
    }
    if (style.background.a <= 0) return false;
    ImGui::GetWindowDrawList()->AddRectFilled(area.min, area.max, ToGui(style.background), rounding);
    return true;
}

void DrawFrame(const ScreenRect& area, ImGuiCol color) {
    ImGui::GetWindowDrawList()->AddRectFilled(area.min, area.max, ImGui::GetColorU32(color),
                                              ImGui::GetStyle().FrameRounding);
}

ImGuiCol FrameColor(ImGuiCol idle, ImGuiCol hovered, ImGuiCol active) {
    if (ImGui::IsItemActive()) return active;
    return ImGui::IsItemHovered() ? hovered : idle;
}

ImVec2 AtLeastOnePixel(ImVec2 size) {
    return ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f));
}

}  // namespace

GuiSkin& Gui::Skin() {
    return GuiSystem::Get().skin;
}

void Gui::Label(const Rect& position, std::string_view text, const GuiStyle& style) {
    const ControlScope control(Drawing(), position, style);
    if (style.background.a > 0)
        ImGui::GetWindowDrawList()->AddRectFilled(control.Area().min, control.Area().max,
                                                  ToGui(style.background));
    DrawText(control.Area(), text, style);
}

void Gui::Box(const Rect& position, std::string_view text, const GuiStyle& style) {
    const ControlScope control(Drawing(), position, style);
    // A box that hides what is under it is a panel: what lies under it cannot be pressed through it.
    if (DrawBackground(control.Area(), style, ImGui::GetStyle().FrameRounding)) control.TakePointers();
    DrawText(control.Area(), text, style);
}

void Gui::DrawTexture(const Rect& position, Texture& texture) {
    const ControlScope control(Drawing(), position, Skin().label);
    DrawImage(control.Area(), texture);
}

bool Gui::Button(const Rect& position, Texture& image, std::string_view text, const GuiStyle& style) {
    GuiStyle pictured = style;
    pictured.image = &image;
    return Button(position, text, pictured);
}

bool Gui::Button(const Rect& position, std::string_view text, const GuiStyle& style) {
    const ControlScope control(Drawing(), position, style);
    control.TakePointers();
    const bool clicked = ImGui::InvisibleButton("button", AtLeastOnePixel(control.Area().Size()));
    if (style.image) {
        DrawImage(control.Area(), *style.image, ImGui::IsItemActive() ? pressedTint : IM_COL32_WHITE);
    } else {
        DrawFrame(control.Area(), FrameColor(ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive));
    }
    DrawText(control.Area(), text, style);
    return clicked;
}

bool Gui::Button(const Rect& position, const GuiContent& content, const GuiStyle& style) {
    GuiStyle pictured = style;
    if (content.image) pictured.image = content.image;
    const bool clicked = Button(position, content.text, pictured);
    Tooltip(content.tooltip, style);
    return clicked;
}

void Gui::Tooltip(std::string_view text, const GuiStyle& style) {
    GuiSystem& system = Drawing();
    const GuiSystem::PlacedControl& control = system.lastControl;
    if (text.empty() || control.id < 0) return;
    // Only where the control can be seen: not under another window, nor scrolled out of its area.
    if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) ||
        !ImGui::IsMouseHoveringRect(control.min, control.max))
        return;
    const GuiStyle& own = system.skin.tooltip;
    system.OfferTooltip(control.id, text, FontSize(own.fontSize > 0 ? own : style));
}

const std::string& Gui::ShownTooltip() {
    return GuiSystem::Get().ShownTooltip();
}

bool Gui::Toggle(const Rect& position, bool value, std::string_view text, const GuiStyle& style) {
    const ControlScope control(Drawing(), position, style);
    const ScreenRect& area = control.Area();
    control.TakePointers();
    if (ImGui::InvisibleButton("toggle", AtLeastOnePixel(area.Size()))) value = !value;

    // A square as high as a line of text, then the text beside it.
    const float side = std::min(FontSize(style) * 1.2f, area.Size().y);
    const ImVec2 boxMin(area.min.x, area.min.y + (area.Size().y - side) / 2);
    const ScreenRect box{boxMin, ImVec2(boxMin.x + side, boxMin.y + side)};
    DrawFrame(box, FrameColor(ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive));
    if (value) {
        const float inset = side / 6;
        ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), ImVec2(box.min.x + inset, box.min.y + inset),
                               ImGui::GetColorU32(ImGuiCol_CheckMark), side - 2 * inset);
    }
    DrawText({ImVec2(box.max.x + side / 3, area.min.y), area.max}, text, style);
    return value;
}

std::string Gui::TextField(const Rect& position, const std::string& text, const GuiStyle& style) {
    const ControlScope control(Drawing(), position, style);
    control.TakePointers();
    GuiSystem::Get().FontFor(text);
    std::string edited = text;
    const float padding = std::max((control.Area().Size().y - FontSize(style)) / 2, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, padding));
    ImGui::SetNextItemWidth(control.Area().Size().x);
    ImGui::InputText("##field", &edited);
    ImGui::PopStyleVar();
    GuiSystem::Get().FontFor(edited);
    return edited;
}

std::string Gui::TextArea(const Rect& position, const std::string& text, const GuiStyle& style) {
    const ControlScope control(Drawing(), position, style, true);
    control.TakePointers();
    GuiSystem::Get().FontFor(text);
    std::string edited = text;
    ImGui::InputTextMultiline("##area", &edited, AtLeastOnePixel(control.Area().Size()));
    GuiSystem::Get().FontFor(edited);
    return edited;
}

float Gui::HorizontalSlider(const Rect& position, float value, float low, float high) {
    constexpr float limit = FLT_MAX / 2;  // The GUI gives up on the process beyond this.
    if (!(std::abs(low) <= limit && std::abs(high) <= limit && std::isfinite(value)))
        throw Error(ErrorKind::Argument, "a slider needs a finite value and ends within {}", limit);
    const ControlScope control(Drawing(), position, Skin().label);
    control.TakePointers();
    const float padding = std::max((control.Area().Size().y - FontSize(Skin().label)) / 2, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, padding));
    ImGui::SetNextItemWidth(control.Area().Size().x);
    ImGui::SliderFloat("##slider", &value, low, high, "");
    ImGui::PopStyleVar();
    return value;
}

Vector2 Gui::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view, bool bars) {
    GuiSystem& system = Drawing();
    const std::string id = fmt::format("area{}", system.NextControl());
    const ScreenRect area = OnScreen(position);
    Checked(view);
    system.TakePointers(area.min, area.max);
    ImGui::SetCursorScreenPos(area.min);
    ImGui::SetNextWindowContentSize(ImVec2(view.width, view.height));
    // As with windows: only a scroll that the caller changed itself is put in place of the wheel's.
    const auto known = system.scrolls.find(id);
    if (known == system.scrolls.end() || known->second != scroll)
        ImGui::SetNextWindowScroll(ImVec2(scroll.x, scroll.y));
    // A view no wider than its area has no bar across, which would only hide the bottom of the view.
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings;
    if (!bars)
        flags |= ImGuiWindowFlags_NoScrollbar;
    else if (view.width > area.Size().x)
        flags |= ImGuiWindowFlags_HorizontalScrollbar;
    ImGui::BeginChild(id.c_str(), AtLeastOnePixel(area.Size()), false, flags);
    system.AreaBegun();
    const ImVec2 start = ImGui::GetCursorScreenPos();  // Already moved by the scroll.
    system.PushOrigin({start.x - view.x, start.y - view.y});
    return system.scrolls[id] = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void Gui::EndScrollView() {
    GuiSystem& system = Drawing();
    if (system.OpenAreas() == system.AreasOutsideWindow())
        throw Error(ErrorKind::InvalidOperation, "EndScrollView without BeginScrollView");
    system.CloseAreas(system.OpenAreas() - 1);
}

Rect Gui::Window(int id, const Rect& position, const std::function<void(int id)>& draw,
                 std::string_view title) {
    GuiSystem& system = Drawing();
    Checked(position);
    // The caller keeps the rectangle that it was given last; any other is a move of its own.
    const std::pair<int, int> key(id, system.NextWindow(id));
    const auto known = system.windows.find(key);
    if (known == system.windows.end() || known->second != position) {
        ImGui::SetNextWindowPos(ImVec2(position.x, position.y));
        ImGui::SetNextWindowSize(AtLeastOnePixel(ImVec2(position.width, position.height)));
    }
    system.FontFor(title);
    const std::string name = fmt::format("{}###window{}.{}", title, id, key.second);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar |
                     ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(FontSize(Skin().window) / GuiSystem::bakedFontSize);
    const ImVec2 corner = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const Rect placed{corner.x, corner.y, size.x, size.y};
    system.windows[key] = placed;
    system.TakePointers(corner, ImVec2(corner.x + size.x, corner.y + size.y), false);

    system.EnterWindow();
    system.PushOrigin({corner.x, corner.y});
    const ScopeExit end([&] {
        system.CloseAreas(system.AreasOutsideWindow());
        system.LeaveWindow();
        system.PopOrigin();
        ImGui::End();
    });
    draw(id);
    return placed;
}

Vector2 Gui::CalcSize(std::string_view text, const GuiStyle& style) {
    ImFont* const font = Drawing().FontFor(text);
    const ImVec2 size =
        font->CalcTextSizeA(FontSize(style), FLT_MAX, 0, text.data(), text.data() + text.size());
    return {size.x, size.y};
}

bool Gui::HasKeyboardFocus() {
    return ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput;
}

void StartGui() {
    GuiSystem::Get();
}

}  // namespace zorb
