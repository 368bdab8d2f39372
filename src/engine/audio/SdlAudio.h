#pragma once

#include <SDL.h>

namespace zorb {

/// The functions of SDL that the speaker and the microphone use, opened when a game first opens one: a
/// headless game, which has no sound device, never loads SDL nor the sound server's libraries it brings.
// clang-format off
#define ZORB_SDL_AUDIO_FUNCTIONS(X)                                                           \
    X(InitSubSystem) X(QuitSubSystem) X(GetError) X(GetNumAudioDevices) X(GetAudioDeviceName) \
    X(OpenAudioDevice) X(PauseAudioDevice) X(CloseAudioDevice)
// clang-format on

struct SdlAudio {
#define ZORB_DECLARE(name) decltype(&SDL_##name) name;
    ZORB_SDL_AUDIO_FUNCTIONS(ZORB_DECLARE)
#undef ZORB_DECLARE

    /// Opens SDL once a process, from any thread. Throws, naming the library and its package, when it is
    /// missing or lacks a function, every time it is asked.
    static const SdlAudio& Get();
};

}  // namespace zorb
