#pragma once

#include <SDL.h>

struct SDL_SysWMinfo;

namespace zorb {

/// The functions of SDL that the window, its events, the clipboard and the battery use. SDL and the window
/// system's libraries it brings are opened when a game first asks for one of those: a headless game never
/// loads them.
// clang-format off
#define ZORB_SDL_VIDEO_FUNCTIONS(X)                                                                       \
    X(InitSubSystem) X(QuitSubSystem) X(WasInit) X(GetError) X(SetHint) X(CreateWindow) X(DestroyWindow)  \
    X(GetWindowFlags) X(GetWindowSize) X(GetWindowSizeInPixels) X(SetWindowSize) X(SetWindowFullscreen)   \
    X(GetWindowDisplayIndex) X(GetCurrentDisplayMode) X(GetNumDisplayModes) X(GetDisplayMode)             \
    X(GetDisplayDPI) X(StartTextInput) X(StopTextInput) X(PollEvent) X(CreateRenderer) X(DestroyRenderer) \
    X(CreateTexture) X(DestroyTexture) X(SetTextureBlendMode) X(UpdateTexture) X(SetRenderDrawColor)      \
    X(RenderClear) X(RenderCopyEx) X(RenderPresent) X(SetClipboardText) X(GetPowerInfo)
// clang-format on

struct SdlVideo {
#define ZORB_DECLARE(name) decltype(&SDL_##name) name;
    ZORB_SDL_VIDEO_FUNCTIONS(ZORB_DECLARE)
#undef ZORB_DECLARE
    /// Declared apart: its header brings the window system's, whose names clash with ours.
    SDL_bool (*GetWindowWMInfo)(SDL_Window* window, SDL_SysWMinfo* info);

    /// Opens SDL once a process, from any thread. Throws, naming the library and its package, when it is
    /// missing or lacks a function, every time it is asked.
    static const SdlVideo& Get();

    /// The functions when the process has loaded SDL already, or none; never loads it.
    static const SdlVideo* IfLoaded();
};

/// Shorthand for the code of a window, which exists only once SDL is open.
inline const SdlVideo& Sdl() {
    return SdlVideo::Get();
}

}  // namespace zorb
