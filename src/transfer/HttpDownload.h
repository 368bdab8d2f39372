#pragma once

#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// Fetches one URL into one file off the main thread, hashing it with MD5 as it arrives and optionally
/// keeping a copy in memory, writing a temporary file, or capping the average speed. It never calls the
/// scripts: they set the fields, call `SendWebRequest`, poll `isDone`, `progress` and the rest each frame,
/// and call `Dispose`. One instance makes one download. The polled values may be read at any time.
class HttpDownload : public Object {
public:
    /// The values of `errorCode`; a positive one is the HTTP status.
    enum class DownloadErrorCode {
        None = 0,
        Unknow = -1,
        ResponseException = -2,
        ReadDataException = -3,
        MoveTempFileFailed = -4,
        ResponseTimeOut = -5,
    };

    static inline int httpVersion = 11;  ///< Kept for the scripts.
    static inline std::string DefaultUserAgent =
        "Mozilla/5.0(Windows NT 6.1;Win64) AppleWebKit/537.36(KHTML,like Gecko) Chrome/58.0.3029.100 "
        "Safari/537.36";

    int buffSize = 4096;        ///< The most bytes one read step takes.
    bool useThreadPool = true;  ///< Set up on the shared worker pool, else on a thread of its own.
    bool deleteExceptionFile = true;
    bool bKeeyBytes = false;  ///< Keep the body in `data`.
    bool dynamicCheckMD5 = true;
    int waitThreadTime = 0;         ///< Kept for the scripts.
    int requestTimeOut = 100000;    ///< Milliseconds to connect.
    int readWriteTimeOut = 100000;  ///< Milliseconds without a byte before the body fails.
    int responseTimeOut = 2000;     ///< Milliseconds from the request to the response head; pool mode only.
    int threadPriority = 1;         ///< Of the own thread: 0 lowest to 4 highest.
    bool createTempFile = false;  ///< Write `savePath` + "_tmpfile" and rename it over the target at the end.
    int writeBufferValue = 262144;  ///< The write buffer, with `writeAsync`.
    bool writeAsync = false;
    bool flushToDisk = true;  ///< At the end, wait until the file is on the disk.
    double limitSpeed = 0;    ///< The most KB/s on average; 0 = no cap.
    bool showDebugLog = false;
    bool useThreadLock = true;

    HttpDownload();
    HttpDownload(std::string url, std::string savePath);
    ~HttpDownload() override;

    /// Sizes the shared pool that sets downloads up: at most `work` set-ups at once (below 1: unchanged). The
    /// bodies of all transfers arrive through the one network thread, so `complete` has nothing to size.
    static void SetThreadPoolParams(int work, int complete);

    /// Only the first call starts.
    void SendWebRequest();

    /// Releases everything once, deleting an unfinished file when asked to.
    void Dispose();

    std::string url;
    std::string savePath;

    int totalSize() const;
    int downloadSize() const;
    float progress() const;
    bool isDone() const;
    bool error() const;
    int errorCode() const;
    std::optional<std::string> errorMsg() const;
    std::optional<Bytes> data() const;
    std::optional<std::string> md5() const;
    double downSpeed() const;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
};

}  // namespace zorb
