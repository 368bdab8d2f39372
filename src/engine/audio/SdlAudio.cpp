/*
 * Fills the table of SDL function pointers from the shared library, once for the whole process.
 */
#include "engine/audio/SdlAudio.h"

#include "engine/base/SharedLibrary.h"

namespace zorb {

const SdlAudio& SdlAudio::Get() {
    static const LibraryFunctions<SdlAudio> functions("the sound", "libSDL2-2.0.so.0", "libsdl2-2.0-0",
                                                      [](const SharedLibrary& sdl, SdlAudio& table) {
#define ZORB_FIND(name) sdl.Find("SDL_" #name, table.name);
                                                          // Expands to one lookup for each listed name, such
                                                          // as SDL_GetError into table.GetError.
                                                          ZORB_SDL_AUDIO_FUNCTIONS(ZORB_FIND)
#undef ZORB_FIND
                                                      });
    return functions.Get();
}

}  // namespace zorb
