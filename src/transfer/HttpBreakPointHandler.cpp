/*
 * Keeps one running MD5 over the old and new bytes of a resumed download, so the finished file
 * needs no second read. Init hashes what is on disk, the status code decides between appending,
 * restarting and dropping the body, and ReceiveData writes and hashes. CheckMd5 has to come before
 * DisposeWriteFile, which discards the hash.
 */
#include "transfer/HttpBreakPointHandler.h"

#include "core/common/CommonTools.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace zorb {

HttpBreakPointHandler::HttpBreakPointHandler(Bytes buffer, FileStream fileStream, const std::string& filePath,
                                             const std::string& hashStr)
    : ScriptedDownloadHandler(std::move(buffer)) {
    Init(std::move(fileStream), filePath, hashStr);
}

void HttpBreakPointHandler::Init(FileStream fileStream, const std::string& filePath,
                                 const std::string& fileHashStr) {
    localPath = filePath;
    hashStr = fileHashStr;
    md5.emplace();
    _writeFile.emplace(std::move(fileStream));
    try {
        if (_writeFile->Size() > 0)
            File::ReadInChunks(localPath, [this](ByteView chunk) { md5->Add(chunk); });
    } catch (const std::exception& failure) {
        errorStr = "HttpDownloadHandler开始写入文件失败：" + localPath + "\n" + FullText(failure);
        Log::Error("{}", errorStr);
    }
}

void HttpBreakPointHandler::ReceiveResponseCode(int status) {
    discard_ = status >= 300;
    // With 500 bytes on disk, a 206 leaves file and hash alone, so the body goes on from there.
    if (status != 200 || !_writeFile || _writeFile->Size() == 0) return;
    // The whole body comes again: it replaces what was there instead of following it.
    _writeFile->Close();
    _writeFile.emplace(localPath, FileStream::Mode::Create);
    md5.emplace();
    errorStr.clear();
}

bool HttpBreakPointHandler::ReceiveData(ByteView block) {
    if (discard_) return true;
    if (_writeFile) {
        try {
            _writeFile->Write(block);
        } catch (const std::exception& failure) {
            Log::Error("HttpDownloadHandler写入文件失败：{}\n{}", localPath, FullText(failure));
            return false;
        }
    }
    // Hashed after the write, so a block that failed to reach the file is not counted.
    if (md5) md5->Add(block);
    return true;
}

bool HttpBreakPointHandler::CheckMd5(const std::string& md5Value) {
    if (md5Value.empty() || !md5) return true;
    return CommonTools::TransformHashByte(md5->Finish()) == md5Value;
}

void HttpBreakPointHandler::DisposeWriteFile() {
    md5.reset();
    if (!_writeFile) return;
    // Emptying the member first means a throwing Close leaves no stream behind for a second call.
    FileStream file = std::move(*_writeFile);
    _writeFile.reset();
    file.Close();
}

}  // namespace zorb
