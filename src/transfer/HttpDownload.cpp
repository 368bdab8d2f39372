/*
 * Downloads one URL to a file, with optional MD5, in-memory copy, speed cap and temporary file.
 * SendWebRequest copies the public fields into Shared and hands SetUp to a pool worker or a new
 * thread; SetUp opens the file and starts a transfer whose events lead to Read for the body and
 * Finish for the end. Errors go through Fail, which releases the transfer, and CleanUp closes and
 * deletes the partial file before the failure is reported as done. The callbacks hold Shared, so
 * it can outlive the HttpDownload object, whose getters poll it.
 */
#include "transfer/HttpDownload.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "core/common/CommonTools.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/WebRequest.h"

namespace zorb {
namespace {

using Clock = std::chrono::steady_clock;
using Code = HttpDownload::DownloadErrorCode;

// Last number handed out; each Shared takes the next, so log lines of parallel downloads can be
// told apart.
std::atomic<int> identities = 0;

/// Takes the lock if it comes free within the time: a release must not wait for ever on a read step.
bool TryLockFor(std::unique_lock<std::recursive_mutex>& held, int milliseconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
    // std::recursive_mutex has no timed wait, hence the polling. The first attempt comes before
    // the clock is read, so a free lock is taken even with a time of 0.
    while (!held.try_lock()) {
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

/// A thread's niceness for a priority from 0 (lowest) to 4 (highest).
void SetOwnPriority(int priority) {
    static constexpr int niceness[] = {19, 10, 0, -5, -10};
    // On Linux a thread id given to PRIO_PROCESS changes that one thread, so this has to run on
    // the thread concerned. Priority 3 gives niceness -5; 7 is clamped to 4 and gives -10.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), niceness[std::clamp(priority, 0, 4)]);
}

/// Hashes on a thread of its own, so that the network thread only receives and writes. At most 16 MiB wait
/// to be hashed; a faster network waits for it.
class HashPipe {
public:
    HashPipe() : thread_([this] { Run(); }) {}

    // Stops without draining: blocks still queued are dropped, and only the one being hashed is
    // finished. The join keeps the members alive until Run has left them.
    ~HashPipe() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        thread_.join();
    }

    void Add(ByteView block) {
        std::unique_lock lock(mutex_);
        // The limit is tested before the block is added, so the queue can pass it by less than one
        // block: with 16 MiB minus 1 byte queued, a 512 KiB block is still accepted.
        space_.wait(lock, [&] { return queued_ < limit; });
        // Copied, because hashing happens after this call has returned and the caller's view may
        // be gone by then.
        blocks_.emplace_back(block.begin(), block.end());
        queued_ += block.size();
        ready_.notify_one();
    }

    /// The digest of all that was added, as lower-case hexadecimal.
    std::string Finish() {
        std::unique_lock lock(mutex_);
        // Run completes the digest only when it finds the queue empty, so blocks added earlier are
        // still hashed. No Add may follow, since Run takes no more blocks after that.
        ending_ = true;
        ready_.notify_one();
        space_.wait(lock, [&] { return finished_; });
        return CommonTools::TransformHashByte(digest_);
    }

private:
    static constexpr size_t limit = 16 << 20;

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [&] { return stopping_ || ending_ || !blocks_.empty(); });
            // Tested before the queue, so that destruction does not wait for up to 16 MiB of
            // hashing.
            if (stopping_) return;
            if (blocks_.empty()) {
                digest_ = md5_.Finish();
                finished_ = true;
                space_.notify_all();
                ready_.wait(lock, [&] { return stopping_; });
                return;
            }
            const Bytes block = std::move(blocks_.front());
            blocks_.pop_front();
            // Hashing runs unlocked so that Add can go on queueing; md5_ is touched by this thread
            // alone.
            lock.unlock();
            md5_.Add(block);
            lock.lock();
            // Lowered after hashing, not when the block leaves the queue, so the limit covers the
            // block in hand too.
            queued_ -= block.size();
            space_.notify_all();
        }
    }

    Md5 md5_;
    Md5::Digest digest_{};
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable space_;
    std::deque<Bytes> blocks_;
    size_t queued_ = 0;
    bool ending_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    // Declared last: members are built in order, and Run uses all the others as soon as the thread
    // starts.
    std::thread thread_;
};

}  // namespace

/// What the download shares with the threads that do its work. The polled values are atomic; the rest
/// belongs to whoever holds `lock`, and after the end only to the main thread.
struct HttpDownload::Shared {
    /// The fields of the download, fixed when it starts; the worker reads only these.
    struct Settings {
        std::string url, savePath;
        int buffSize = 4096, requestTimeOut = 0, readWriteTimeOut = 0, responseTimeOut = 0,
            writeBufferValue = 0;
        bool useThreadPool = true, deleteExceptionFile = true, bKeeyBytes = false, dynamicCheckMD5 = true,
             createTempFile = false, writeAsync = false, flushToDisk = true, showDebugLog = false,
             useThreadLock = true;
        double limitSpeed = 0;
    };

    Settings settings;
    const int identity = ++identities;

    std::atomic<int> totalSize = 0;
    std::atomic<int> downloadSize = 0;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
    std::atomic<bool> failed = false;
    // Holds either a DownloadErrorCode or, when the server answered with something other than 200,
    // that HTTP status.
    std::atomic<int> code = static_cast<int>(Code::Unknow);
    std::atomic<bool> disposed = false;
    std::atomic<bool> started = false;
    std::atomic<bool> responded = false;  ///< A good answer's head has come: its body is being read.
    std::atomic<bool> failing = false;    ///< A failure waits for its clean-up to be reported as done.
    std::atomic<bool> settled = false;  ///< The clean-up has run: no thread of this download touches a file.
    // A pause owed to the speed cap: set by Read after one block and taken by Read when the next
    // one comes.
    std::atomic<int> sleepMilliseconds = 0;
    std::atomic<int64_t> startedAt{0};  ///< Clock ticks; 0 until started.

    mutable std::mutex texts;  ///< Guards the three results below.
    std::optional<std::string> message;
    std::optional<std::string> md5Text;
    std::optional<Bytes> body;

    // Separate from `lock`, so that Release can fetch and abort the transfer while SetUp or Read
    // still holds `lock`.
    std::mutex transferMutex;  ///< Guards `transfer` alone.
    std::shared_ptr<HttpTransfer> transfer;
    // Recursive because Fail can run inside SetUp, which holds it, and Release then takes it again
    // on the same thread.
    std::recursive_mutex lock;
    // Empty before SetUp and after the end; Read and Finish take an empty value as the sign to
    // leave.
    std::optional<FileStream> file;
    Bytes writeBuffer;
    std::unique_ptr<HashPipe> hasher;
    std::optional<Bytes> copy;
    std::string tempPath;
    bool cleanedUp = false;
    std::thread ownThread;

    std::shared_ptr<HttpTransfer> Transfer() {
        const std::scoped_lock held(transferMutex);
        return transfer;
    }

    // Average in KiB per second since the start, not the current rate: 2,048,000 bytes after 4
    // seconds give 500. SendWebRequest sets `started` before `startedAt`, so a zero start time has
    // to be ruled out as well.
    double DownSpeed() const {
        if (!started || done || startedAt == 0) return 0;
        const double elapsed = std::chrono::duration<double>(Clock::now().time_since_epoch()).count() -
                               std::chrono::duration<double>(Clock::duration(startedAt.load())).count();
        const float kilobytes = static_cast<float>(downloadSize.load()) * (1.0f / 1024);
        return kilobytes / (elapsed > 0 ? elapsed : 1);
    }

    void SetUp(const std::shared_ptr<Shared>& self);
    Intake Read(ByteView block);
    void Finish(const HttpTransferEnd& end);
    void Fail(Code failure, std::string text);
    void Fail(int status, std::string text);
    void Release();
    void CleanUp();
    void ReportDone();
    void WriteOut(ByteView bytes);
    void FlushBuffer();
};

// The polled values ---------------------------------------------------------------------------------------

HttpDownload::HttpDownload() : shared_(std::make_shared<Shared>()) {}

HttpDownload::HttpDownload(std::string url, std::string savePath) : HttpDownload() {
    this->url = std::move(url);
    this->savePath = std::move(savePath);
}

HttpDownload::~HttpDownload() {
    if (!shared_) return;
    shared_->Release();
    // This thread runs SetUp and not the body, so the join does not last for the whole download.
    // Release comes first, so a SetUp that has not begun returns at once.
    if (shared_->ownThread.joinable()) shared_->ownThread.join();
}

int HttpDownload::totalSize() const {
    return shared_->totalSize;
}
int HttpDownload::downloadSize() const {
    return shared_->downloadSize;
}
float HttpDownload::progress() const {
    return shared_->progress;
}
bool HttpDownload::isDone() const {
    return shared_->done;
}
bool HttpDownload::error() const {
    return shared_->failed;
}
int HttpDownload::errorCode() const {
    return shared_->code;
}
double HttpDownload::downSpeed() const {
    return shared_->DownSpeed();
}

std::optional<std::string> HttpDownload::errorMsg() const {
    const std::scoped_lock lock(shared_->texts);
    return shared_->message;
}

// Filled only when bKeeyBytes was set and the download succeeded; Dispose empties it. Every call
// copies the whole body, so keep the result instead of asking repeatedly.
std::optional<Bytes> HttpDownload::data() const {
    const std::scoped_lock lock(shared_->texts);
    return shared_->body;
}

std::optional<std::string> HttpDownload::md5() const {
    const std::scoped_lock lock(shared_->texts);
    return shared_->md5Text;
}

void HttpDownload::SetThreadPoolParams(int work, int complete) {
    Log::Info("HttpDownload SetThreadPoolParams work:{},complete:{}", work, complete);
    Network::SetWorkerLimit(work);
}

// Starting ------------------------------------------------------------------------------------------------

void HttpDownload::SendWebRequest() {
    Shared& shared = *shared_;
    // One object makes one download: later calls return here, whatever became of the first.
    if (shared.started.exchange(true)) return;
    if (shared.disposed) Log::Error("HttpDownload({}) SendWebRequest when dispose", shared.identity);
    // Copied so that the worker never reads the public fields, which the caller may change or
    // destroy meanwhile. The values go in by position and must follow the order of Settings; two
    // swapped bools would still compile.
    shared.settings = {url,
                       savePath,
                       buffSize,
                       requestTimeOut,
                       readWriteTimeOut,
                       responseTimeOut,
                       writeBufferValue,
                       useThreadPool,
                       deleteExceptionFile,
                       bKeeyBytes,
                       dynamicCheckMD5,
                       createTempFile,
                       writeAsync,
                       flushToDisk,
                       showDebugLog,
                       useThreadLock,
                       limitSpeed};
    shared.disposed = false;
    shared.cleanedUp = false;
    shared.done = false;
    // Counts as failed until Finish proves otherwise, so CleanUp treats a file released halfway as
    // partial.
    shared.failed = true;
    shared.code = static_cast<int>(Code::Unknow);
    {
        const std::scoped_lock lock(shared.texts);
        shared.message = "Unknow error, Not Finish";
    }
    shared.startedAt = Clock::now().time_since_epoch().count();
    Network::Prepare();
    if (useThreadPool) {
        Network::RunOnWorker([self = shared_] { self->SetUp(self); });
    } else {
        // The priority is captured by value because the thread may outlive this object; the
        // captured `shared_` keeps the state alive likewise.
        shared.ownThread = std::thread([self = shared_, priority = threadPriority] {
            SetOwnPriority(priority);
            self->SetUp(self);
        });
    }
}

void HttpDownload::Shared::SetUp(const std::shared_ptr<Shared>& self) {
    if (disposed) return;
    const std::unique_lock held(lock);
    // Asked again under the lock, since a release may have come while this thread waited for it.
    if (disposed) return;
    const Settings& given = settings;
    try {
        if (given.dynamicCheckMD5) hasher = std::make_unique<HashPipe>();
        if (given.bKeeyBytes) copy.emplace();
        const std::string folder(Path::Parent(given.savePath));
        // A bare file name has no parent, so there is no folder to create.
        if (!folder.empty()) Directory::Create(folder);
        if (given.createTempFile) {
            // The old file stays until the finished one replaces it.
            tempPath = given.savePath + "_tmpfile";
            File::Delete(tempPath);
            file.emplace(tempPath, FileStream::Mode::Create);
        } else {
            // Without a temporary file the old one is gone from here on, even if the download
            // fails later.
            File::Delete(given.savePath);
            file.emplace(given.savePath, FileStream::Mode::Create);
        }
        if (given.writeAsync)
            writeBuffer.reserve(static_cast<size_t>(std::max(4096, given.writeBufferValue)));

        HttpTransferRequest request{given.url};
        request.connectTimeoutMilliseconds = given.requestTimeOut;
        request.stallMilliseconds = given.readWriteTimeOut;
        request.headTimeoutMilliseconds = given.useThreadPool ? given.responseTimeOut : 0;
        // Keeps the block between 1 KiB and 512 KiB: a buffSize of 100 becomes 1024, while 4096
        // stays as it is.
        request.blockSize = static_cast<size_t>(std::clamp(given.buffSize, 1024, 512 * 1024));
        HttpTransferEvents events;
        events.onHead = [self](int status, int64_t length, auto) {
            if (self->disposed) return;
            // Any other status fails, 204 and 206 included, because the file was created empty and
            // needs the whole body.
            if (status != 200) return self->Fail(status, HttpStatusName(status));
            self->responded = true;
            // An unknown length of -1 is kept, and Read then leaves progress at 0. Lengths above
            // 2,147,483,647 are pinned there to fit the int.
            self->totalSize = static_cast<int>(std::clamp<int64_t>(length, -1, INT32_MAX));
            self->downloadSize = 0;
            self->progress = 0;
        };
        events.onData = [self](ByteView block) { return self->Read(block); };
        events.onEnd = [self](HttpTransferEnd end) { self->Finish(end); };
        const auto started = HttpTransfer::Start(std::move(request), std::move(events));
        {
            const std::scoped_lock guard(transferMutex);
            transfer = started;
        }
        // Release sets `disposed` before it looks for the transfer, and this code stores the
        // transfer before it looks at `disposed`. Whichever comes second sees the other, so a
        // release during start-up still aborts.
        if (disposed) started->Abort();
    } catch (const std::exception& failure) {
        Fail(Code::ReadDataException, std::string("Http ReadData Exception:") + failure.what());
    }
}

// The body ------------------------------------------------------------------------------------------------

void HttpDownload::Shared::WriteOut(ByteView bytes) {
    // Capacity, not size, tells whether writeAsync is on: SetUp reserves at least 4096 bytes for
    // it and nothing otherwise.
    if (writeBuffer.capacity() == 0) return file->Write(bytes);
    // Held bytes go out before anything newer, or the file would be out of order. With capacity
    // 4096 and 3000 held, a block of 2000 flushes the 3000 and is then held; a block of 5000
    // flushes them and is written directly.
    if (writeBuffer.size() + bytes.size() > writeBuffer.capacity()) FlushBuffer();
    if (bytes.size() >= writeBuffer.capacity()) return file->Write(bytes);
    writeBuffer.insert(writeBuffer.end(), bytes.begin(), bytes.end());
}

void HttpDownload::Shared::FlushBuffer() {
    if (writeBuffer.empty()) return;
    file->Write(writeBuffer);
    // clear() keeps the capacity, which WriteOut needs to go on buffering.
    writeBuffer.clear();
}

Intake HttpDownload::Shared::Read(ByteView block) {
    if (disposed) return Intake::Stop;
    // The cap waits without holding the network thread: the transfer pauses and goes on later.
    if (const int wait = sleepMilliseconds.exchange(0); wait >= 1) {
        if (const auto running = Transfer()) running->Resume(wait);
        // This block has not been counted, written or hashed yet. The exchange has already taken
        // the wait, so the next call passes through unless a new one is set.
        return Intake::Paused;
    }
    const Settings& given = settings;
    std::unique_lock<std::recursive_mutex> held(lock, std::defer_lock);
    if (given.useThreadLock) (void)TryLockFor(held, 500);
    if (!file || disposed) return Intake::Stop;
    try {
        downloadSize += static_cast<int>(block.size());
        WriteOut(block);
        if (totalSize >= 1) progress = static_cast<float>(downloadSize) / static_cast<float>(totalSize);
        if (hasher) hasher->Add(block);
        if (copy) copy->insert(copy->end(), block.begin(), block.end());
        // Both sides are KiB per second. With a buffSize of 4096 and a limit of 100 the pause is
        // 4096 * 0.9765625 / 100 = 40 ms, about what 4 KiB take at that speed.
        if (given.limitSpeed > 0 && DownSpeed() > given.limitSpeed)
            sleepMilliseconds = static_cast<int>(static_cast<float>(given.buffSize) * 0.9765625f /
                                                 static_cast<float>(given.limitSpeed));
        return Intake::Taken;
    } catch (const std::exception& failure) {
        // The lock may not be owned here, and unlocking a unique_lock that owns nothing throws.
        if (held.owns_lock()) held.unlock();
        Fail(Code::ReadDataException, std::string("Http ReadData Exception:") + failure.what());
        return Intake::Stop;
    }
}

void HttpDownload::Shared::Finish(const HttpTransferEnd& end) {
    using Outcome = HttpTransferEnd::Outcome;
    if (disposed) {
        // A release that could not take the lock left the files to this last step.
        const std::scoped_lock held(lock);
        // Does nothing if Release has already cleaned up. Otherwise a failure still waiting for
        // its clean-up is reported as done from here.
        CleanUp();
        return;
    }
    switch (end.outcome) {
        case Outcome::Completed: break;
        case Outcome::HeadTimedOut: return Fail(Code::ResponseTimeOut, "BeginGetResponse TimeOut");
        case Outcome::Aborted:
        case Outcome::Stopped: return;
        case Outcome::ShortBody:
        case Outcome::NetworkError:
            // Whether the head arrived decides the code: before it the response failed, after it
            // the reading of the body.
            if (!end.headArrived)
                return Fail(Code::ResponseException, "Http Response Exception:" + end.error);
            return Fail(Code::ReadDataException, "Http ReadData Exception:" + end.error);
    }
    const Settings& given = settings;
    std::unique_lock<std::recursive_mutex> held(lock, std::defer_lock);
    if (given.useThreadLock) (void)TryLockFor(held, 500);
    if (!file) return;
    try {
        std::optional<std::string> digest;
        // Blocks until the queued blocks are hashed, so the digest covers the whole body.
        if (hasher) digest = hasher->Finish();
        hasher.reset();
        // The order matters: buffered bytes reach the file, the file is synced and closed, and
        // only then may it be moved to its final name.
        FlushBuffer();
        if (given.flushToDisk) file->Sync();
        file->Close();
        file.reset();
        responded = false;  // the body has been read whole and its response is done with
        if (given.createTempFile) {
            File::Move(tempPath, given.savePath);
            // The move is judged by its result too; on failure CleanUp can still find the
            // temporary file through tempPath.
            if (!File::Exists(given.savePath)) {
                if (held.owns_lock()) held.unlock();
                return Fail(Code::MoveTempFileFailed,
                            "Move Temp File Failed: from " + tempPath + " to " + given.savePath);
            }
        }
        {
            const std::scoped_lock lock(texts);
            md5Text = std::move(digest);
            if (copy) body = std::move(*copy);
            message.reset();
        }
        copy.reset();
        code = static_cast<int>(Code::None);
        // Once cleared, a later release leaves the finished file alone, since CleanUp deletes only
        // after a failure.
        failed = false;
        // Set last, so that whoever sees isDone() also finds the final code, texts and body.
        done = true;
        Network::NotifyActivity();
    } catch (const std::exception& failure) {
        if (held.owns_lock()) held.unlock();
        Fail(Code::ReadDataException, std::string("Http ReadData Exception:") + failure.what());
    }
}

// Failing and releasing -----------------------------------------------------------------------------------

void HttpDownload::Shared::Fail(Code failure, std::string text) {
    Fail(static_cast<int>(failure), std::move(text));
}

void HttpDownload::Shared::Fail(int status, std::string text) {
    const std::string line =
        fmt::format("HttpDownload({}) Dispose SetError errorCode:{},errorMsg:{}", identity, status, text);
    // showDebugLog only raises the level of this line; it is written either way.
    Log::Write(settings.showDebugLog ? LogType::Error : LogType::Log, line);
    {
        const std::scoped_lock lock(texts);
        message = std::move(text);
    }
    code = status;
    failed = true;
    // A failed download is reported as done only once its files are closed and deleted: a player's retry to
    // the same path starts at once, and must not have its new file deleted or written by this one.
    failing = true;
    Release();
    // CleanUp reports by itself when it finds `failing` set. This covers a clean-up that ran
    // before, in which case Release returns at once.
    if (settled) ReportDone();  // else the transfer's end cleans up, then reports
}

void HttpDownload::Shared::ReportDone() {
    done = true;
    Network::NotifyActivity();
}

void HttpDownload::Shared::Release() {
    Log::Info("RealseAll m_isDispose:{}", disposed ? "True" : "False");
    // The first caller does the work; Fail, Dispose and the destructor may all arrive here.
    if (disposed.exchange(true)) return;
    sleepMilliseconds = 0;
    const auto running = Transfer();
    // Aborted before the wait for the lock, which a running read step may be holding.
    if (running) running->Abort();
    // Without the lock a read step may still be under way; the transfer's end cleans up after it then. A
    // transfer that never started or has ended reads nothing more, and no end will come to clean up.
    const bool reading = running && !running->HasEnded();
    std::unique_lock<std::recursive_mutex> held(lock, std::defer_lock);
    if (settings.useThreadLock && TryLockFor(held, 500)) CleanUp();
    // Reached without the lock when useThreadLock is off or the 500 ms ran out. One more try is
    // made only if no transfer is running; otherwise Finish does the clean-up.
    if (!reading && !held.owns_lock() && held.try_lock()) CleanUp();
    if (settings.showDebugLog) Log::Info("HttpDownload({}) Dispose end", identity);
}

void HttpDownload::Shared::CleanUp() {
    // The caller must hold `lock`. Both Release and Finish can get here, and the second one finds
    // nothing left to do.
    if (std::exchange(cleanedUp, true)) return;
    if (settings.showDebugLog) {
        const auto has = [](bool present) { return present ? "True" : "False"; };
        Log::Info("HttpDownload({}) Dispose m_downThread:{}", identity, has(ownThread.joinable()));
        Log::Info("HttpDownload({}) Dispose m_response:{}", identity, has(responded));
        Log::Info("HttpDownload({}) Dispose m_httpRequest:{}", identity, has(Transfer() != nullptr));
        Log::Info("HttpDownload({}) Dispose m_readStream:{}", identity, has(responded));
        Log::Info("HttpDownload({}) Dispose m_writeStream:{}", identity, file ? "True" : "False");
        Log::Info("HttpDownload({}) Dispose m_md5Hash:{}", identity, hasher ? "True" : "False");
        Log::Info("HttpDownload({}) Dispose m_MemoryStream:{}", identity, copy ? "True" : "False");
    }
    // Closed before the deletion below. Resetting the hasher then waits for its thread, which
    // drops what is still queued.
    file.reset();
    hasher.reset();
    copy.reset();
    writeBuffer = {};
    if (failed && settings.deleteExceptionFile) {
        // With a temporary file only that one is deleted, so an older file at savePath survives a
        // failed download.
        const std::string& partial = settings.createTempFile ? tempPath : settings.savePath;
        if (File::Exists(partial)) Guarded([&] { File::Delete(partial); });
    }
    // Comes after the deletion, so a retry to the same path cannot lose its new file to this
    // clean-up.
    settled = true;
    if (failing) ReportDone();
}

void HttpDownload::Dispose() {
    // A failed download has already released itself, so its error message stays readable after
    // Dispose; after a success the results are cleared below.
    if (shared_->disposed) return;
    shared_->Release();
    const std::scoped_lock lock(shared_->texts);
    shared_->md5Text.reset();
    shared_->message.reset();
    shared_->body.reset();
}

}  // namespace zorb
