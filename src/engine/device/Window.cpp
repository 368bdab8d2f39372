/*
 * Opens an SDL window for the screen's picture and feeds what the player does in it to `Input` and
 * `Application`. `Show` uploads pixels and draws them in software, while `NativeWindow` and
 * `Place` give a caller the handle and the area for drawing by other means. `Place` records the
 * picture's rectangle in `parts_->shown`, and `ToScreen` reads it back to turn window points into
 * screen points, so pointer positions follow the last placing. `Place` also calls `FollowScreen`,
 * which is how a new resolution or full-screen setting reaches the window.
 */
#include "engine/device/Window.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/device/SdlVideo.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

// Works on scancodes, the places of keys on the board, so the keyboard layout does not change the
// result. Letters, the digits 1 to 9 and F1 to F12 are mapped by their distance from the start of
// their run: C lies two after A in SDL and becomes `Key::A` + 2. `Key` has to keep these runs
// unbroken and in the same order.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + code - SDL_SCANCODE_F1);
    }
    // SDL puts 0 after 9 and not before 1, so it falls outside the run above. A key without a case
    // becomes `Key::None`, which `PollEvents` drops.
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

/// Left, right and middle, as `Input` counts them; -1 for the others.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

/// In a file of its own: the window system's headers define names that clash with ours.
uintptr_t NativeWindowOf(SDL_Window* window);

// The SDL objects of one window and what has to be remembered between events and pictures.
// `renderer` and `texture` stay null until `Show` needs them.
struct Window::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The size that `texture` was asked for; `Show` replaces the texture when a picture has
    // another.
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_Rect shown{};                                   ///< Where the picture lies in the window.
    Vector2 screen;                                     ///< The screen's size that the window last took.
    std::vector<std::pair<SDL_FingerID, int>> fingers;  ///< The device's ids, and ours from 0 up.

    // Gives a new finger the lowest number not in use. With 0 and 1 down, lifting 0 frees it, and
    // the next finger becomes 0 while the other stays 1. An unknown id gives -1 unless `add` is
    // set.
    int FingerOf(SDL_FingerID id, bool add) {
        for (const auto& [device, ours] : fingers) {
            if (device == id) return ours;
        }
        if (!add) return -1;
        int free = 0;
        while (std::ranges::any_of(fingers, [&](const auto& each) { return each.second == free; })) ++free;
        fingers.emplace_back(id, free);
        return free;
    }

    void ForgetFinger(SDL_FingerID id) {
        std::erase_if(fingers, [&](const auto& each) { return each.first == id; });
    }

    // A texture belongs to its renderer and a renderer to its window, so they are destroyed in the
    // reverse order of their making. The video subsystem goes last, as the others need it.
    ~Parts() {
        if (texture) Sdl().DestroyTexture(texture);
        if (renderer) Sdl().DestroyRenderer(renderer);
        if (window) Sdl().DestroyWindow(window);
        Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(std::string title) {
    // Without SDL there is nothing for the parts to close: its absence is thrown before they are made.
    SdlVideo::Get();
    parts_ = std::make_unique<Parts>();
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied before anything else calls SDL, which could overwrite the error's text.
        const std::string reason = Sdl().GetError();
        Close();
        throw Error(ErrorKind::NotSupported, "no window can be opened: {}", reason);
    }
    // With high DPI allowed, the window's units and its pixels may differ, which is why `Place`
    // and `ToScreen` ask for the size in pixels.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (Screen::FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    parts_->window = Sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Screen::Width(), Screen::Height(), flags);
    if (!parts_->window) {
        const std::string reason = Sdl().GetError();
        Close();
        parts_.reset();
        throw Error(ErrorKind::NotSupported, "no window can be opened: {}", reason);
    }
    // A phone's touches come as touches; the desktop's mouse stays the mouse.
    Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Sdl().StartTextInput();
    // The window was just asked for at this size, so the first `FollowScreen` does not resize it
    // again.
    parts_->screen = {Screen::Width(), Screen::Height()};
}

Window::~Window() {
    // Whatever draws into the window lets go of it first.
    Close();
    Sdl().StopTextInput();
    parts_.reset();
}

// Drains SDL's queue, until `PollEvent` returns 0. Each event is handled in a `Guarded` call of
// its own, and a `break` inside it leaves just the switch, so the loop goes on with the next
// event.
void Window::PollEvents() {
    SDL_Event event;
    while (Sdl().PollEvent(&event)) {
        Guarded([&] {
            switch (event.type) {
                case SDL_QUIT: Application::Quit(0); break;
                case SDL_APP_LOWMEMORY: Application::ReportLowMemory(); break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
                        case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
                        default: break;
                    }
                    break;
                case SDL_MOUSEMOTION:
                    // Mouse events that SDL makes up from a touch are dropped: the finger events
                    // below already report it, and it would count twice.
                    if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                    Input::InjectMouseMove(ToScreen({event.motion.x, event.motion.y}));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    const int button = ButtonOf(event.button.button);
                    if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
                    // The position goes first, so that the press or release counts at the place
                    // where it happened and not at that of the last motion.
                    Input::InjectMouseMove(ToScreen({event.button.x, event.button.y}));
                    Input::InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
                    break;
                }
                case SDL_MOUSEWHEEL: Input::InjectWheel({event.wheel.x, event.wheel.y}); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION: {
                    // SDL gives a finger's place as a fraction of the window: 0.5 across a window
                    // 800 units wide is 400. `ToScreen` expects those units, not pixels.
                    int width = 0, height = 0;
                    Sdl().GetWindowSize(parts_->window, &width, &height);
                    const Vector2 point{event.tfinger.x * width, event.tfinger.y * height};
                    Input::InjectTouch(parts_->FingerOf(event.tfinger.fingerId, true), ToScreen(point));
                    break;
                }
                case SDL_FINGERUP: {
                    // The number is looked up before the finger is forgotten, since afterwards it
                    // could not be found. A finger that was not known gives -1 and ends no touch.
                    const int finger = parts_->FingerOf(event.tfinger.fingerId, false);
                    parts_->ForgetFinger(event.tfinger.fingerId);
                    if (finger >= 0) Input::InjectTouchEnd(finger);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    const Key key = KeyOf(event.key.keysym.scancode);
                    if (key != Key::None) Input::InjectKey(key, event.type == SDL_KEYDOWN);
                    break;
                }
                case SDL_TEXTINPUT:
                    // Typed characters come apart from the keys, with the layout and Shift already
                    // applied, because the constructor starts text input.
                    if (event.text.text[0] != '\0') Input::InjectText(event.text.text);
                    break;
                default: break;
            }
        });
    }
}

// Ignores a picture whose pixel count does not match its sides. The renderer and the texture are
// made on first use and kept; if making one fails, the error is logged and the next call tries
// again.
void Window::Show(std::span<const Color32> pixels, int width, int height) {
    if (pixels.size() != static_cast<size_t>(width) * height || width <= 0 || height <= 0) return;
    if (!parts_->renderer) {
        // The engine draws with a context of its own; a second driver context in the thread would unseat
        // it, so this picture goes through plain memory.
        Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        parts_->renderer = Sdl().CreateRenderer(parts_->window, -1, SDL_RENDERER_SOFTWARE);
        if (!parts_->renderer) {
            Log::Error("the window cannot show a picture: {}", Sdl().GetError());
            return;
        }
    }
    if (!parts_->texture || parts_->textureWidth != width || parts_->textureHeight != height) {
        if (parts_->texture) Sdl().DestroyTexture(parts_->texture);
        parts_->texture = Sdl().CreateTexture(parts_->renderer, SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STREAMING, width, height);
        parts_->textureWidth = width;
        parts_->textureHeight = height;
        // The picture's alpha is ignored: its pixels replace the black behind them.
        if (parts_->texture) Sdl().SetTextureBlendMode(parts_->texture, SDL_BLENDMODE_NONE);
        if (!parts_->texture) {
            Log::Error("the window cannot show a picture of {} by {}: {}", width, height, Sdl().GetError());
            return;
        }
    }
    // Sets `parts_->shown`, the rectangle that the copy below draws into.
    Place(width, height);
    // The last argument is the length of a row in bytes, four a pixel: 1280 pixels make 5120.
    Sdl().UpdateTexture(parts_->texture, nullptr, pixels.data(), width * 4);
    Sdl().SetRenderDrawColor(parts_->renderer, 0, 0, 0, 255);
    // Clears the whole window, so the bars beside the picture keep nothing of an earlier frame.
    Sdl().RenderClear(parts_->renderer);
    // The rows arrive from the bottom up.
    Sdl().RenderCopyEx(parts_->renderer, parts_->texture, nullptr, &parts_->shown, 0, nullptr,
                       SDL_FLIP_VERTICAL);
    Sdl().RenderPresent(parts_->renderer);
}

uintptr_t Window::NativeWindow() const {
    return NativeWindowOf(parts_->window);
}

// Fits a picture into the window and returns its area counted from the lower left corner, while
// `shown` counts from the top as SDL does. For 1280 by 720 in a window of 1600 by 1201 pixels the
// scale is 1.25 and the picture 1600 by 900; `shown.y` is 301 / 2 = 150, and the returned y is
// 1201 - 150 - 900 = 151.
PixelArea Window::Place(int width, int height) {
    FollowScreen();
    int outputWidth = 0, outputHeight = 0;
    Sdl().GetWindowSizeInPixels(parts_->window, &outputWidth, &outputHeight);
    // Without a picture's size the whole window is returned, and `shown` stays as it was.
    if (width <= 0 || height <= 0) return {0, 0, outputWidth, outputHeight};
    // The smaller ratio lets both sides fit; the larger would cut the picture off.
    const float scale =
        std::min(static_cast<float>(outputWidth) / width, static_cast<float>(outputHeight) / height);
    const int shownWidth = RoundToInt(width * scale), shownHeight = RoundToInt(height * scale);
    parts_->shown = {(outputWidth - shownWidth) / 2, (outputHeight - shownHeight) / 2, shownWidth,
                     shownHeight};
    return {parts_->shown.x, outputHeight - parts_->shown.y - shownHeight, shownWidth, shownHeight};
}

// Goes from window units to pixels, then to a fraction of the shown picture, then to the screen,
// turning y upwards. In a window of 800 by 600 units and 1600 by 1200 pixels, a 1280 by 720 screen
// is shown at y 150, 900 high. The point (400, 150) is pixel (800, 300), the fraction (1/2, 1/6)
// and the screen point (640, 600). Points on the bars fall outside the screen's range, as nothing
// is clamped.
Vector2 Window::ToScreen(Vector2 windowPoint) const {
    // Window points are in the window's units, which may differ from its pixels.
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    Sdl().GetWindowSize(parts_->window, &windowWidth, &windowHeight);
    Sdl().GetWindowSizeInPixels(parts_->window, &outputWidth, &outputHeight);
    const Vector2 toPixels{windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1,
                           windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1};
    const Vector2 pixel = windowPoint * toPixels;
    const SDL_Rect& shown = parts_->shown;
    // Nothing has been placed yet, so the pixel is taken as it is, with y turned.
    if (shown.w <= 0 || shown.h <= 0) return {pixel.x, Screen::Height() - pixel.y};
    const Vector2 inPicture{(pixel.x - shown.x) / shown.w, (pixel.y - shown.y) / shown.h};
    return {inPicture.x * Screen::Width(), (1 - inPicture.y) * Screen::Height()};
}

// Gives the screen's own size, with a refresh rate of 0, when SDL cannot tell the monitor or its
// mode.
Resolution Window::MonitorResolution() const {
    SDL_DisplayMode mode;
    const int display = Sdl().GetWindowDisplayIndex(parts_->window);
    if (display < 0 || Sdl().GetCurrentDisplayMode(display, &mode) != 0)
        return {Screen::Width(), Screen::Height(), 0};
    return {mode.w, mode.h, mode.refresh_rate};
}

// Lists each size and rate once: modes that differ in pixel format alone would look the same here.
// An unknown monitor counts as the first, and the list has at least one entry, because the current
// mode fills an empty one.
std::vector<Resolution> Window::MonitorResolutions() const {
    std::vector<Resolution> resolutions;
    const int display = std::max(Sdl().GetWindowDisplayIndex(parts_->window), 0);
    for (int index = 0; index < Sdl().GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        if (Sdl().GetDisplayMode(display, index, &mode) != 0) continue;
        const Resolution resolution{mode.w, mode.h, mode.refresh_rate};
        if (std::ranges::find(resolutions, resolution) == resolutions.end())
            resolutions.push_back(resolution);
    }
    if (resolutions.empty()) resolutions.push_back(MonitorResolution());
    return resolutions;
}

float Window::Dpi() const {
    float dpi = 0;
    const int display = Sdl().GetWindowDisplayIndex(parts_->window);
    if (display < 0 || Sdl().GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

// Compares with the size last taken from the screen and not with the window's own, so a window
// that the player has resized keeps its size until the game sets another resolution.
void Window::FollowScreen() {
    if (parts_->screen != Screen::Size()) {
        parts_->screen = Screen::Size();
        Sdl().SetWindowSize(parts_->window, Screen::Width(), Screen::Height());
    }
    // SDL's desktop flag includes the bit of ordinary full screen, so the test is true for both
    // kinds.
    const bool fullScreen = (Sdl().GetWindowFlags(parts_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (fullScreen != Screen::FullScreen()) {
        Sdl().SetWindowFullscreen(parts_->window, Screen::FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

}  // namespace zorb
