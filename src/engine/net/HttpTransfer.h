#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Bytes.h"

namespace zorb {

/// How the receiving end takes a block of the body.
enum class Intake {
    Taken,   ///< The block is consumed.
    Paused,  ///< Not consumed: the transfer waits for `Resume`, then offers the same block again.
    Stop,    ///< The transfer ends with a failure.
};

/// What one HTTP transfer asks for.
struct HttpTransferRequest {
    std::string url;
    std::string method = "GET";  ///< "HEAD" asks for no body.
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;                          ///< Sent with POST and PUT.
    int timeoutMilliseconds = 0;         ///< The whole transfer; 0 = none.
    int connectTimeoutMilliseconds = 0;  ///< 0 = the library's own.
    int stallMilliseconds = 0;           ///< Ends the transfer when no byte moves for that long; 0 = never.
    int headTimeoutMilliseconds =
        0;                 ///< Ends the transfer when no response head has come by then; 0 = never.
    size_t blockSize = 0;  ///< The most bytes a block holds; 0 = the library's own.
};

/// How a transfer ended.
struct HttpTransferEnd {
    enum class Outcome { Completed, NetworkError, Aborted, Stopped, ShortBody, HeadTimedOut };
    Outcome outcome = Outcome::Completed;
    std::string error;  ///< Empty when completed.
    bool headArrived = false;
};

/// What a transfer tells its owner, on the network thread, in this order: the head of each response (more
/// than one when redirects are followed), the blocks of the last body, then the end, exactly once.
struct HttpTransferEvents {
    std::function<void(int status, int64_t contentLength,
                       std::vector<std::pair<std::string, std::string>> headers)>
        onHead;
    std::function<Intake(ByteView block)> onData;
    std::function<void(HttpTransferEnd end)> onEnd;
};

class NetWorker;

/// One HTTP transfer on the network thread, which every transfer of this run shares. Certificates are
/// checked against the trusted authorities, no more than 10 connections go to one host, and redirects are
/// followed to http and https only. Any thread may use it.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    /// The transfer starts on the network thread. The worker must be made on the main thread first.
    static std::shared_ptr<HttpTransfer> Start(HttpTransferRequest request, HttpTransferEvents events);

    HttpTransfer(HttpTransferRequest request, HttpTransferEvents events);
    ~HttpTransfer();

    /// Ends the transfer as aborted, unless it has ended already. It will call nothing after `onEnd`.
    void Abort();

    /// Goes on after a paused block, at once or after that many milliseconds.
    void Resume(int afterMilliseconds = 0);

    bool HasEnded() const { return ended_.load(); }

private:
    friend class NetWorker;

    HttpTransferRequest request_;
    HttpTransferEvents events_;
    std::shared_ptr<NetWorker> worker_;
    void* handle_ = nullptr;  ///< The library's, used only on the network thread.
    void* headerList_ = nullptr;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    char errorText_[256] = {};
    std::atomic<bool> abortAsked_ = false;
    std::atomic<bool> ended_ = false;
    bool paused_ = false;
    bool stopped_ = false;
    bool headSent_ = false;
    bool headComplete_ = false;  ///< The last head seen has ended; its body may not have begun.
    std::chrono::steady_clock::time_point headDeadline_{};  ///< None when the default.
    std::chrono::steady_clock::time_point resumeAt_{};
    /// When a byte last moved either way, or the transfer started or resumed: the stall clock runs from it.
    std::chrono::steady_clock::time_point lastByte_{};
    int64_t bytesMoved_ = 0;  ///< Sent and received, as the library last reported them.
};

/// Settings of the network layer for this process.
namespace Network {

/// Where the trusted certificate authorities are, in place of the system's. Empty gives the system's back.
void SetCertificateAuthorities(std::string path);

/// The file set by `SetCertificateAuthorities`; empty for the system's.
std::string CertificateAuthorities();

/// Makes the network thread of this run, if need be. Main thread only; the run stops it at its end.
void Prepare();

/// Tells whoever waits in `WaitForActivity` that something arrived for the main thread. Any thread.
void NotifyActivity();

/// Blocks until something has arrived since the last call, or the time has passed; false then. For tests
/// and tools that step frames by hand and must not outrun the network.
bool WaitForActivity(int milliseconds);

/// Runs blocking work, such as the set-up of a download, on the run's `WorkerPool`, soon. Any thread may call
/// it once `Prepare` has been.
void RunOnWorker(std::function<void()> work);

/// How many such pieces may run at once; a limit below 1 changes nothing. Prepares the network. Main thread.
void SetWorkerLimit(int limit);
int WorkerLimit();

}  // namespace Network
}  // namespace zorb
