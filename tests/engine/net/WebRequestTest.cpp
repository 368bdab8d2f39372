/*
 * Checks web forms, request headers, status names and whole requests without an outside server: a
 * local file serves for a request that succeeds, a closed port of this machine for one that fails.
 * SendWebRequest only starts a request, so the tests alternate between waiting for network
 * activity and stepping until IsDone. Results, error texts and the download handler's content are
 * read after that loop.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Type.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

using WebRequestTest = EngineTest;

TEST_F(WebRequestTest, FormsEncodeTextsAndFiles) {
    WebForm texts;
    texts.AddField("a b", "x&y=ü");
    EXPECT_EQ(texts.ContentType(), "application/x-www-form-urlencoded");
    // The text is encoded by its UTF-8 bytes, so ü becomes two escapes, C3 and BC, and a space
    // becomes %20 rather than a plus sign.
    EXPECT_EQ(AsText(texts.Data()), "a%20b=x%26y%3D%C3%BC");

    WebForm files;
    files.AddField("id", "7");
    // The content starts with a line break and two dashes, as a boundary line does, and must still
    // arrive unchanged.
    files.AddBinaryData("content", AsBytes("\r\n--raw"));
    const std::string type = files.ContentType();
    ASSERT_THAT(type, testing::StartsWith("multipart/form-data; boundary="));
    const std::string boundary = type.substr(type.find('=') + 1);
    EXPECT_EQ(
        AsText(files.Data()),
        "--" + boundary +
            "\r\nContent-Disposition: form-data; name=\"id\"\r\nContent-Type: text/plain; "
            "charset=utf-8\r\n\r\n7\r\n--" +
            boundary +
            "\r\nContent-Disposition: form-data; name=\"content\"; filename=\"content.dat\"\r\nContent-Type: "
            "application/octet-stream\r\n\r\n\r\n--raw\r\n--" +
            boundary + "--\r\n");
    // A quote would end the name early and let the rest pass as a file name.
    EXPECT_TRUE(FailsWith([&] { files.AddField("x\"; filename=\"evil", "1"); }, "quote"));
}

TEST_F(WebRequestTest, HeadersWithLineBreaksAreRefused) {
    const auto request = WebRequest::Get("http://127.0.0.1:1/");
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"X-A", "1\r\nX-B: 2"}, {"X-A\n", "1"}, {"", "1"}, {"X:A", "1"}}) {
        EXPECT_TRUE(FailsWith([&] { request->SetRequestHeader(name, value); }, "not a request header"))
            << name;
    }
    request->SetRequestHeader("X-A", "fine");
}

TEST_F(WebRequestTest, ALocalFileLoadsAndAClosedPortFails) {
    const std::string path = data.Write("local.txt", "from disk");
    const auto local = WebRequest::Get("file://" + path);
    const auto closed = WebRequest::Get("http://127.0.0.1:1/");
    local->SendWebRequest();
    closed->SendWebRequest();
    // The limit of 500 rounds lets a request that never ends fail the checks below instead of
    // hanging the run.
    for (int frame = 0; frame < 500 && !(local->IsDone() && closed->IsDone()); ++frame) {
        Network::WaitForActivity(20);
        Step();
    }
    EXPECT_EQ(local->GetResult(), WebRequest::Result::Success);
    // The cast is unchecked and relies on Get having supplied a buffering handler.
    EXPECT_EQ(static_cast<BufferDownloadHandler&>(*local->downloadHandler).Text(), "from disk");
    EXPECT_EQ(closed->GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(closed->GetError().empty());
}

class ThrowingHandler : public DownloadHandler {
public:
    bool ReceiveData(ByteView) override { throw Error(ErrorKind::IO, "the handler broke"); }
};

TEST_F(WebRequestTest, AHandlerThatThrowsEndsItsRequest) {
    const auto request = New<WebRequest>("file://" + data.Write("some.txt", "text"), "GET");
    request->downloadHandler = New<ThrowingHandler>();
    request->SendWebRequest();
    for (int frame = 0; frame < 500 && !request->IsDone(); ++frame) {
        Network::WaitForActivity(20);
        Step();
    }
    EXPECT_EQ(request->GetResult(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(request->GetError(), "the handler broke");
    // The error is kept in the request and also logged, once.
    EXPECT_EQ(log.TakeErrors("the handler broke"), 1);
}

TEST_F(WebRequestTest, StatusNamesAreUpperCamelCase) {
    EXPECT_EQ(HttpStatusName(404), "NotFound");
    EXPECT_EQ(HttpStatusName(206), "PartialContent");
    // A code without a name gives its number as text.
    EXPECT_EQ(HttpStatusName(299), "299");
}

}  // namespace
}  // namespace zorb
