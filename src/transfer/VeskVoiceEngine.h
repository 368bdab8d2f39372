#pragma once

#include <chrono>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace zorb {

class WebForm;

/// Records short voice messages from the microphone into WAV files (and their zlib copies, ".zip"), uploads
/// them to the game's voice server as a form, downloads and plays them, and tells the scripts through three
/// script functions: 0 for success, 1 for failure. Lives on its own object, made on first use; its requests
/// are tasks of its own. The server and the signing key are settings that the scripts give.
class VeskVoiceEngine : public Component {
public:
    static constexpr int HEADER_SIZE = 44;
    static constexpr int RECORD_TIME = 10;  ///< Seconds of the recording buffer.
    static constexpr int serverPort =
        2075;  ///< Of the voice server, whose host is the setting "voiceServer".

    /// How long `StartRecording` waits for the microphone's first sample.
    static constexpr std::chrono::milliseconds firstSampleWait{500};

    static Ref<VeskVoiceEngine> GetInstance();

    Ref<AudioClip> audioClip;  ///< The last recording, or the last message loaded to play.
    std::chrono::system_clock::time_point beginTime;
    float sensitivity = 100;  ///< Kept for the scripts.
    float loudness = 0;       ///< Kept for the scripts.
    int RECORD_RATE = 44100;
    std::string authKey;         ///< Signs the requests; never logged. The setting "authKey".
    std::string serverGetPath;   ///< The download URL; empty without the setting "voiceServer".
    std::string serverPostPath;  ///< The upload URL; likewise.
    std::string localRecordPath;
    std::string localDownLoadPath;  ///< Kept for the scripts.
    bool needCompress = true;
    LuaFunction OnUploadReccordFileComplete;
    LuaFunction OnDownloadRecordFileComplete;
    LuaFunction OnPlayRecordFileComplete;

    void StartRecording();
    void StopRecording(const std::string& recordPath);
    void UploadRecordedFile(const std::optional<std::string>& recordPath, int timeOut,
                            const std::string& voiceId);
    void DownloadRecordedFile(const std::optional<std::string>& localPath, int timeOut,
                              const std::string& voiceId);
    void PlayRecordedFile(const std::optional<std::string>& localPath);
    void StopPlayFile();
    void SetSpeakerVolume(float /*volume*/) {}
    float GetSpeakerLevel() const { return 0.1f; }

    /// The path with its file name's extension replaced by ".zip"; throws for a name without one.
    static std::string CompressedPath(std::string_view path);

private:
    void OnCreated() override;

    /// The WAV file, and its compressed copy when asked for.
    void Save(const Ref<AudioClip>& clip, const std::string& path);
    void WaitForFirstSample();
    std::string Sign(const std::string& voiceId) const;

    Task Post(std::string url, Ref<WebForm> form, LuaFunction func, int timeOut);
    Task Get(std::string url, LuaFunction func, int timeOut, std::string localPath);
    Task CheckAudioPlayFinish(LuaFunction func);

    TaskHandle checkAudioPlayTask;
    bool unsaved_ = false;  ///< A recording was started that has not been saved yet.
};

}  // namespace zorb
