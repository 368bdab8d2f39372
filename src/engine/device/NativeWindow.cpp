#include <SDL_syswm.h>

#include <cstdint>

#include "engine/device/SdlVideo.h"

namespace zorb {

/// The X window that the driver can draw into, or 0 under another window system.
uintptr_t NativeWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!Sdl().GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace zorb
