#include "transfer/HttpDownloadHandler.h"

#include "core/common/CommonTools.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/scene/Time.h"

namespace zorb {

HttpDownloadHandler::HttpDownloadHandler(Bytes buffer, const std::string& filePath,
                                         const std::string& hashStr, float writeDuration, int writeLimit)
    : ScriptedDownloadHandler(std::move(buffer)) {
    Init(filePath, hashStr, writeDuration, writeLimit);
}

HttpDownloadHandler::~HttpDownloadHandler() {
    Guarded([this] { Clear(); });
}

void HttpDownloadHandler::Init(const std::string& filePath, const std::string& fileHashStr,
                               float writeDuration, int writeLimit) {
    localPath = filePath;
    hashStr = fileHashStr;
    _writeDuration = writeDuration;
    try {
        // A cache that may move nothing would never drain; the old file is left alone.
        if (writeDuration > 0 && writeLimit < 1)
            throw Error(ErrorKind::Argument, "the write-cache limit must be at least 1 byte, not {}",
                        writeLimit);
        const std::string folder(Path::Parent(localPath));
        if (!folder.empty()) Directory::Create(folder);
        _writeFile.emplace(localPath, FileStream::Mode::Create);
        md5.emplace();
        if (_writeDuration > 0) {
            cacheStream.emplace();
            cacheBuffer.assign(static_cast<size_t>(writeLimit), 0);
        }
    } catch (const std::exception& failure) {
        errorStr = "HttpDownloadHandler Init开始写入文件失败：" + localPath + "\n" + FullText(failure);
        Log::Error("{}", errorStr);
        _writeFile.reset();
    }
}

bool HttpDownloadHandler::ReceiveData(ByteView block) {
    if (_writeFile) {
        try {
            if (cacheStream) {
                cacheStream->insert(cacheStream->end(), block.begin(), block.end());
            } else {
                _writeFile->Write(block);
            }
        } catch (const std::exception& failure) {
            Fail("HttpDownloadHandler ReceiveData写入文件失败：" + localPath + "\n" + FullText(failure));
            return false;
        }
    }
    const float now = Time::Now();
    if (now - LastTime >= 1.0f) {
        DownloadSpeed = (static_cast<float>(CurFileSize) - LastDataSize) / (now - LastTime);
        LastTime = now;
        LastDataSize = static_cast<float>(CurFileSize);
    }
    CurFileSize += static_cast<int>(block.size());
    if (md5) md5->Add(block);
    return true;
}

void HttpDownloadHandler::ReceiveContentLength(int64_t contentLength) {
    TotalFileSize = contentLength;
    LastTime = Time::Now();
    ScriptedDownloadHandler::ReceiveContentLength(contentLength);
}

float HttpDownloadHandler::GetProgress() const {
    if (TotalFileSize == 0) return 0;
    return static_cast<float>(CurFileSize) / static_cast<float>(TotalFileSize);
}

bool HttpDownloadHandler::UpdateWrite() {
    if (!cacheStream || _cacheOffset == std::ssize(*cacheStream)) return true;
    _passTime += Time::UnscaledDeltaTime();
    if (_passTime < _writeDuration) return false;
    _passTime -= _writeDuration;
    const size_t count =
        std::min(cacheBuffer.size(), cacheStream->size() - static_cast<size_t>(_cacheOffset));
    std::copy_n(cacheStream->begin() + _cacheOffset, count, cacheBuffer.begin());
    _cacheOffset += static_cast<int64_t>(count);
    if (!_writeFile) throw Error(ErrorKind::IO, "the file is closed: {}", localPath);
    _writeFile->Write(ByteView(cacheBuffer).first(count));
    return false;
}

void HttpDownloadHandler::Clear() {
    if (cacheStream) {
        cacheStream.reset();
        cacheBuffer = {};
    }
    md5.reset();
    if (!_writeFile) return;
    FileStream file = std::move(*_writeFile);
    _writeFile.reset();
    file.Close();
}

bool HttpDownloadHandler::CheckMd5(const std::string& md5Value) {
    if (md5Value.empty() || !md5) return true;
    const Md5::Digest digest = md5->Finish();
    return CommonTools::TransformHashByte(digest) == md5Value;
}

void HttpDownloadHandler::SetCacheStream(std::optional<Bytes> cache) {
    cacheStream = std::move(cache);
    const int64_t length = cacheStream ? std::ssize(*cacheStream) : 0;
    _cacheOffset = std::min(_cacheOffset, length);
    _lastOffset = std::min(_lastOffset, _cacheOffset);
}

int64_t HttpDownloadHandler::RealByte() {
    const int64_t moved = _cacheOffset - _lastOffset;
    _lastOffset = _cacheOffset;
    return moved;
}

float HttpDownloadHandler::Speed() const {
    return static_cast<float>(static_cast<int>(DownloadSpeed * 0.0009765625f * 100)) / 100;
}

void HttpDownloadHandler::Fail(std::string text) {
    errorStr = std::move(text);
    Log::Error("{}", errorStr);
    _writeFile.reset();
}

}  // namespace zorb
