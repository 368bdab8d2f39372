#include "binding/BindingTest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/File.h"
#include "engine/net/HttpTransfer.h"

namespace zorb {
namespace {

/// Requests to local files: the transfer runs as it does for a server, off the main thread.
class NetworkingScriptTest : public BindingTest {
protected:
    NetworkingScriptTest() { SetGlobal("root", "file://" + data.Root()); }

    bool StepUntilLua(const std::string& condition) {
        for (int frame = 0; frame < 500; ++frame) {
            if (Eval<bool>(condition)) return true;
            Network::WaitForActivity(20);
            Step();
        }
        return false;
    }
};

TEST_F(NetworkingScriptTest, HandlersKeepWriteOrOpenWhatArrives) {
    data.Write("page.txt", "hello");
    // The body replaces the file only once it has arrived whole.
    data.Write("copy.txt", "before");
    data.Write("bundle/readme.txt", "inside");
    AssetBundle::Pack(data / "bundle", data / "b.zip");
    ASSERT_TRUE(Runs(R"lua(
        local N = Engine.Networking
        text = N.WebRequest.Get(root .. "/page.txt")
        text:SendWebRequest()

        file = N.WebRequest.New(root .. "/page.txt")
        file.downloadHandler = N.FileDownloadHandler.New(string.sub(root, 8) .. "/copy.txt")
        file:SendWebRequest()

        bundle = N.BundleWebRequest.GetAssetBundle(root .. "/b.zip")
        bundle:SendWebRequest()

        sound = N.WebRequest.New(root .. "/page.txt")
        sound.downloadHandler = N.AudioClipDownloadHandler.New("voice")
        sound:SendWebRequest()

        missing = N.WebRequest.New(root .. "/none.txt")
        missing.downloadHandler = N.FileDownloadHandler.New(string.sub(root, 8) .. "/none.txt")
        missing:SendWebRequest()
    )lua"));
    ASSERT_TRUE(
        StepUntilLua("text.isDone and file.isDone and bundle.isDone and sound.isDone and missing.isDone"));
    EXPECT_TRUE(Runs(R"lua(
        local N = Engine.Networking
        assert(text.result == N.WebRequestResult.Success and text.downloadHandler.text == "hello")
        assert(text.downloadProgress == 1)
        assert(N.BundleWebRequest.GetContent(bundle):LoadAsset("readme").text == "inside")
        assert(not pcall(N.BundleWebRequest.GetContent, text), "a plain request holds no bundle")
        -- The body is no WAV file: the request succeeds, and the handler says why it has no clip.
        assert(sound.downloadHandler.audioClip == nil and sound.downloadHandler.error ~= "")
        assert(missing.result ~= N.WebRequestResult.Success)
    )lua"));
    EXPECT_EQ(File::ReadAllText(data / "copy.txt"), "hello");
    EXPECT_FALSE(File::Exists(data / "none.txt"));
}

TEST_F(NetworkingScriptTest, UploadHandlersCarryTheirBodyAndType) {
    EXPECT_TRUE(Runs(R"lua(
        local N = Engine.Networking
        local upload = N.RawUploadHandler.New("\1\2\3")
        upload.contentType = "application/octet-stream"
        local request = N.WebRequest.New("http://127.0.0.1:1/", "PUT")
        request.uploadHandler = upload
        assert(#request.uploadHandler.data == 3 and request.uploadHandler.contentType == "application/octet-stream")
        request:SendWebRequest()
        -- Once sent, the request takes no further headers.
        assert(not pcall(request.SetRequestHeader, request, "X-Late", "1"))
        request:Dispose()
        assert(not pcall(request.SendWebRequest, request), "a disposed request cannot be sent")
        upload.contentType = "text/plain\r\nX-Injected: 1"
        local second = N.WebRequest.New("http://127.0.0.1:1/", "PUT")
        second.uploadHandler = upload
        local ok, message = pcall(second.SendWebRequest, second)
        assert(not ok and message:find("not a request header"), message)
    )lua"));
}

}  // namespace
}  // namespace zorb
