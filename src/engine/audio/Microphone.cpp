/*
 * Records by pulling samples from a feed, which is either a function given to AddDevice or a
 * system microphone whose thread queues what it hears under a mutex. The recorder moves samples
 * into the clip in the audio phase, and also when End, IsRecording or Position is called, so their
 * answers are current. Feed and clip are set together by Start and dropped together by Close,
 * while the position outlives the recording.
 */
#include "engine/audio/Microphone.h"

#include <mutex>

#include "engine/audio/SoundDevice.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"

namespace zorb::Microphone {
namespace {

/// A microphone of the system. Keeps what its thread hears until the main thread asks for it.
class SystemMicrophone {
public:
    SystemMicrophone(const std::string& name, int frequency) {
        device_ = SoundDevice::OpenMonoMicrophone(name, frequency, [this](std::span<float> samples) {
            const std::scoped_lock lock(mutex_);
            heard_.insert(heard_.end(), samples.begin(), samples.end());
        });
        if (!device_) throw Error(ErrorKind::IO, "cannot record from the microphone \"{}\"", name);
    }

    size_t Take(std::span<float> buffer) {
        const std::scoped_lock lock(mutex_);
        const size_t count = std::min(buffer.size(), heard_.size());
        std::copy_n(heard_.begin(), count, buffer.begin());
        heard_.erase(heard_.begin(), heard_.begin() + count);
        return count;
    }

private:
    std::mutex mutex_;
    std::vector<float> heard_;
    // Declared last so that it is destroyed first: its destructor waits for the device's thread,
    // which uses the queue and the mutex above.
    std::unique_ptr<SoundDevice> device_;
};

struct Recorder {
    std::vector<std::pair<std::string, Feed>> addedDevices;
    Feed feed;  ///< Set while it records.
    Ref<AudioClip> clip;
    int position = 0;

    Recorder() {
        Engine::Schedule(FramePhase::Audio, [this] { Collect(); });
    }

    Feed Open(const std::string& name, int frequency) const {
        for (const auto& [addedName, addedFeed] : addedDevices) {
            // The first match wins, so an added device hides a system microphone of the same name.
            if (addedName == name) return addedFeed;
        }
        // The feed owns the microphone through the shared pointer, so dropping its last copy
        // closes the device. The pointer also makes the feed copyable, as std::function demands.
        return std::bind_front(&SystemMicrophone::Take, std::make_shared<SystemMicrophone>(name, frequency));
    }

    void Collect() {
        while (feed && clip && position < clip->Frames()) {
            float buffer[4096];
            const size_t room = std::min<size_t>(std::size(buffer), clip->Frames() - position);
            const size_t count = feed({buffer, room});
            clip->SetData({buffer, count}, position);
            position += static_cast<int>(count);
            // Fewer samples than asked for means that the feed is empty for now, so the recording
            // stays open. With 5000 frames left, the passes ask for 4096 and then 904; if both are
            // met, the clip is full and Close follows.
            if (count < room) return;
        }
        Close();
    }

    void Close() {
        feed = nullptr;
        clip = nullptr;
    }
};

PerRun<Recorder> recorder;

}  // namespace

std::vector<std::string> Devices() {
    std::vector<std::string> names;
    for (const auto& [name, feed] : recorder->addedDevices) names.push_back(name);
    std::ranges::move(SoundDevice::MicrophoneNames(), std::back_inserter(names));
    return names;
}

Ref<AudioClip> Start(const std::string& device, int seconds, int frequency) {
    End();
    const std::vector<std::string> devices = Devices();
    if (devices.empty()) throw Error(ErrorKind::IO, "there is no microphone");
    // Widened before multiplying, so that a huge length reaches the range check in Sound instead
    // of overflowing. If this or the opening below throws, feed and clip are still null from End.
    const auto clip = New<AudioClip>(Sound(int64_t{seconds} * frequency, 1, frequency), "Microphone");
    recorder->feed = recorder->Open(device.empty() ? devices.front() : device, frequency);
    recorder->clip = clip;
    recorder->position = 0;
    return clip;
}

void End() {
    recorder->Collect();
    recorder->Close();
}

bool IsRecording() {
    recorder->Collect();
    return recorder->feed != nullptr;
}

int Position() {
    recorder->Collect();
    return recorder->position;
}

void AddDevice(std::string name, Feed feed) {
    recorder->addedDevices.emplace_back(std::move(name), std::move(feed));
}

}  // namespace zorb::Microphone
