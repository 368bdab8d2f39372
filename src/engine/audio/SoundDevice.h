#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zorb {

/// An open speaker or microphone of the system. A headless run has neither.
class SoundDevice {
public:
    /// Fills or takes a stretch of samples, on the device's own thread.
    using Exchange = std::function<void(std::span<float>)>;

    static std::vector<std::string> MicrophoneNames();

    // These log why and give null when the device cannot be opened.
    static std::unique_ptr<SoundDevice> OpenStereoSpeaker(int frequency, Exchange fill);
    static std::unique_ptr<SoundDevice> OpenMonoMicrophone(const std::string& name, int frequency,
                                                           Exchange take);

    SoundDevice(const SoundDevice&) = delete;

    /// Waits for the device's thread.
    ~SoundDevice();

private:
    explicit SoundDevice(Exchange exchange) : exchange_(std::move(exchange)) {}

    static std::unique_ptr<SoundDevice> Open(const char* microphone, int frequency, Exchange exchange);

    Exchange exchange_;
    uint32_t id_ = 0;
};

}  // namespace zorb
