/*
 * Opens speakers and microphones through SDL and passes their samples to an exchange function on
 * the device's thread. SDL counts the starts of its audio subsystem: the service of the run holds
 * one, and each device takes another that its destructor gives back. Sound therefore stays up
 * until the last holder is gone, in whatever order they go. In a headless run the service never
 * starts, so the list of microphones is empty and opening gives null.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/SdlAudio.h"
#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

/// Holds the system's sound service for a run. A device holds it too, since it may outlive this.
struct SoundService {
    // The order matters: a headless run stops at the first test and never loads SDL.
    const bool available = !Application::Settings().headless && Start();

    static bool Start() {
        try {
            const SdlAudio& sdl = SdlAudio::Get();
            if (sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
            Log::Warning("there is no sound: {}", sdl.GetError());
        } catch (const Error& error) {
            Log::Warning("there is no sound: {}", error.Message());
        }
        return false;
    }

    ~SoundService() {
        if (available) SdlAudio::Get().QuitSubSystem(SDL_INIT_AUDIO);
    }
};

PerRun<SoundService> service;

}  // namespace

std::vector<std::string> SoundDevice::MicrophoneNames() {
    std::vector<std::string> names;
    if (!service->available) return names;
    const SdlAudio& sdl = SdlAudio::Get();
    const int count = sdl.GetNumAudioDevices(SDL_TRUE);
    for (int i = 0; i < count; ++i) {
        if (const char* name = sdl.GetAudioDeviceName(i, SDL_TRUE)) names.emplace_back(name);
    }
    return names;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenStereoSpeaker(int frequency, Exchange fill) {
    return Open(nullptr, frequency, std::move(fill));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenMonoMicrophone(const std::string& name, int frequency,
                                                             Exchange take) {
    return Open(name.c_str(), frequency, std::move(take));
}

std::unique_ptr<SoundDevice> SoundDevice::Open(const char* microphone, int frequency, Exchange exchange) {
    // This start is the device's own. Once the object below exists, its destructor gives it back,
    // also when opening fails.
    if (!service->available || !SoundService::Start()) return nullptr;
    const SdlAudio& sdl = SdlAudio::Get();
    std::unique_ptr<SoundDevice> device(new SoundDevice(std::move(exchange)));

    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = microphone ? 1 : 2;
    wanted.samples = 1024;
    // SDL keeps this address, which stays valid because the device lives on the heap and cannot be
    // copied or moved.
    wanted.userdata = &device->exchange_;
    // SDL counts in bytes: 1024 stereo frames are 8192 bytes, which makes 2048 floats.
    wanted.callback = [](void* exchange, Uint8* bytes, int size) {
        (*static_cast<Exchange*>(exchange))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // Allowing no changes makes SDL convert to the wanted format and rate, so the callback can
    // rely on both. A null name means the default speaker.
    device->id_ = sdl.OpenAudioDevice(microphone, microphone != nullptr, &wanted, nullptr, 0);
    if (device->id_ == 0) {
        Log::Warning("cannot open the {}: {}", microphone ? "microphone" : "speaker", sdl.GetError());
        return nullptr;
    }
    // SDL opens a device paused; no samples flow until this call.
    sdl.PauseAudioDevice(device->id_, SDL_FALSE);
    return device;
}

SoundDevice::~SoundDevice() {
    const SdlAudio& sdl = SdlAudio::Get();
    // Closing comes before exchange_ is destroyed, so the callback cannot run on a function that
    // is gone.
    if (id_ != 0) sdl.CloseAudioDevice(id_);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace zorb
