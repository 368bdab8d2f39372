#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/DownloadHandler.h"
#include "engine/net/UploadHandler.h"
#include "engine/net/WebForm.h"
#include "engine/scene/AsyncOperation.h"

namespace zorb {

class HttpTransfer;

/// One HTTP request that runs off the main thread and hands its response to a download handler on the main
/// thread, early in each frame. It never blocks the main thread; so that memory stays bounded, the transfer
/// waits while more than a few MiB have arrived that the handler has not taken yet.
class WebRequest : public Object {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static Ref<WebRequest> Get(std::string url);
    static Ref<WebRequest> Head(std::string url);
    static Ref<WebRequest> Post(std::string url, const WebForm& form);

    /// The most body bytes that the handlers of all requests take in one frame, and the most time they
    /// spend on them: the rest waits for the next frame.
    static constexpr size_t frameBudget = 4 << 20;
    static constexpr std::chrono::microseconds frameTimeBudget{6000};

    WebRequest(std::string url, std::string method);
    ~WebRequest() override;

    std::string url;
    std::string method;
    Ref<DownloadHandler> downloadHandler;
    bool disposeDownloadHandlerOnDispose = true;
    Bytes uploadData;
    Ref<UploadHandler> uploadHandler;  ///< When set, its body and type are sent in place of `uploadData`.
    int timeout = 0;                   ///< Seconds for the whole request; 0 = none.

    /// Before sending. A name or value with a line break is refused.
    void SetRequestHeader(const std::string& name, const std::string& value);

    /// Only the first call sends.
    Ref<AsyncOperation> SendWebRequest();

    /// Ends an unfinished request as a connection error, "Request aborted".
    void Abort();

    /// Aborts, and disposes the handler when told to. The request cannot be sent afterwards.
    void Dispose();

    bool IsDone() const { return result_ != Result::InProgress; }
    Result GetResult() const { return result_; }
    bool IsNetworkError() const { return result_ == Result::ConnectionError; }
    bool IsHttpError() const { return result_ == Result::ProtocolError; }

    /// Empty unless the request failed.
    const std::string& GetError() const { return error_; }

    /// 0 until a response arrived.
    int ResponseCode() const { return responseCode_; }

    /// Body bytes handed to the handler so far.
    uint64_t DownloadedBytes() const { return downloadedBytes_; }
    float DownloadProgress() const;

    /// Empty when the response has no such header; the name is compared without case.
    std::string GetResponseHeader(std::string_view name) const;

private:
    struct Channel;
    friend class WebRequestPump;

    /// Hands over what arrived, within the budgets; true once the request has ended.
    bool Deliver(size_t& budget, std::chrono::steady_clock::time_point deadline);
    void End(Result result, std::string error);

    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::shared_ptr<Channel> channel_;
    std::shared_ptr<HttpTransfer> transfer_;
    Ref<AsyncOperation> operation_;
    Result result_ = Result::InProgress;
    std::string error_;
    int responseCode_ = 0;
    uint64_t downloadedBytes_ = 0;
    bool sent_ = false;
    bool disposed_ = false;
};

/// The name of an HTTP status in upper camel case ("NotFound"), or its number when it has none.
std::string HttpStatusName(int status);

}  // namespace zorb
