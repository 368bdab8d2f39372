#pragma once

#include <optional>

#include "engine/base/Digest.h"
#include "engine/base/File.h"
#include "engine/net/DownloadHandler.h"

namespace zorb {

/// Writes the body of one web request into a file while hashing it with MD5 and measuring its speed. With a
/// write-cache time, blocks go into memory first and `UpdateWrite` moves at most `cacheBuffer`'s length of
/// them into the file each time that much frame time has added up, so that disk writes spread over frames.
/// Owns its file, hasher and cache. Main thread only.
class HttpDownloadHandler : public ScriptedDownloadHandler {
public:
    /// Opens the file at once; a failure leaves `errorStr` set and no file open.
    HttpDownloadHandler(Bytes buffer, const std::string& filePath, const std::string& hashStr,
                        float writeDuration, int writeLimit);
    ~HttpDownloadHandler() override;

    int CurFileSize = 0;  ///< Bytes received, cached or written.
    std::string localPath;
    std::optional<FileStream> _writeFile;
    std::optional<Md5> md5;
    std::string hashStr;  ///< Kept for the caller; nothing reads it.
    std::string errorStr;
    float _writeDuration = 0;          ///< Seconds; the cache exists only when above 0.
    float _passTime = 0;               ///< Frame time added up since the last flush, in seconds.
    int64_t _cacheOffset = 0;          ///< Bytes moved from the cache into the file.
    int64_t _lastOffset = 0;           ///< `_cacheOffset` at the last progress read.
    Bytes cacheBuffer;                 ///< Its length is the most bytes moved in one flush.
    std::optional<Bytes> cacheStream;  ///< Every received byte, kept until `Clear`.
    float LastTime = 0;                ///< Game time of the last speed sample.
    float LastDataSize = 0;            ///< `CurFileSize` then.
    float DownloadSpeed = 0;           ///< Bytes a second at the last sample.
    int64_t TotalFileSize = 0;         ///< As announced by the response; 0 until then.

    void Init(const std::string& filePath, const std::string& fileHashStr, float writeDuration,
              int writeLimit);

    bool ReceiveData(ByteView block) override;
    void ReceiveContentLength(int64_t contentLength) override;
    void CompleteContent() override {}
    float GetProgress() const override;
    void Dispose() override {}

    /// The timed flush: true when nothing waits in the cache. A failure to write throws.
    bool UpdateWrite();

    /// Lets go of the cache, the file and the hasher. A failure to flush or close the file throws, after
    /// everything has been let go.
    void Clear();

    /// True when no hash is expected or none is running; else whether the body's digest is that text.
    bool CheckMd5(const std::string& md5Value);

    /// Replaces the cache, keeping the flush offsets within it. None ends the cache: blocks then go straight
    /// into the file.
    void SetCacheStream(std::optional<Bytes> cache);

    void GetWriteFile() {}

    bool IsCanWrite() const { return _writeFile.has_value(); }

    /// The bytes moved into the file since the last read.
    int64_t RealByte();

    /// In KB/s, cut to two decimals.
    float Speed() const;
    int64_t FileSize() const { return TotalFileSize; }
    float DownloadProgress() const { return GetProgress(); }

private:
    void Fail(std::string text);
};

}  // namespace zorb
