#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// AES for texts and files, under a key from the caller. CBC takes the key's 16, 24 or 32 bytes as they are;
/// ECB brings the key to 32 characters. Encrypted texts are Base64. Unless a comment says otherwise, a
/// failure is logged, without the key or the plain text, and gives none or false.
class AESEncryptScript : public Object {
public:
    using MaybeText = std::optional<std::string>;

    static MaybeText EncryptStrToStr(const MaybeText& toEncrypt, const MaybeText& key, bool isCBC);
    static MaybeText DecryptStrToStr(const MaybeText& toDecrypt, const MaybeText& key, bool isCBC);

    static std::optional<Bytes> EncryptFileToByte(const std::string& inputPath, const MaybeText& key,
                                                  bool isCBC);
    static std::optional<Bytes> DecryptFileToByte(const std::string& inputPath, const MaybeText& key,
                                                  bool isCBC);
    static MaybeText EncryptFileToStr(const std::string& inputPath, const MaybeText& key);
    static MaybeText DecryptFileToStr(const std::string& inputPath, const MaybeText& key);

    // The output may be the input. It is replaced by one rename, or not at all.
    static bool EncryptFileToFile(const std::string& inputPath, const MaybeText& key,
                                  const std::string& outputPath, bool isCBC);
    static bool DecryptFileToFile(const std::string& inputPath, const MaybeText& key,
                                  const std::string& outputPath, bool isCBC);

    /// DES-CBC with the 8-byte key as its own initial vector. None for an empty text or key; failures throw.
    static MaybeText PlatformDecryptStr(const MaybeText& str, const MaybeText& key);

    // For any file, despite their names. Failures throw.
    static void WritePngToBase64(const std::string& inputPath, const std::string& outputPath);
    static Bytes ReadPngFromBase64(const std::string& inputPath);
};

}  // namespace zorb
