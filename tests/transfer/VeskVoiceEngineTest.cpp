/*
 * Takes the voice engine through recording, saving, uploading, downloading and playback, all
 * called from Lua. A fake microphone feeds a sine wave, and the two server paths point at a local
 * peer: uploads are echoed, so that the request can be read back, and downloads are 100 fixed
 * bytes. Each completion callback appends its name, code and text to results, and the tests step
 * frames until an entry appears. The settings file has to be written before the first GetInstance,
 * because the key and paths are checked right after it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "core/common/CommonTools.h"
#include "engine/audio/Microphone.h"
#include "engine/base/File.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

class VeskVoiceEngineTest : public TransferTest {
public:
    MisbehavingPeer server;
    int silentReads = 0;  ///< Reads of the microphone that find nothing yet.

    VeskVoiceEngineTest() {
        game.Write("gamesetting.json", R"({"authKey": "s3tt1ngk3y0f16ch", "voiceServer": "voice.test"})");
        // The callback returns how many samples it wrote, and 0 means that none are ready yet.
        Microphone::AddDevice("test microphone", [this](std::span<float> buffer) -> size_t {
            if (silentReads > 0) {
                --silentReads;
                return 0;
            }
            // The counter runs on from one read to the next, so the wave has no break where two
            // buffers meet.
            for (float& sample : buffer) sample = 0.5f * std::sin(0.05f * static_cast<float>(fed_++));
            return buffer.size();
        });
        SetGlobal("root", data.Root());
        SetGlobal("echo", server.Url("echo"));
        SetGlobal("data", server.Url("data/100"));
        // The key from the settings is checked and then replaced by another one, so a test can
        // tell which of the two the engine uses.
        EXPECT_TRUE(Runs(R"(
            results = {}
            voice = VeskVoiceEngine.GetInstance()
            assert(voice.authKey == "s3lt9cvv8r4p49sx", voice.authKey)
            assert(voice.serverGetPath == "http://voice.test:2075/index.php?c=game&a=getVoice", voice.serverGetPath)
            assert(voice.serverPostPath == "http://voice.test:2075/index.php?c=game&a=voice")
            voice.authKey = "k3n4fxe7p3cl6no7"
            voice.serverPostPath = echo
            voice.serverGetPath = data
            local function Keep(name) return function(code, text) results[#results + 1] = {name, code, text} end end
            voice.OnUploadReccordFileComplete = Keep("up")
            voice.OnDownloadRecordFileComplete = Keep("down")
            voice.OnPlayRecordFileComplete = Keep("play")
        )"));
    }

protected:
    size_t fed_ = 0;
};

TEST_F(VeskVoiceEngineTest, ARecordingIsStoredAsWavAndZlibAndUploadedSigned) {
    ASSERT_TRUE(Runs("voice:StartRecording()"));
    Step(30);
    ASSERT_TRUE(Runs("voice:StopRecording(root .. '/a.wav.d/m1.wav')"));
    // 44 bytes are the WAV header. The other 882000 are 10 seconds of 88200 bytes, as 44100 mono
    // samples of 2 bytes give, however few frames the recording lasted.
    EXPECT_EQ(File::Size(data / "a.wav.d/m1.wav"), 882'044);  // the whole buffer of 10 seconds
    // The folder's name holds .wav too, so replacing the first match in the path would point into
    // another folder.
    ASSERT_TRUE(File::Exists(data / "a.wav.d/m1.zip"));       // only the file name's extension changes

    ASSERT_TRUE(Runs("voice:UploadRecordedFile(root .. '/a.wav.d/m1.wav', 10, 'v42')"));
    ASSERT_TRUE(StepUntilLua("#results == 1"));
    // The peer answers with the request it got, so the text of the result is the form as it was
    // sent.
    const std::string body = Eval<std::string>("results[1][3]");
    EXPECT_EQ(Eval<int>("results[1][2]"), 0);
    EXPECT_THAT(body,
                testing::HasSubstr("name=\"voiceId\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nv42"));
    // The digest is taken over the key followed by the voice id, with the key set from Lua after
    // start-up.
    EXPECT_THAT(body, testing::HasSubstr(CommonTools::GetMd5("k3n4fxe7p3cl6no7v42")));
    EXPECT_THAT(body,
                testing::HasSubstr("filename=\"content.dat\"\r\nContent-Type: application/octet-stream"));
    EXPECT_EQ(log.Count("k3n4fxe7p3cl6no7"), 0);
    EXPECT_EQ(log.Count("s3lt9cvv8r4p49sx"), 0);  // nor the one from the settings
}

TEST_F(VeskVoiceEngineTest, StartRecordingReturnsOnceTheFirstSampleIsIn) {
    silentReads = 5;
    ASSERT_TRUE(Runs("voice:StartRecording()"));
    // No frame was stepped since the call, so StartRecording itself used up the 5 empty reads and
    // waited for a sample.
    EXPECT_EQ(silentReads, 0);
    EXPECT_GT(fed_, 0u);
    EXPECT_EQ(log.Count("StartRecording"), 1);

    // A microphone that stays silent holds the call no longer than the bound, and recording goes on.
    silentReads = std::numeric_limits<int>::max();
    // The count is too large to run out, so only the time limit of the wait can end this call.
    ASSERT_TRUE(Runs("voice:StartRecording()"));
    EXPECT_EQ(log.TakeErrors("gave no sample"), 1);
    EXPECT_EQ(log.Count("StartRecording"), 2);
    silentReads = 0;
    Step(2);
    ASSERT_TRUE(Runs("voice.needCompress = false; voice:StopRecording(root .. '/late.wav')"));
    EXPECT_EQ(File::Size(data / "late.wav"), 882'044);
}

TEST_F(VeskVoiceEngineTest, ARecordingWhoseBufferFilledIsStillSaved) {
    ASSERT_TRUE(Runs("voice.needCompress = false; voice:StartRecording()"));
    // 11 seconds go past the 10 that the buffer holds, so the recording has ended by itself before
    // StopRecording is called.
    StepFor(11);
    ASSERT_TRUE(Runs("voice:StopRecording(root .. '/full.wav')"));
    EXPECT_EQ(File::Size(data / "full.wav"), 882'044);
}

TEST_F(VeskVoiceEngineTest, DownloadsAreStoredOnceAndSigned) {
    // The id holds a space, which cannot stand unescaped in a URL.
    ASSERT_TRUE(Runs("voice:DownloadRecordedFile(root .. '/in/m2.wav', 10, 'v 7')"));
    ASSERT_TRUE(StepUntilLua("#results == 1"));
    EXPECT_EQ(Eval<std::string>("results[1][1] .. results[1][2] .. results[1][3]"), "down0下载成功！");
    // The bytes are stored as they came, under the packed file's name, though the path asked for
    // ends in .wav.
    EXPECT_EQ(File::Size(data / "in/m2.zip"), 100);
    ASSERT_TRUE(Runs("voice:DownloadRecordedFile(root .. '/in/m2.wav', 10, 'v 7')"));
    // This result is there without stepping a frame, so it came from the stored file and not from
    // the server.
    EXPECT_EQ(Eval<std::string>("results[2][3]"), "本地已经缓存");

    // A plain file stands where the folder would have to be, so the answer cannot be stored and
    // the result carries code 1.
    data.Write("blocker", "x");
    ASSERT_TRUE(Runs("voice:DownloadRecordedFile(root .. '/blocker/m3.wav', 10, 'v8')"));
    ASSERT_TRUE(StepUntilLua("#results == 3"));
    EXPECT_EQ(Eval<int>("results[3][2]"), 1);
}

TEST_F(VeskVoiceEngineTest, PlaybackEndsAfterTheClipUnlessStopped) {
    ASSERT_TRUE(Runs("voice:StartRecording()"));
    Step(3);
    ASSERT_TRUE(Runs("voice:StopRecording(root .. '/p.wav'); voice:PlayRecordedFile(root .. '/p.wav')"));
    // The clip lasts the full 10 seconds although only 3 frames were recorded: nothing at 9.5
    // seconds, the callback by 10.5.
    StepFor(9.5f);
    EXPECT_EQ(Eval<int>("#results"), 0);
    StepFor(1);
    EXPECT_EQ(Eval<std::string>("results[1][1] .. results[1][2]"), "play0");

    ASSERT_TRUE(Runs("voice:PlayRecordedFile(root .. '/p.wav'); voice:StopPlayFile()"));
    // This is longer than the clip, so a callback that survived the stop would have come by now.
    StepFor(11);
    EXPECT_EQ(Eval<int>("#results"), 1);
    // With no WAV there, the error names the packed file, which is looked for next.
    EXPECT_TRUE(Raises("voice:PlayRecordedFile(root .. '/none.wav')", "none.zip"));
    EXPECT_TRUE(Raises("voice:StartRecording(); voice:StopRecording(root .. '/noextension')", "extension"));
    // The WAV is written before the packed file's name is worked out, so it stays although the
    // call raised an error.
    EXPECT_TRUE(File::Exists(data / "noextension"));
    EXPECT_NEAR(Eval<double>("voice:GetSpeakerLevel()"), 0.1, 1e-6);
}

TEST_F(VeskVoiceEngineTest, AScriptRestartInTheMiddleOfAnUploadCallsNobody) {
    ASSERT_TRUE(Runs("voice:StartRecording()"));
    Step(3);
    ASSERT_TRUE(Runs("voice:StopRecording(root .. '/r.wav'); voice:UploadRecordedFile('', 10, 'v1')"));
    // No frame has passed since the upload began, so its answer can only arrive after this state
    // is closed. The frames below give it time to.
    state->Close();
    state = New<State>();
    StepWithNetwork([] { return false; }, 20);
}

}  // namespace
}  // namespace zorb
