#pragma once

#include <optional>

#include "engine/base/Digest.h"
#include "engine/base/File.h"
#include "engine/net/DownloadHandler.h"

namespace zorb {

/// Completes a partly downloaded file: hashes what is there, then appends the ranged answer and hashes it
/// too. An answer that ignored the range (200) starts the file again from its first byte, and the body of an
/// error answer is never written. Main thread only.
class HttpBreakPointHandler : public ScriptedDownloadHandler {
public:
    HttpBreakPointHandler(Bytes buffer, FileStream fileStream, const std::string& filePath,
                          const std::string& hashStr);

    std::string localPath;
    std::optional<FileStream> _writeFile;
    std::optional<Md5> md5;
    std::string hashStr;
    std::string errorStr;

    void Init(FileStream fileStream, const std::string& filePath, const std::string& fileHashStr);

    void ReceiveResponseCode(int status) override;
    bool ReceiveData(ByteView block) override;
    void CompleteContent() override {}

    bool CheckMd5(const std::string& md5Value);

    /// Closes the file; a failure to write it out throws.
    void DisposeWriteFile();
    void GetWriteFile() {}

private:
    bool discard_ = false;  ///< The body is an error page.
};

}  // namespace zorb
