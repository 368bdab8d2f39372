/*
 * Encrypts and decrypts texts and files with AES, and decrypts texts in one DES form. The text
 * calls make a cipher in CreateRijndael and finish it in one go. The file calls go through
 * FileToBytes or FileToFile, which share WriteStream and differ in where the output lands: a
 * buffer or a file. The inner helpers throw on failure, and the try blocks around them turn that
 * into a log entry and an empty or false result. Ciphers are made anew for each call, so nothing
 * carries over between calls.
 */
#include "core/common/AESEncryptScript.h"

#include "core/common/CommonTools.h"
#include "engine/base/Base64.h"
#include "engine/base/Cipher.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

using enum Cipher::Direction;
using MaybeText = AESEncryptScript::MaybeText;

// Constants of the file format, not secrets.
constexpr std::string_view initialVector = "3333333333333333";
// Its length is also the length of the finished ECB key: 32 characters.
constexpr std::u16string_view keyFill = u"55555555555555555555555555555555";

// Turns a missing value into an exception, so that the callers' catch blocks handle it like any
// other failure. An empty text passes.
const std::string& Required(const MaybeText& text, std::string_view what) {
    if (!text) throw Error(ErrorKind::NullReference, "there is no {}", what);
    return *text;
}

void CreateDir(const std::string& filePath) {
    Directory::Create(std::string(Path::Parent(filePath)));
}

// A missing key throws here, so callers make the cipher inside their try block.
Cipher CreateRijndael(const MaybeText& key, bool isCBC, Cipher::Direction direction) {
    if (isCBC)
        return {Cipher::Kind::AesCbc, direction, AsBytes(Required(key, "key")), AsBytes(initialVector)};
    // The fill is appended first and the whole then cut to 32 UTF-16 units: a 5-character key
    // gains 27 fill characters, a 40-character key loses its last 8. Both sides must do this
    // alike, or the text does not decrypt.
    const std::u16string characters = ToUtf16(Required(key, "key")).append(keyFill).substr(0, keyFill.size());
    return {Cipher::Kind::AesEcb, direction, AsBytes(ToUtf8(characters))};
}

// Takes the cipher by value because Finish ends its use; one cipher serves one stream.
void WriteStream(Cipher transform, const std::string& inputPath,
                 const std::function<void(ByteView)>& output) {
    // A packaged file cannot be opened as a plain file, so it is read whole and comes out in a
    // single piece.
    if (CommonTools::IsPackaged(inputPath))
        return output(transform.Finish(CommonTools::RequireAllBytes(inputPath)));
    File::ReadInChunks(inputPath, [&](ByteView chunk) { output(transform.Add(chunk)); });
    // The cipher holds back the end of the data until Finish, so this must follow the last chunk,
    // and runs for an empty file too.
    output(transform.Finish());
}

std::optional<Bytes> FileToBytes(Cipher::Direction direction, const std::string& inputPath,
                                 const MaybeText& key, bool isCBC) {
    try {
        Bytes result;
        // Output is gathered chunk by chunk; if a later chunk fails, the partial result is dropped
        // with the exception.
        WriteStream(CreateRijndael(key, isCBC, direction), inputPath,
                    [&](ByteView chunk) { result.insert(result.end(), chunk.begin(), chunk.end()); });
        return result;
    } catch (const std::exception& failure) {
        Log::Error("{}FileToByte:{}\n{}", ToString(direction), inputPath, FullText(failure));
        return std::nullopt;
    }
}

bool FileToFile(Cipher::Direction direction, const std::string& inputPath, const MaybeText& key,
                const std::string& outputPath, bool isCBC) {
    // When input and output are the same path, the result goes to a side file first, since the
    // input is still being read while output is written.
    const std::string writtenPath = inputPath == outputPath ? outputPath + ".tempEncrypt" : outputPath;
    try {
        // The folder has to exist before the output file is opened in it.
        CreateDir(outputPath);
        AtomicFile output(writtenPath);
        WriteStream(CreateRijndael(key, isCBC, direction), inputPath,
                    [&](ByteView chunk) { output.Write(chunk); });
        output.Commit();
        // Comes after the commit, when the side file is complete and the input has been read to
        // its end.
        if (writtenPath != outputPath) File::Move(writtenPath, outputPath);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}FileToFile:{}\n{}\n{}", ToString(direction), inputPath, writtenPath, FullText(failure));
        return false;
    }
}

}  // namespace

MaybeText AESEncryptScript::EncryptStrToStr(const MaybeText& toEncrypt, const MaybeText& key, bool isCBC) {
    try {
        return Base64::Encode(
            CreateRijndael(key, isCBC, Encrypt).Finish(AsBytes(Required(toEncrypt, "text"))));
    } catch (const std::exception& failure) {
        Log::Error("Encrypt:{}", FullText(failure));
        return std::nullopt;
    }
}

MaybeText AESEncryptScript::DecryptStrToStr(const MaybeText& toDecrypt, const MaybeText& key, bool isCBC) {
    try {
        const Bytes encrypted = Base64::Decode(Required(toDecrypt, "text"));
        // A wrong key can yield bytes that are not UTF-8; the conversion keeps the returned text
        // valid.
        return ToValidUtf8(AsText(CreateRijndael(key, isCBC, Decrypt).Finish(encrypted)));
    } catch (const std::exception& failure) {
        Log::Error("Decrypt:{}\n{}", toDecrypt.value_or(""), FullText(failure));
        return std::nullopt;
    }
}

std::optional<Bytes> AESEncryptScript::EncryptFileToByte(const std::string& inputPath, const MaybeText& key,
                                                         bool isCBC) {
    return FileToBytes(Encrypt, inputPath, key, isCBC);
}

std::optional<Bytes> AESEncryptScript::DecryptFileToByte(const std::string& inputPath, const MaybeText& key,
                                                         bool isCBC) {
    return FileToBytes(Decrypt, inputPath, key, isCBC);
}

MaybeText AESEncryptScript::EncryptFileToStr(const std::string& inputPath, const MaybeText& key) {
    // The false selects ECB, so decrypting this text needs isCBC false as well.
    const auto bytes = EncryptFileToByte(inputPath, key, false);
    return bytes ? MaybeText(Base64::Encode(*bytes)) : std::nullopt;
}

MaybeText AESEncryptScript::DecryptFileToStr(const std::string& inputPath, const MaybeText& key) {
    // The file must hold raw ECB output, as EncryptFileToFile writes it with isCBC false, not the
    // Base64 text that EncryptFileToStr returns.
    const auto bytes = DecryptFileToByte(inputPath, key, false);
    return bytes ? MaybeText(ToValidUtf8(AsText(*bytes))) : std::nullopt;
}

bool AESEncryptScript::EncryptFileToFile(const std::string& inputPath, const MaybeText& key,
                                         const std::string& outputPath, bool isCBC) {
    return FileToFile(Encrypt, inputPath, key, outputPath, isCBC);
}

bool AESEncryptScript::DecryptFileToFile(const std::string& inputPath, const MaybeText& key,
                                         const std::string& outputPath, bool isCBC) {
    return FileToFile(Decrypt, inputPath, key, outputPath, isCBC);
}

MaybeText AESEncryptScript::PlatformDecryptStr(const MaybeText& str, const MaybeText& key) {
    if (!str || str->empty() || !key || key->empty()) return std::nullopt;
    std::string asciiKey;
    // One byte per UTF-16 unit, so the key keeps its length in units: "é" becomes one question
    // mark, a character outside the basic plane becomes two.
    for (const char16_t unit : ToUtf16(*key)) asciiKey += unit < 0x80 ? static_cast<char>(unit) : '?';
    Cipher cipher(Cipher::Kind::DesCbc, Decrypt, AsBytes(asciiKey), AsBytes(asciiKey));
    return ToValidUtf8(AsText(cipher.Finish(Base64::Decode(*str))));
}

void AESEncryptScript::WritePngToBase64(const std::string& inputPath, const std::string& outputPath) {
    File::WriteAllText(outputPath, Base64::Encode(CommonTools::RequireAllBytes(inputPath)));
}

Bytes AESEncryptScript::ReadPngFromBase64(const std::string& inputPath) {
    // A missing packaged file reads as none, which Required turns into an exception naming the
    // path.
    return Base64::Decode(Required(CommonTools::ReadAllText(inputPath), "file " + inputPath));
}

}  // namespace zorb
