/*
 * Runs HTTP transfers on one network thread. Start, Abort and Resume only queue work for
 * NetWorker, whose Loop runs it, drives libcurl, ends the finished transfers and sleeps until
 * work, traffic or the next deadline wakes it. The events of a transfer come on that thread:
 * onHead at most once and before any data, onEnd last. Prepare has to come first in a run, as it
 * makes the worker pool without which Start throws. A separate counter lets a thread wait for
 * activity that others announce.
 */
#include "engine/net/HttpTransfer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WorkerPool.h"

namespace zorb {

/// The one thread that runs every HTTP transfer of a run, over one set of pooled connections.
class NetWorker {
public:
    NetWorker();
    ~NetWorker();

    /// Aborts what runs and joins the thread. Main thread, at the end of the run.
    void Stop();

    /// Any thread.
    void Run(std::function<void()> work);

private:
    void Loop();
    void Add(const std::shared_ptr<HttpTransfer>& transfer);
    void End(HttpTransfer& transfer, HttpTransferEnd end);
    void SendHead(HttpTransfer& transfer);

    /// Ends the transfers whose head is late and goes on with those whose pause is over. Gives how many
    /// milliseconds the next such moment is away, at most a second.
    int CheckClocks();

    // libcurl takes plain function pointers, so these callbacks are static and find their transfer
    // through `user`.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    static size_t OnWrite(char* data, size_t size, size_t count, void* user);
    static int OnProgress(void* user, curl_off_t received, curl_off_t, curl_off_t sent, curl_off_t);

    friend class HttpTransfer;

    const CurlLibrary& curl_;
    // Once the thread runs, only it uses this, save for multi_wakeup, which libcurl allows from
    // any thread.
    CURLM* multi_;
    std::mutex mutex_;
    // Guarded by mutex_, as are stopping_ and finished_.
    std::vector<std::function<void()>> work_;
    bool stopping_ = false;
    bool finished_ = false;                                      ///< The thread takes no more work.
    std::unordered_set<std::shared_ptr<HttpTransfer>> running_;  ///< Network thread only.
    std::thread thread_;
};

namespace {

// Guards authorities, current and currentPool.
std::mutex settingsMutex;
std::string authorities;
std::shared_ptr<NetWorker> current;
std::shared_ptr<WorkerPool> currentPool;

PerRun<bool> prepared;

std::mutex activityMutex;
std::condition_variable activityArrived;
// A count and not a flag: WaitForActivity compares it with activitySeen. Both are guarded by
// activityMutex.
uint64_t activity = 0;
uint64_t activitySeen = 0;

std::shared_ptr<WorkerPool> CurrentPool() {
    const std::scoped_lock lock(settingsMutex);
    if (!currentPool) throw Error(ErrorKind::InvalidOperation, "the network is not running");
    return currentPool;
}

/// Made with the first transfer of the run, which is when libcurl is loaded.
std::shared_ptr<NetWorker> CurrentWorker() {
    const std::scoped_lock lock(settingsMutex);
    if (!currentPool) throw Error(ErrorKind::InvalidOperation, "the network is not running");
    if (!current) current = std::make_shared<NetWorker>();
    return current;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// The network thread ----------------------------------------------------------------------------------------

NetWorker::NetWorker() : curl_(CurlLibrary::Get()) {
    multi_ = curl_.multi_init();
    curl_.multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 10L);
    thread_ = std::thread([this] { Loop(); });
}

// Stop has to come first: Loop uses the handle until it ends, and destroying a std::thread that is
// still joinable terminates the process.
NetWorker::~NetWorker() {
    curl_.multi_cleanup(multi_);
}

// The wake-up spares the join from waiting out the poll, which can last a second. A second call
// finds nothing to join.
void NetWorker::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    curl_.multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
}

// The wake-up is not lost when the thread is not polling yet, as libcurl then makes the next poll
// return at once. Work that comes after the thread has finished is dropped.
void NetWorker::Run(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex_);
        if (finished_) return;
        work_.push_back(std::move(work));
    }
    curl_.multi_wakeup(multi_);
}

void NetWorker::Loop() {
    for (;;) {
        std::vector<std::function<void()>> work;
        bool stopping = false;
        {
            const std::scoped_lock lock(mutex_);
            // The list is taken whole and run outside the lock, so that an item may itself call
            // Run, which locks mutex_ too. The flag is read under the same lock, so work queued
            // before Stop still runs before the loop breaks.
            work = std::exchange(work_, {});
            stopping = stopping_;
        }
        for (auto& item : work) Guarded(item);
        if (stopping) break;

        int active = 0;
        curl_.multi_perform(multi_, &active);
        int left = 0;
        while (CURLMsg* message = curl_.multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* transfer = nullptr;
            curl_.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Read before End, because removing the handle makes the message invalid.
            const CURLcode code = message->data.result;
            HttpTransferEnd end;
            // A receiver that stops looks like a write error to libcurl, so the transfer's own
            // flag is asked before the code.
            if (transfer->stopped_) {
                end = {HttpTransferEnd::Outcome::Stopped, "the receiving end gave up"};
            } else if (code == CURLE_PARTIAL_FILE) {
                end = {HttpTransferEnd::Outcome::ShortBody, transfer->errorText_};
            } else if (code != CURLE_OK) {
                end = {HttpTransferEnd::Outcome::NetworkError,
                       transfer->errorText_[0] ? transfer->errorText_ : curl_.easy_strerror(code)};
            }
            End(*transfer, std::move(end));
        }
        // CheckClocks runs before each wait and sets its length: with the nearest deadline 250
        // milliseconds away, the poll returns by then even if no socket stirs.
        curl_.multi_poll(multi_, nullptr, 0, CheckClocks(), nullptr);
    }
    // What is still running at the end of the run is aborted.
    while (!running_.empty()) End(**running_.begin(), {HttpTransferEnd::Outcome::Aborted, "Request aborted"});
    const std::scoped_lock lock(mutex_);
    finished_ = true;
}

void NetWorker::Add(const std::shared_ptr<HttpTransfer>& transfer) {
    // An abort asked for before this ran has no handle to end, so onEnd is told here. The End that
    // Abort queues finds the transfer missing from running_ and returns.
    if (transfer->abortAsked_) {
        transfer->ended_ = true;
        if (transfer->events_.onEnd)
            transfer->events_.onEnd({HttpTransferEnd::Outcome::Aborted, "Request aborted"});
        return;
    }
    const HttpTransferRequest& request = transfer->request_;
    CURL* handle = curl_.easy_init();
    transfer->handle_ = handle;
    curl_.easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_.easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
    curl_.easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->errorText_);
    curl_.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A caller may ask for a local file itself, but a redirect may not lead to one.
    curl_.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_.easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    {
        const std::scoped_lock lock(settingsMutex);
        if (!authorities.empty()) curl_.easy_setopt(handle, CURLOPT_CAINFO, authorities.c_str());
    }
    if (request.method == "HEAD") {
        curl_.easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST" || request.method == "PUT") {
        curl_.easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and does not copy the body, which therefore has to stay
        // unchanged in request_ until End. The size is given as well because a body may hold zero
        // bytes.
        curl_.easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        if (request.method == "PUT") curl_.easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (request.method != "GET") {
        curl_.easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers)
        list = curl_.slist_append(list, (name + ": " + value).c_str());
    // A body of its own is not announced with the library's "Expect: 100-continue" wait.
    list = curl_.slist_append(list, "Expect:");
    // libcurl uses the list without copying it, so it is kept here for End to free once the handle
    // is gone.
    transfer->headerList_ = list;
    curl_.easy_setopt(handle, CURLOPT_HTTPHEADER, list);
    if (request.timeoutMilliseconds > 0)
        curl_.easy_setopt(handle, CURLOPT_TIMEOUT_MS, long{request.timeoutMilliseconds});
    if (request.connectTimeoutMilliseconds > 0)
        curl_.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long{request.connectTimeoutMilliseconds});
    // The stall clock is kept here rather than by the library, whose low-speed check averages over
    // whole seconds and so fires late; progress only tells when bytes last moved.
    transfer->lastByte_ = std::chrono::steady_clock::now();
    if (request.stallMilliseconds > 0) {
        curl_.easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_.easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &NetWorker::OnProgress);
        curl_.easy_setopt(handle, CURLOPT_XFERINFODATA, transfer.get());
    }
    if (request.blockSize > 0)
        curl_.easy_setopt(handle, CURLOPT_BUFFERSIZE, static_cast<long>(request.blockSize));
    curl_.easy_setopt(handle, CURLOPT_HEADERFUNCTION, &NetWorker::OnHeader);
    curl_.easy_setopt(handle, CURLOPT_HEADERDATA, transfer.get());
    curl_.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &NetWorker::OnWrite);
    curl_.easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    if (request.headTimeoutMilliseconds > 0)
        transfer->headDeadline_ =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(request.headTimeoutMilliseconds);
    running_.insert(transfer);
    curl_.multi_add_handle(multi_, handle);
}

// Looks at the running transfers for three moments: the end of a timed pause, the stall limit and
// the head's deadline. Those past a limit are gathered first and ended after the loop, because End
// erases from running_, which the loop is walking.
int NetWorker::CheckClocks() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    Clock::time_point next = now + std::chrono::seconds(1);
    std::vector<std::shared_ptr<HttpTransfer>> late;
    std::vector<std::shared_ptr<HttpTransfer>> stalled;
    for (const auto& transfer : running_) {
        if (transfer->resumeAt_ != Clock::time_point{}) {
            if (transfer->resumeAt_ <= now) {
                transfer->resumeAt_ = {};
                // The pause must not count as a stall: after 8 seconds of it, a limit of 5 would
                // end the transfer at once.
                transfer->lastByte_ = now;
                // The flag is cleared before the call, since libcurl may deliver held data from
                // within easy_pause and OnWrite may then pause again.
                if (std::exchange(transfer->paused_, false))
                    curl_.easy_pause(transfer->handle_, CURLPAUSE_CONT);
            } else {
                next = std::min(next, transfer->resumeAt_);
            }
        }
        // A transfer that its receiver holds back is not stalled.
        if (const int stall = transfer->request_.stallMilliseconds; stall > 0 && !transfer->paused_) {
            const Clock::time_point deadline = transfer->lastByte_ + std::chrono::milliseconds(stall);
            if (deadline <= now) {
                stalled.push_back(transfer);
                continue;
            }
            next = std::min(next, deadline);
        }
        if (transfer->headSent_ || transfer->headDeadline_ == Clock::time_point{}) continue;
        if (transfer->headDeadline_ <= now) {
            late.push_back(transfer);
        } else {
            next = std::min(next, transfer->headDeadline_);
        }
    }
    for (const auto& transfer : late)
        End(*transfer, {HttpTransferEnd::Outcome::HeadTimedOut, "no response in time"});
    for (const auto& transfer : stalled) {
        // A body that stalls after its whole head is a failure of reading, not of the response.
        if (transfer->headComplete_) SendHead(*transfer);
        End(*transfer,
            {HttpTransferEnd::Outcome::NetworkError,
             fmt::format("no byte moved for {} milliseconds", transfer->request_.stallMilliseconds)});
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
    // At least 1, because 0.4 milliseconds is cut to 0 and the poll would then return at once,
    // over and over.
    return static_cast<int>(std::clamp<int64_t>(wait, 1, 1000));
}

// Takes a transfer out of running_ and releases its handle. The erase finds nothing for one that
// has ended or never got in, so a late or second call does nothing and onEnd comes once.
void NetWorker::End(HttpTransfer& transfer, HttpTransferEnd end) {
    // Keeps the transfer alive past the erase, which may drop the last other reference.
    const auto held = transfer.shared_from_this();
    if (!running_.erase(held)) return;
    end.headArrived = transfer.headSent_;
    if (end.outcome == HttpTransferEnd::Outcome::Completed) SendHead(transfer);
    // libcurl needs this order: out of the multi handle, then cleaned up, and only then may the
    // header list go.
    curl_.multi_remove_handle(multi_, transfer.handle_);
    curl_.easy_cleanup(transfer.handle_);
    curl_.slist_free_all(static_cast<curl_slist*>(transfer.headerList_));
    transfer.handle_ = nullptr;
    transfer.headerList_ = nullptr;
    transfer.ended_ = true;
    if (transfer.events_.onEnd) Guarded([&] { transfer.events_.onEnd(std::move(end)); });
    transfer.events_ = {};
}

// Tells the head once, at whichever comes first: a body block, the end of a completed transfer, or
// a stall after a whole head. By the first block libcurl has followed the redirects, so the status
// and headers are the last response's. The length is -1 when none was announced.
void NetWorker::SendHead(HttpTransfer& transfer) {
    if (std::exchange(transfer.headSent_, true) || !transfer.events_.onHead) return;
    long status = 0;
    curl_off_t length = -1;
    curl_.easy_getinfo(transfer.handle_, CURLINFO_RESPONSE_CODE, &status);
    curl_.easy_getinfo(transfer.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer.events_.onHead(static_cast<int>(status), length, std::move(transfer.responseHeaders_));
}

// Gets one header line at a time. A status line clears what was gathered, so after a redirect only
// the newest response's headers stay. The split is at the first colon: `X-Time: 10:30` gives the
// value `10:30`.
size_t NetWorker::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    transfer.lastByte_ = std::chrono::steady_clock::now();
    const std::string_view line(data, size * count);
    transfer.headComplete_ = line == "\r\n" || line == "\n";
    if (line.starts_with("HTTP/")) {
        transfer.responseHeaders_.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer.responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))),
                                               std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int NetWorker::OnProgress(void* user, curl_off_t received, curl_off_t, curl_off_t sent, curl_off_t) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    // libcurl also calls this when nothing moved, so the clock is set only when the sum changes:
    // 1000 received and 200 sent make 1200, and another call with 1200 leaves it alone.
    if (const int64_t moved = received + sent; moved != transfer.bytesMoved_) {
        transfer.bytesMoved_ = moved;
        transfer.lastByte_ = std::chrono::steady_clock::now();
    }
    return 0;
}

size_t NetWorker::OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    transfer.lastByte_ = std::chrono::steady_clock::now();
    // Returning less than the block's size makes libcurl fail the transfer, so no more of the body
    // is taken.
    if (transfer.abortAsked_) return 0;
    transfer.worker_->SendHead(transfer);
    if (!transfer.events_.onData) return size * count;
    switch (transfer.events_.onData({reinterpret_cast<const uint8_t*>(data), size * count})) {
        case Intake::Taken: return size * count;
        // libcurl keeps the paused block and delivers it again later, so a receiver that pauses
        // must not have used any of it.
        case Intake::Paused: transfer.paused_ = true; return CURL_WRITEFUNC_PAUSE;
        case Intake::Stop: transfer.stopped_ = true; return 0;
    }
    return 0;
}

// The transfer ----------------------------------------------------------------------------------------------

std::shared_ptr<HttpTransfer> HttpTransfer::Start(HttpTransferRequest request, HttpTransferEvents events) {
    // A line break would cut one header into two, and a colon in the name would move the start of
    // the value.
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            throw Error(ErrorKind::Argument, "a request header may not hold a line break: {}", name);
    }
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(events));
    transfer->worker_ = CurrentWorker();
    transfer->worker_->Run([transfer] { transfer->worker_->Add(transfer); });
    return transfer;
}

HttpTransfer::HttpTransfer(HttpTransferRequest request, HttpTransferEvents events)
    : request_(std::move(request)), events_(std::move(events)) {}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Abort() {
    if (abortAsked_.exchange(true) || !worker_) return;
    worker_->Run([self = shared_from_this()] {
        self->worker_->End(*self, {HttpTransferEnd::Outcome::Aborted, "Request aborted"});
    });
}

// With a delay this only notes the moment, and CheckClocks lifts the pause then; without one it is
// lifted here.
void HttpTransfer::Resume(int afterMilliseconds) {
    if (!worker_) return;
    worker_->Run([self = shared_from_this(), afterMilliseconds] {
        // The transfer may have ended while this waited in the queue, and its handle is null from
        // then on.
        if (!self->handle_) return;
        if (afterMilliseconds > 0) {
            self->resumeAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMilliseconds);
            return;
        }
        self->lastByte_ = std::chrono::steady_clock::now();
        if (std::exchange(self->paused_, false))
            self->worker_->curl_.easy_pause(self->handle_, CURLPAUSE_CONT);
    });
}

// Settings --------------------------------------------------------------------------------------------------

namespace Network {

void SetCertificateAuthorities(std::string path) {
    const std::scoped_lock lock(settingsMutex);
    authorities = std::move(path);
}

std::string CertificateAuthorities() {
    const std::scoped_lock lock(settingsMutex);
    return authorities;
}

void Prepare() {
    if (std::exchange(*prepared, true)) return;
    {
        const std::scoped_lock lock(settingsMutex);
        // hardware_concurrency gives 0 when it cannot tell; 0 and 1 become 2, and 8 stays 8.
        currentPool =
            std::make_shared<WorkerPool>(std::max(2, static_cast<int>(std::thread::hardware_concurrency())));
    }
    // Runs before the `PerRun` value goes, so the threads are joined while the run still stands. The pool
    // goes first: what runs there may still start transfers.
    AtEndOfRun([] {
        std::shared_ptr<NetWorker> last;
        std::shared_ptr<WorkerPool> pool;
        {
            // Both are taken out under the lock but ended outside it: Add locks settingsMutex on
            // the network thread, so joining that thread with the lock held could wait forever.
            // Later callers find no pool and get an exception.
            const std::scoped_lock lock(settingsMutex);
            last = std::exchange(current, nullptr);
            pool = std::exchange(currentPool, nullptr);
        }
        pool.reset();
        if (last) last->Stop();
    });
}

void NotifyActivity() {
    {
        const std::scoped_lock lock(activityMutex);
        ++activity;
    }
    activityArrived.notify_all();
}

// A signal sent before the wait still counts: with activity at 5 and activitySeen at 3 this
// returns true at once, and both signals are used up together.
bool WaitForActivity(int milliseconds) {
    std::unique_lock lock(activityMutex);
    const bool arrived = activityArrived.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                                  [] { return activity != activitySeen; });
    activitySeen = activity;
    return arrived;
}

void RunOnWorker(std::function<void()> work) {
    CurrentPool()->Run(std::move(work));
}

void SetWorkerLimit(int limit) {
    Prepare();
    CurrentPool()->SetLimit(limit);
}

int WorkerLimit() {
    Prepare();
    return CurrentPool()->Limit();
}

}  // namespace Network
}  // namespace zorb
