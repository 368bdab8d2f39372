/*
 * Web requests are sent from Lua and their download and upload handlers checked, against local
 * files or a small echo server on loopback. A script starts the requests and keeps them in
 * globals; the test then steps frames until their isDone flags are set, and only after that reads
 * results, handler texts and files on disk. The server runs on its own thread and shares just a
 * stop flag, its socket and its port with the test. Some requests are meant to fail, and these too
 * must reach isDone.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "binding/BindingTest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/File.h"
#include "engine/net/HttpTransfer.h"

namespace zorb {
namespace {

/// Answers each request on loopback with what it was sent: "method|content type|body".
class EchoServer {
public:
    // The address leaves the port at 0, so the system picks a free one; getsockname then tells
    // which, for Url to use. The thread starts last, once the socket is listening and the port is
    // known.
    EchoServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 4) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback port";
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // socket closed. Closing it earlier would leave Serve polling a descriptor that is gone or
    // already reused.
    ~EchoServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/echo", port_); }

private:
    // Connections are answered one after another on this thread, so two requests sent together
    // simply queue in the listen backlog.
    void Serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            // The wait ends after 20 milliseconds even when nobody connects, so that the loop
            // looks at the stop flag again and the destructor's join returns soon.
            if (poll(&ready, 1, 20) <= 0) continue;
            const int peer = accept(listener_, nullptr, nullptr);
            if (peer >= 0) Answer(peer);
        }
    }

    // Finds the name as spelled, followed by a colon and a space, and returns the rest of that
    // line, or an empty text if it is absent. The last header has no line end after it, since the
    // head is cut before the blank line; the count then becomes very large and substr stops at the
    // end of the text.
    static std::string Header(const std::string& head, std::string_view name) {
        const size_t at = head.find(std::string(name) + ": ");
        if (at == std::string::npos) return "";
        const size_t start = at + name.size() + 2;
        return head.substr(start, head.find("\r\n", start) - start);
    }

    // Reads until the whole request is in, since head and body may arrive in several pieces, then
    // replies and closes the connection.
    static void Answer(int peer) {
        std::string request;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        size_t wanted = 0;
        while (true) {
            if (headEnd == std::string::npos && (headEnd = request.find("\r\n\r\n")) != std::string::npos) {
                const std::string length = Header(request.substr(0, headEnd), "Content-Length");
                // The full size is the head, the four bytes of the blank line and the announced
                // body. A head of 100 bytes with a Content-Length of 10 makes 114. Without that
                // header the request ends at the blank line.
                wanted = headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
            }
            if (headEnd != std::string::npos && request.size() >= wanted) break;
            const ssize_t got = recv(peer, buffer, sizeof(buffer), 0);
            // 0 means that the client closed and a negative value that reading failed; either way
            // the reply is made from what has arrived.
            if (got <= 0) break;
            request.append(buffer, static_cast<size_t>(got));
        }
        // If the blank line never came, headEnd is npos and the smaller value takes everything
        // received as the head.
        const std::string head = request.substr(0, std::min(headEnd, request.size()));
        const std::string body =
            fmt::format("{}|{}|{}", head.substr(0, head.find(' ')), Header(head, "Content-Type"),
                        headEnd == std::string::npos ? "" : request.substr(headEnd + 4));
        const std::string reply = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
        // MSG_NOSIGNAL turns a client that has already left into an error result; otherwise the
        // signal could end the test process.
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(peer);
    }

    int listener_ = -1;
    int port_ = 0;
    // Written by the destructor on the test's thread and read by Serve on its own, hence atomic.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

/// Requests to local files: the transfer runs as it does for a server, off the main thread.
class NetworkingScriptTest : public BindingTest {
protected:
    NetworkingScriptTest() { SetGlobal("root", "file://" + data.Root()); }

    // Transfers finish on another thread, so each round checks the condition, waits for network
    // activity and steps a frame to let the result reach the scripts. The limit of 500 frames
    // turns a request that never finishes into a false result instead of a hang.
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
    // The requests are globals on purpose: they have to outlive this chunk so that the waiting
    // condition and the checks can reach them.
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

        -- A file that cannot be written stops the transfer.
        unwritable = N.WebRequest.New(root .. "/page.txt")
        unwritable.downloadHandler = N.FileDownloadHandler.New(string.sub(root, 8) .. "/no/such/folder/x.txt")
        unwritable:SendWebRequest()
    )lua"));
    ASSERT_TRUE(
        StepUntilLua("text.isDone and file.isDone and bundle.isDone and sound.isDone and missing.isDone and "
                     "unwritable.isDone"));
    // Transport and content fail separately. The text that is no sound still counts as a success,
    // with the reason on its handler, but a file that cannot be written makes the request itself a
    // DataProcessingError, and the message names that file.
    EXPECT_TRUE(Runs(R"lua(
        local N = Engine.Networking
        assert(text.result == N.WebRequestResult.Success and text.downloadHandler.text == "hello")
        assert(text.downloadProgress == 1)
        assert(N.BundleWebRequest.GetContent(bundle):LoadAsset("readme").text == "inside")
        assert(not pcall(N.BundleWebRequest.GetContent, text), "a plain request holds no bundle")
        -- The body is no WAV file: the request succeeds, and the handler says why it has no clip.
        assert(sound.downloadHandler.audioClip == nil and sound.downloadHandler.error ~= "")
        assert(missing.result ~= N.WebRequestResult.Success)
        assert(unwritable.result == N.WebRequestResult.DataProcessingError)
        assert(unwritable.downloadHandler.error:find("x.txt"), unwritable.downloadHandler.error)
    )lua"));
    EXPECT_EQ(File::ReadAllText(data / "copy.txt"), "hello");
    // A failed download must not leave an empty or partial file behind.
    EXPECT_FALSE(File::Exists(data / "none.txt"));
}

TEST_F(NetworkingScriptTest, UploadHandlersCarryTheirBodyAndType) {
    const EchoServer server;
    SetGlobal("url", server.Url());
    ASSERT_TRUE(Runs(R"lua(
        local N = Engine.Networking
        put = N.WebRequest.Put(url, "saved game")
        typed = N.WebRequest.New(url, "POST")
        typed:SetRequestHeader("Content-Type", "text/plain")
        typed.uploadHandler = N.RawUploadHandler.New("{}")
        typed.uploadHandler.contentType = "application/json"
        typed.downloadHandler = N.BufferDownloadHandler.New()
        put:SendWebRequest()
        typed:SendWebRequest()
    )lua"));
    ASSERT_TRUE(StepUntilLua("put.isDone and typed.isDone"));
    // Put was given only a body, so the type is the default for raw bytes.
    EXPECT_EQ(Eval<std::string>("put.downloadHandler.text"), "PUT|application/octet-stream|saved game");
    // The handler's type stands in for the one the request had set.
    EXPECT_EQ(Eval<std::string>("typed.downloadHandler.text"), "POST|application/json|{}");

    // None of these checks needs an answer from the address. The upload handler stays usable after
    // its first request is disposed and goes on to a second one. A line break in its type would
    // begin another header line; assigning it raises nothing, but sending does.
    EXPECT_TRUE(Runs(R"lua(
        local N = Engine.Networking
        local upload = N.RawUploadHandler.New("\1\2\3")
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
