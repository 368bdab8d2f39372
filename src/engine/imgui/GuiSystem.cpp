#include "engine/imgui/GuiSystem.h"

#include <imgui_internal.h>

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/Input.h"
#include "engine/device/PointerArbiter.h"
#include "engine/device/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

constexpr const char* systemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

PerRun<GuiSystem> gui;

/// What the GUI reads of the keyboard, by the GUI's own key names.
constexpr std::pair<ImGuiKey, Key> mappedKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::LeftArrow},
    {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_UpArrow, Key::UpArrow},
    {ImGuiKey_DownArrow, Key::DownArrow},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

constexpr ImGuiWindowFlags screenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus |
                                         ImGuiWindowFlags_NoFocusOnAppearing;

}  // namespace

GuiSystem::GuiSystem() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = false;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // Long texts need more than 16-bit indices.
    io.ConfigInputTextCursorBlink = false;  // A steady picture from one frame to the next.
    for (const auto& [key, ours] : mappedKeys) io.KeyMap[key] = static_cast<int>(ours);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6;
    ImGui::GetStyle().FrameRounding = 4;

    for (ImWchar glyph = 0x20; glyph < 0x7F; ++glyph) glyphs_.insert(glyph);
    glyphs_.insert(0xFFFD);
    material_ = New<Material>(Shader::Get("UI/Default"));
    mesh_ = New<Mesh>();
    Engine::Schedule(FramePhase::Gui, [this] { Frame(); });
}

GuiSystem::~GuiSystem() {
    ImGui::DestroyContext(context_);
}

GuiSystem& GuiSystem::Get() {
    return *gui;
}

ImFont* GuiSystem::FontFor(std::string_view text) {
    for (const char32_t glyph : ToUtf32(text)) {
        if (glyph >= 0x10000 || glyphs_.size() >= maxGlyphs) continue;
        if (glyphs_.insert(static_cast<ImWchar>(glyph)).second) fontsStale_ = true;
    }
    return ImGui::GetFont();
}

void GuiSystem::Frame() {
    // Until something draws with it the GUI costs nothing, its font atlas included.
    if (!drawn_ && !HasListeners(Callback::GUI)) return;
    drawn_ = true;
    ImGui::SetCurrentContext(context_);
    if (fontsStale_) BuildFonts();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##screen", nullptr, screenFlags);

    origins_ = {Vector2()};
    areaFloors_.clear();
    nextControl_ = 0;
    lastControl = {};
    drawing_ = true;
    Component::Dispatch(Callback::GUI);
    drawing_ = false;
    // A failure may have left a scroll area open; closing it lets the frame end.
    if (CloseAreas(0) > 0) Log::Warning("GUI: a scroll area was begun and not ended");
    DrawTooltip();
    PointerArbiter::SetGuiAreas(std::exchange(takingAreas_, {}));

    ImGui::End();
    ImGui::Render();
    Draw(*ImGui::GetDrawData());
}

void GuiSystem::TakePointers(ImVec2 min, ImVec2 max, bool clipped) {
    const ImGuiIO& io = ImGui::GetIO();
    const ImRect clip = clipped ? ImGui::GetCurrentWindow()->ClipRect : ImRect(ImVec2(0, 0), io.DisplaySize);
    const ImVec2 low(std::max(min.x, clip.Min.x), std::max(min.y, clip.Min.y));
    const ImVec2 high(std::min(max.x, clip.Max.x), std::min(max.y, clip.Max.y));
    if (high.x > low.x && high.y > low.y)
        takingAreas_.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
}

void GuiSystem::OfferTooltip(int control, std::string_view text, float fontSize) {
    // A control drawn later lies over the earlier ones.
    hover_ = {control, std::string(text), fontSize};
}

void GuiSystem::DrawTooltip() {
    const Hover offered = std::exchange(hover_, {});
    if (offered.control != restingOn_ || offered.tooltip != restingText_) {
        restingOn_ = offered.control;
        restingText_ = offered.tooltip;
        restSeconds_ = 0;
    } else {
        restSeconds_ += Time::UnscaledDeltaTime();
    }
    shown_.clear();
    if (offered.control < 0 || restSeconds_ < Gui::tooltipDelay) return;
    shown_ = offered.tooltip;

    const GuiStyle& style = skin.tooltip;
    const ImGuiIO& io = ImGui::GetIO();
    const float size = offered.fontSize;
    const float padding = std::ceil(size / 3);
    ImFont* const font = FontFor(offered.tooltip);
    const float wrap = style.wordWrap ? std::max(io.DisplaySize.x - 2 * padding, 1.0f) : 0.0f;
    const char* const begin = offered.tooltip.data();
    const char* const end = begin + offered.tooltip.size();
    const ImVec2 text = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
    const ImVec2 box(std::ceil(text.x) + 2 * padding, std::ceil(text.y) + 2 * padding);

    // Below and right of the pointer, where the pointer does not cover it; moved in from the right edge and
    // up above the pointer at the bottom, so that all of it is on the screen.
    const ImVec2 pointer = io.MousePos;
    float x = pointer.x + size / 2;
    float y = pointer.y + size * 1.25f;
    if (x + box.x > io.DisplaySize.x) x = io.DisplaySize.x - box.x;
    if (y + box.y > io.DisplaySize.y) y = pointer.y - box.y - size / 4;
    x = std::floor(std::max(x, 0.0f));
    y = std::floor(std::max(y, 0.0f));

    const auto color = [](const Color& c) {
        return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
    };
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const ImVec2 min(x, y), max(x + box.x, y + box.y);
    list.AddRectFilled(min, max, color(style.background), 4);
    list.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), 4);
    list.AddText(font, size, ImVec2(x + padding, y + padding), color(style.textColor), begin, end, wrap);
}

int GuiSystem::CloseAreas(size_t keep) {
    int closed = 0;
    for (; openAreas_ > keep; --openAreas_, ++closed) {
        ImGui::EndChild();
        PopOrigin();
    }
    return closed;
}

void GuiSystem::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // Presses and the wheel come here only when the GUI takes the pointer; a press that the widgets under
    // the GUI have is nowhere here. A pointer that is up may rest on anything of the GUI, which lies on top.
    const bool ours = PointerArbiter::GuiTakes(PointerArbiter::mouse);
    bool held = false;
    for (int button = 0; button < Input::mouseButtonCount; ++button) held |= Input::GetMouseButton(button);
    const Vector2 mouse = Input::MousePosition();
    io.MousePos = ours || !held ? ImVec2(mouse.x, io.DisplaySize.y - mouse.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    for (int button = 0; button < Input::mouseButtonCount; ++button)
        io.MouseDown[button] = ours && Input::GetMouseButton(button);
    io.MouseWheel = ours ? Input::MouseScrollDelta().y : 0;
    io.MouseWheelH = ours ? Input::MouseScrollDelta().x : 0;
    for (const auto& [key, ours] : mappedKeys) io.KeysDown[static_cast<int>(ours)] = Input::GetKey(ours);
    io.KeyCtrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    io.KeyShift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    io.KeyAlt = Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
    if (!Input::TypedText().empty()) io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void GuiSystem::BuildFonts() {
    fontsStale_ = false;
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Clear();

    // Runs of neighbouring glyphs, as pairs of first and last, ended by 0.
    ranges_.clear();
    for (const ImWchar glyph : glyphs_) {
        if (!ranges_.empty() && ranges_.back() + 1 == glyph) {
            ranges_.back() = glyph;
        } else {
            ranges_.push_back(glyph);
            ranges_.push_back(glyph);
        }
    }
    ranges_.push_back(0);

    ImFontConfig config;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    // The text of the widgets reads the same font: both read the one mapping of it.
    config.FontDataOwnedByAtlas = false;
    if (!fontFile_ && File::Exists(systemFont)) Guarded([&] { fontFile_ = MappedFile::Open(systemFont); });
    if (!fontFile_ || !fonts.AddFontFromMemoryTTF(const_cast<uint8_t*>(fontFile_->Bytes().data()),
                                                  static_cast<int>(fontFile_->Bytes().size()), bakedFontSize,
                                                  &config, ranges_.Data)) {
        Log::Warning("the GUI has no font with Chinese: install fonts-wqy-microhei");
        fonts.AddFontDefault();
    }

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    // The rows go in as the GUI counts them, so that its texture coordinates need no turning over.
    Picture picture(width, height);
    std::memcpy(picture.pixels.data(), pixels, picture.pixels.size() * sizeof(Color32));
    atlas_ = New<Texture2D>(std::move(picture));
    atlas_->SetName("GUI font atlas");
    fonts.SetTexID(static_cast<Texture*>(atlas_.Get()));  // The renderer reads every id as a Texture.
}

}  // namespace zorb
