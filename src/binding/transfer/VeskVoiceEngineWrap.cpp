#include "binding/Wrappers.h"
#include "transfer/VeskVoiceEngine.h"

namespace zorb {

void VeskVoiceEngineWrap::Register(State& state) {
    using V = VeskVoiceEngine;
    state.Class<V, Component>("VeskVoiceEngine")
        .Method<&V::GetInstance>("GetInstance")
        .Method<&V::StartRecording>("StartRecording")
        .Method<&V::StopRecording>("StopRecording")
        .Describe({"recordPath"})
        .Method<&V::UploadRecordedFile>("UploadRecordedFile")
        .Describe({"recordPath", "timeOut", "voiceId"})
        .Method<&V::DownloadRecordedFile>("DownloadRecordedFile")
        .Describe({"localPath", "timeOut", "voiceId"})
        .Method<&V::PlayRecordedFile>("PlayRecordedFile")
        .Describe({"localPath"})
        .Method<&V::StopPlayFile>("StopPlayFile")
        .Method<&V::SetSpeakerVolume>("SetSpeakerVolume")
        .Describe({"volume"})
        .Method<&V::GetSpeakerLevel>("GetSpeakerLevel")
        .Variable<&V::sensitivity>("sensitivity")
        .Variable<&V::loudness>("loudness")
        .Variable<&V::RECORD_RATE>("RECORD_RATE")
        .Variable<&V::authKey>("authKey")
        .Variable<&V::serverGetPath>("serverGetPath")
        .Variable<&V::serverPostPath>("serverPostPath")
        .Variable<&V::localRecordPath>("localRecordPath")
        .Variable<&V::localDownLoadPath>("localDownLoadPath")
        .Variable<&V::needCompress>("needCompress")
        .Variable<&V::OnUploadReccordFileComplete>("OnUploadReccordFileComplete")
        .Variable<&V::OnDownloadRecordFileComplete>("OnDownloadRecordFileComplete")
        .Variable<&V::OnPlayRecordFileComplete>("OnPlayRecordFileComplete");
}

}  // namespace zorb
