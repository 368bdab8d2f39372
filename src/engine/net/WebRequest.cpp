/*
 * Carries HTTP responses from the network thread to download handlers on the main thread.
 * `SendWebRequest` makes a channel, starts a transfer whose callbacks fill that channel under its
 * mutex, and gives the request to the pump. Once a frame the pump calls `Deliver`, which empties
 * the channel into the handler within a budget shared by the running requests. `End` then settles
 * the result and finishes the operation. A full channel pauses the transfer until `Deliver` has
 * drained it far enough.
 */
#include "engine/net/WebRequest.h"

#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Type.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Engine.h"

namespace zorb {
namespace {

/// The network thread waits while a request has this much that its handler has not taken.
constexpr size_t pauseAt = 4 << 20;

}  // namespace

/// What the network thread hands to the main thread.
struct WebRequest::Channel {
    // A negative `contentLength` is not passed on to the handler.
    struct Head {
        int status;
        int64_t contentLength;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    // Guards the fields below: the transfer's callbacks fill them and `Deliver` takes them out.
    std::mutex mutex;
    std::optional<Head> head;
    std::deque<Bytes> blocks;
    // The sum of the sizes in `blocks`. Both change under the same lock, or the limit would be
    // judged by a wrong count.
    size_t queued = 0;
    // Set when a block was turned away, cleared when `Deliver` resumes the transfer.
    bool paused = false;
    // May be set while blocks still wait; it takes effect only when they are gone.
    std::optional<HttpTransferEnd> end;
};

/// Runs early in every frame and hands each running request what has arrived for it.
class WebRequestPump {
public:
    WebRequestPump() {
        Engine::Schedule(FramePhase::Network, [this] { Run(); });
    }

    // The reference held here keeps a request alive until it ends, even when its caller lets go of
    // it.
    void Add(Ref<WebRequest> request) { running_.push_back(std::move(request)); }

private:
    void Run() {
        // Budget and deadline count for the whole list, in its order: if the first request takes 3
        // MiB, 1 MiB is left for the others. A request reached after they are spent can still
        // receive its head, or end when no block waits.
        size_t budget = WebRequest::frameBudget;
        const auto deadline = std::chrono::steady_clock::now() + WebRequest::frameTimeBudget;
        // A handler may start or dispose requests, so the list is taken first.
        std::vector<Ref<WebRequest>> running = std::exchange(running_, {});
        for (size_t i = 0; i < running.size(); ++i) {
            WebRequest& request = *running[i];
            try {
                // An unfinished request goes back on the list. One that a handler started
                // meanwhile was added to `running_`, not to the list being walked, so its first
                // turn comes in the next frame.
                if (!request.Deliver(budget, deadline)) running_.push_back(running[i]);
            } catch (const std::exception& failure) {
                // A handler that throws ends its request, which would otherwise wait for ever.
                Log::Exception(failure);
                // The handler may have aborted the request before it threw. Then `transfer_` is
                // null already, and `End` leaves the first result as it is.
                if (request.transfer_) request.transfer_->Abort();
                request.End(WebRequest::Result::DataProcessingError, failure.what());
            }
        }
    }

    std::vector<Ref<WebRequest>> running_;
};

namespace {

PerRun<WebRequestPump> pump;

}  // namespace

Ref<WebRequest> WebRequest::Get(std::string url) {
    auto request = New<WebRequest>(std::move(url), "GET");
    request->downloadHandler = New<BufferDownloadHandler>();
    return request;
}

// Has no download handler: status and headers are kept by the request itself.
Ref<WebRequest> WebRequest::Head(std::string url) {
    return New<WebRequest>(std::move(url), "HEAD");
}

Ref<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = New<WebRequest>(std::move(url), "POST");
    request->uploadData = form.Data();
    // A multipart header must name the boundary that the body was built with, so body and type are
    // taken from the same form, which keeps its boundary once chosen.
    request->SetRequestHeader("Content-Type", form.ContentType());
    request->downloadHandler = New<BufferDownloadHandler>();
    return request;
}

WebRequest::WebRequest(std::string url, std::string method)
    : url(std::move(url)), method(std::move(method)) {}

// The transfer's callbacks share the channel and never refer to the request, so one that still
// runs during the abort touches nothing that is being destroyed.
WebRequest::~WebRequest() {
    if (transfer_) transfer_->Abort();
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) throw Error(ErrorKind::InvalidOperation, "the request has been sent: {}", url);
    // A line break would begin another header, and a colon would end the name early. In the value
    // a colon is ordinary text, as in a time or an address.
    if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos)
        throw Error(ErrorKind::Argument, "not a request header: {}", name);
    // Appends without looking for an earlier entry, so setting a name twice keeps both.
    requestHeaders_.emplace_back(name, value);
}

Ref<AsyncOperation> WebRequest::SendWebRequest() {
    if (disposed_) throw Error(ErrorKind::InvalidOperation, "the request has been disposed: {}", url);
    // The upload handler's type replaces one set by hand, in whatever case its name was written.
    // This must come before `sent_` is set, as `SetRequestHeader` throws from then on. A handler
    // without a type leaves the headers alone.
    if (!sent_ && uploadHandler && !uploadHandler->contentType.empty()) {
        std::erase_if(requestHeaders_,
                      [](const auto& header) { return EqualsIgnoringCase(header.first, "Content-Type"); });
        SetRequestHeader("Content-Type", uploadHandler->contentType);
    }
    // Later calls get the operation of the first one and start nothing.
    if (std::exchange(sent_, true)) return operation_;
    operation_ = New<AsyncOperation>();
    channel_ = std::make_shared<Channel>();
    Network::Prepare();

    HttpTransferRequest request{url, method, requestHeaders_,
                                uploadHandler ? uploadHandler->Data() : uploadData};
    // A timeout past what milliseconds can count (some 24 days) is as good as none.
    const int64_t milliseconds = timeout > 0 ? int64_t{timeout} * 1000 : 0;
    // A timeout of 30 gives 30000. One of 3000000 gives 3000000000, which is more than INT_MAX
    // (2147483647), and becomes 0, no limit. The product is formed in 64 bits, as it would
    // overflow an int.
    request.timeoutMilliseconds = milliseconds <= INT_MAX ? static_cast<int>(milliseconds) : 0;
    HttpTransferEvents events;
    // The callbacks hold the channel by shared pointer and write nowhere else, which leaves the
    // request's own fields to the main thread without a lock.
    events.onHead = [channel = channel_](int status, int64_t length, auto headers) {
        const std::scoped_lock lock(channel->mutex);
        channel->head = Channel::Head{status, length, std::move(headers)};
        Network::NotifyActivity();
    };
    events.onData = [channel = channel_](ByteView block) {
        const std::scoped_lock lock(channel->mutex);
        // The test comes before the block is added, so the queue can pass the limit by one block:
        // with one byte less than 4 MiB queued, a block of 16 KiB is still taken. A block that is
        // turned away is not stored here.
        if (channel->queued >= pauseAt) {
            channel->paused = true;
            return Intake::Paused;
        }
        channel->blocks.emplace_back(block.begin(), block.end());
        channel->queued += block.size();
        Network::NotifyActivity();
        return Intake::Taken;
    };
    events.onEnd = [channel = channel_](HttpTransferEnd end) {
        const std::scoped_lock lock(channel->mutex);
        channel->end = std::move(end);
        Network::NotifyActivity();
    };
    try {
        transfer_ = HttpTransfer::Start(std::move(request), std::move(events));
    } catch (const std::exception& failure) {
        // A transfer that cannot start ends the request before the pump knows of it; the caller
        // gets an operation that is finished already.
        End(Result::ConnectionError, failure.what());
        return operation_;
    }
    pump->Add(this);
    return operation_;
}

void WebRequest::Abort() {
    if (!sent_ || IsDone()) return;
    // The transfer is stopped first because `End` drops the pointer to it. The request stays on
    // the pump's list until its next turn, where `Deliver` sees that it is done.
    if (transfer_) transfer_->Abort();
    End(Result::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
    // The flag is set before the abort, which finishes the operation: a second `Dispose` made from
    // there returns at once. The handler is disposed last, when the request has ended and delivers
    // nothing more.
    if (std::exchange(disposed_, true)) return;
    Abort();
    if (disposeDownloadHandlerOnDispose && downloadHandler) downloadHandler->Dispose();
}

float WebRequest::DownloadProgress() const {
    // An ended request counts as complete, whether it succeeded or failed.
    if (IsDone()) return 1;
    return downloadHandler ? downloadHandler->GetProgress() : 0;
}

// When a header came several times, the first one is returned.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders_) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return "";
}

// Takes the head, then blocks, then the end. The lock is let go while the handler runs, so that
// the network thread can keep adding. Since the handler may abort or dispose the request, `IsDone`
// is asked again before more is delivered.
bool WebRequest::Deliver(size_t& budget, std::chrono::steady_clock::time_point deadline) {
    if (IsDone()) return true;
    Channel& channel = *channel_;
    std::unique_lock lock(channel.mutex);
    if (channel.head) {
        Channel::Head head = std::move(*channel.head);
        // Cleared so that the next frame does not deliver the same head again.
        channel.head.reset();
        lock.unlock();
        responseCode_ = head.status;
        responseHeaders_ = std::move(head.headers);
        if (downloadHandler) downloadHandler->ReceiveResponseCode(head.status);
        if (downloadHandler && head.contentLength >= 0)
            downloadHandler->ReceiveContentLength(head.contentLength);
        if (IsDone()) return true;
        lock.lock();
    }
    // Both limits are tested between blocks, so a block once begun is handed over whole.
    while (budget > 0 && !channel.blocks.empty() && std::chrono::steady_clock::now() < deadline) {
        Bytes block = std::move(channel.blocks.front());
        channel.blocks.pop_front();
        channel.queued -= block.size();
        lock.unlock();
        // The budget is unsigned: a 16 KiB block with 1 KiB left takes off only that 1 KiB, which
        // gives 0 and not a huge number.
        budget -= std::min(budget, block.size());
        downloadedBytes_ += block.size();
        // Without a handler the bytes are counted and dropped.
        if (downloadHandler) {
            const std::span<uint8_t> buffer = downloadHandler->ReceiveBuffer();
            // Cuts the block to the size of the handler's buffer: 10000 bytes through a buffer of
            // 4096 go over as 4096, 4096 and 1808.
            for (size_t at = 0; at < block.size(); at += buffer.size()) {
                const size_t length = std::min(buffer.size(), block.size() - at);
                std::copy_n(block.begin() + static_cast<ptrdiff_t>(at), length, buffer.begin());
                if (!downloadHandler->ReceiveData(buffer.first(length))) {
                    transfer_->Abort();
                    End(Result::DataProcessingError, "Failed to receive data");
                    return true;
                }
                if (IsDone()) return true;
            }
        }
        lock.lock();
    }
    // Resuming waits until less than 2 MiB is queued, half the limit, so that the transfer does
    // not stop and start again around every block.
    if (channel.paused && channel.queued < pauseAt / 2) {
        channel.paused = false;
        transfer_->Resume();
    }
    // The transfer may have ended while blocks still wait for budget. The end is held back until
    // the queue is empty, or the rest of the body would be lost.
    if (!channel.end || !channel.blocks.empty()) return false;
    const HttpTransferEnd end = std::move(*channel.end);
    lock.unlock();
    using Outcome = HttpTransferEnd::Outcome;
    // A failed transfer outranks the status. A completed 404 becomes a protocol error with the
    // text "HTTP/1.1 404 NotFound"; its body has reached the handler by then, but
    // `CompleteContent` is not called.
    if (end.outcome != Outcome::Completed) {
        End(Result::ConnectionError, end.error);
    } else if (responseCode_ >= 400) {
        End(Result::ProtocolError,
            fmt::format("HTTP/1.1 {} {}", responseCode_, HttpStatusName(responseCode_)));
    } else {
        // Comes before `End`, so that whoever waits for the operation finds the content complete.
        if (downloadHandler) downloadHandler->CompleteContent();
        End(Result::Success, "");
    }
    return true;
}

// The first result stands and later calls change nothing. Result and error are stored before the
// operation finishes, so that code it wakes can read them. It does not stop a running transfer:
// callers that end early abort it first.
void WebRequest::End(Result result, std::string error) {
    if (IsDone()) return;
    result_ = result;
    error_ = std::move(error);
    transfer_ = nullptr;
    if (operation_) operation_->Finish();
}

// A status that is not in the table comes back as digits: 418 gives "418".
std::string HttpStatusName(int status) {
    static const std::pair<int, const char*> names[] = {{100, "Continue"},
                                                        {101, "SwitchingProtocols"},
                                                        {200, "OK"},
                                                        {201, "Created"},
                                                        {202, "Accepted"},
                                                        {203, "NonAuthoritativeInformation"},
                                                        {204, "NoContent"},
                                                        {205, "ResetContent"},
                                                        {206, "PartialContent"},
                                                        {300, "MultipleChoices"},
                                                        {301, "MovedPermanently"},
                                                        {302, "Found"},
                                                        {303, "SeeOther"},
                                                        {304, "NotModified"},
                                                        {305, "UseProxy"},
                                                        {307, "TemporaryRedirect"},
                                                        {308, "PermanentRedirect"},
                                                        {400, "BadRequest"},
                                                        {401, "Unauthorized"},
                                                        {402, "PaymentRequired"},
                                                        {403, "Forbidden"},
                                                        {404, "NotFound"},
                                                        {405, "MethodNotAllowed"},
                                                        {406, "NotAcceptable"},
                                                        {407, "ProxyAuthenticationRequired"},
                                                        {408, "RequestTimeout"},
                                                        {409, "Conflict"},
                                                        {410, "Gone"},
                                                        {411, "LengthRequired"},
                                                        {412, "PreconditionFailed"},
                                                        {413, "RequestEntityTooLarge"},
                                                        {414, "RequestUriTooLong"},
                                                        {415, "UnsupportedMediaType"},
                                                        {416, "RequestedRangeNotSatisfiable"},
                                                        {417, "ExpectationFailed"},
                                                        {426, "UpgradeRequired"},
                                                        {500, "InternalServerError"},
                                                        {501, "NotImplemented"},
                                                        {502, "BadGateway"},
                                                        {503, "ServiceUnavailable"},
                                                        {504, "GatewayTimeout"},
                                                        {505, "HttpVersionNotSupported"}};
    for (const auto& [code, name] : names) {
        if (code == status) return name;
    }
    return std::to_string(status);
}

}  // namespace zorb
