#include "engine/device/SdlVideo.h"

#include "engine/base/SharedLibrary.h"

namespace zorb {
namespace {

/// The name under which the loader finds the library of the interface that the headers describe.
constexpr const char* sdlFile = "libSDL2-2.0.so.0";

}  // namespace

const SdlVideo& SdlVideo::Get() {
    static const LibraryFunctions<SdlVideo> functions("a window or the battery's level", sdlFile,
                                                      "libsdl2-2.0-0",
                                                      [](const SharedLibrary& sdl, SdlVideo& table) {
#define ZORB_FIND(name) sdl.Find("SDL_" #name, table.name);
                                                          ZORB_SDL_VIDEO_FUNCTIONS(ZORB_FIND)
                                                          ZORB_FIND(GetWindowWMInfo)
#undef ZORB_FIND
                                                      });
    return functions.Get();
}

const SdlVideo* SdlVideo::IfLoaded() {
    return SharedLibrary::IsLoaded(sdlFile) ? &Get() : nullptr;
}

}  // namespace zorb
