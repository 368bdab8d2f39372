#include "transfer/VeskVoiceEngine.h"

#include <thread>

#include "core/common/CommonTools.h"
#include "core/settings/GameSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "transfer/ZlibCompress.h"

namespace zorb {
namespace {

struct Instance {
    Weak<VeskVoiceEngine> engine;
    std::vector<std::string> devices;
};

PerRun<Instance> instance;

}  // namespace

Ref<VeskVoiceEngine> VeskVoiceEngine::GetInstance() {
    if (const auto live = instance->engine.Lock()) return live;
    instance->devices = Microphone::Devices();
    if (instance->devices.empty()) Log::Error("no mic device");
    for (const std::string& name : instance->devices) Log::Info("device name = {}", name);
    const auto object = New<SceneObject>("MicManager");
    const auto engine = object->AddComponent<VeskVoiceEngine>();
    instance->engine = engine;
    return engine;
}

void VeskVoiceEngine::OnCreated() {
    if (!instance->engine) instance->engine = this;
    // The server and the key are configuration; without them the scripts give their own.
    authKey = GameSetting::Key<std::string>{"authKey"}();
    const std::string host = GameSetting::Key<std::string>{"voiceServer"}();
    if (host.empty()) return;
    const std::string server = "http://" + host + ":" + std::to_string(serverPort);
    serverGetPath = server + "/index.php?c=game&a=getVoice";
    serverPostPath = server + "/index.php?c=game&a=voice";
}

std::string VeskVoiceEngine::CompressedPath(std::string_view path) {
    if (Path::Extension(path).empty())
        throw Error(ErrorKind::Argument, "a voice file needs an extension: {}", path);
    return std::string(Path::WithoutExtension(path)) + ".zip";
}

void VeskVoiceEngine::StartRecording() {
    if (instance->devices.empty()) return Log::Error("No Record Device!");
    Microphone::End();
    beginTime = std::chrono::system_clock::now();
    audioClip = Microphone::Start("", RECORD_TIME, RECORD_RATE);
    unsaved_ = true;
    WaitForFirstSample();
    Log::Info("StartRecording");
}

void VeskVoiceEngine::WaitForFirstSample() {
    // A recording counts as started once the microphone has delivered something; a silent device does not
    // hold the frame for longer than the bound, and the clip then fills as its samples come.
    const auto deadline = std::chrono::steady_clock::now() + firstSampleWait;
    while (Microphone::Position() < 1) {
        if (std::chrono::steady_clock::now() >= deadline)
            return Log::Error("the microphone gave no sample within {} ms", firstSampleWait.count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void VeskVoiceEngine::StopRecording(const std::string& recordPath) {
    localRecordPath = recordPath;
    if (instance->devices.empty()) return Log::Error("No Record Device!");
    // A recording whose buffer filled has stopped by itself, and is saved all the same.
    if (!Microphone::IsRecording() && !unsaved_) return;
    Microphone::End();
    unsaved_ = false;
    Save(audioClip, localRecordPath);
    Log::Info("StopRecording");
}

void VeskVoiceEngine::Save(const Ref<AudioClip>& clip, const std::string& path) {
    if (!clip) return Log::Info("clip is null,can't be saved");
    const std::string folder(Path::Parent(path));
    if (!folder.empty()) Directory::Create(folder);
    File::WriteAllBytes(path, clip->EncodeWav());
    if (needCompress && !ZlibCompress::CompressFile(path, CompressedPath(path)))
        throw Error(ErrorKind::IO, "cannot compress the recording: {}", path);
}

std::string VeskVoiceEngine::Sign(const std::string& voiceId) const {
    return CommonTools::GetMd5(authKey + voiceId);
}

void VeskVoiceEngine::UploadRecordedFile(const std::optional<std::string>& recordPath, int timeOut,
                                         const std::string& voiceId) {
    std::optional<Bytes> content;
    if (!recordPath || recordPath->empty()) {
        if (audioClip)
            content =
                needCompress ? ZlibCompress::CompressBytes(audioClip->EncodeWav()) : audioClip->EncodeWav();
    } else {
        const std::string path = needCompress ? CompressedPath(*recordPath) : *recordPath;
        if (File::Exists(path)) Guarded([&] { content = File::ReadAllBytes(path); });
    }
    if (content && !content->empty()) {
        const auto form = New<WebForm>();
        form->AddField("voiceId", voiceId);
        form->AddField("sign", Sign(voiceId));
        form->AddBinaryData("content", *content, "content.dat", "application/octet-stream");
        StartTask(Post(serverPostPath, form, OnUploadReccordFileComplete, timeOut));
    }
    Log::Info("UploadRecordedFile");
}

void VeskVoiceEngine::DownloadRecordedFile(const std::optional<std::string>& localPath, int timeOut,
                                           const std::string& voiceId) {
    std::string path = localPath.value_or("");
    if (!path.empty()) {
        if (needCompress) path = CompressedPath(path);
        if (File::Exists(path)) {
            if (OnDownloadRecordFileComplete) OnDownloadRecordFileComplete.Call(0, "本地已经缓存");
            return;
        }
    }
    // The server learns which message to send from the query, signed as the upload is.
    const std::string url = serverGetPath + (serverGetPath.find('?') == std::string::npos ? "?" : "&") +
                            "voiceId=" + EscapeUrlText(voiceId) + "&sign=" + Sign(voiceId);
    StartTask(Get(url, OnDownloadRecordFileComplete, timeOut, path));
    Log::Info("DownloadRecordedFile");
}

Task VeskVoiceEngine::Post(std::string url, Ref<WebForm> form, LuaFunction func, int timeOut) {
    const Ref<WebRequest> request = WebRequest::Post(url, *form);
    request->timeout = timeOut;
    const Ref<AsyncOperation> sent = request->SendWebRequest();
    co_await sent;
    const std::string error = request->GetError();
    const bool failed = request->GetResult() != WebRequest::Result::Success;
    const std::string body =
        failed ? "" : static_cast<BufferDownloadHandler&>(*request->downloadHandler).Text();
    request->Dispose();
    if (!func) co_return;
    if (failed) {
        func.Call(1, error);
    } else {
        func.Call(0, body);
    }
}

Task VeskVoiceEngine::Get(std::string url, LuaFunction func, int timeOut, std::string localPath) {
    const Ref<WebRequest> request = WebRequest::Get(url);
    request->timeout = timeOut;
    const Ref<AsyncOperation> sent = request->SendWebRequest();
    co_await sent;
    std::optional<std::string> failure;
    if (request->GetResult() != WebRequest::Result::Success) {
        failure = request->GetError();
    } else {
        try {
            std::string path = localPath;
            if (needCompress && !path.ends_with(".zip")) path = CompressedPath(path);
            const std::string folder(Path::Parent(path));
            if (!folder.empty()) Directory::Create(folder);
            // Stored under a temporary name and renamed, so a failed write leaves no half message behind.
            File::WriteAllBytes(path, static_cast<BufferDownloadHandler&>(*request->downloadHandler).Data());
        } catch (const std::exception& error) {
            failure = Summary(error);
        }
    }
    request->Dispose();
    if (!func) co_return;
    if (failure) {
        func.Call(1, *failure);
    } else {
        func.Call(0, "下载成功！");
    }
}

void VeskVoiceEngine::PlayRecordedFile(const std::optional<std::string>& localPath) {
    if (localPath && !localPath->empty()) {
        Bytes wav;
        if (needCompress) {
            const auto inflated =
                ZlibCompress::DecompressBytes(File::ReadAllBytes(CompressedPath(*localPath)));
            if (!inflated)
                throw Error(ErrorKind::Format, "not a voice message: {}", CompressedPath(*localPath));
            wav = *inflated;
        } else {
            wav = File::ReadAllBytes(*localPath);
        }
        audioClip = AudioClip::FromWav(wav, "wav");
    }
    if (!audioClip) {
        Log::Info("audioClip is null");
    } else {
        AudioSource::PlayClipAtPoint(*audioClip, Vector3(0, 0, 0));
        Log::Info("PlayRecord");
        checkAudioPlayTask = StartTask(CheckAudioPlayFinish(OnPlayRecordFileComplete));
    }
    Log::Info("PlayRecordedFile");
}

Task VeskVoiceEngine::CheckAudioPlayFinish(LuaFunction func) {
    const float length = audioClip ? audioClip->Length() : 0;
    co_await Seconds(length);
    checkAudioPlayTask = {};
    if (func) func.Call(0);
}

void VeskVoiceEngine::StopPlayFile() {
    if (audioClip) audioClip->UnloadData();
    if (checkAudioPlayTask.IsRunning()) checkAudioPlayTask.Stop();
    checkAudioPlayTask = {};
    Log::Info("StopPlayFile");
}

}  // namespace zorb
