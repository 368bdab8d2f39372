#include "binding/Wrappers.h"
#include "core/common/AESEncryptScript.h"

namespace zorb {

void AESEncryptScriptWrap::Register(State& state) {
    using AES = AESEncryptScript;
    state.Class<AES>("AESEncryptScript")
        .Method<&AES::WritePngToBase64>("WritePngToBase64")
        .Describe({"inputPath", "outputPath"})
        .Method<&AES::ReadPngFromBase64>("ReadPngFromBase64")
        .Describe({"inputPath"})
        .Method<&AES::EncryptStrToStr>("EncryptStrToStr", {false})
        .Describe({"toEncrypt", "key", "isCBC"})
        .Method<&AES::DecryptStrToStr>("DecryptStrToStr", {false})
        .Describe({"toDecrypt", "key", "isCBC"})
        .Method<&AES::EncryptFileToStr>("EncryptFileToStr")
        .Describe({"inputPath", "key"})
        .Method<&AES::DecryptFileToStr>("DecryptFileToStr")
        .Describe({"inputPath", "key"})
        .Method<&AES::EncryptFileToByte>("EncryptFileToByte", {false})
        .Describe({"inputPath", "key", "isCBC"})
        .Method<&AES::DecryptFileToByte>("DecryptFileToByte", {false})
        .Describe({"inputPath", "key", "isCBC"})
        .Method<&AES::EncryptFileToFile>("EncryptFileToFile", {false})
        .Describe({"inputPath", "key", "outputPath", "isCBC"})
        .Method<&AES::DecryptFileToFile>("DecryptFileToFile", {false})
        .Describe({"inputPath", "key", "outputPath", "isCBC"})
        .Method<&AES::PlatformDecryptStr>("PlatformDecryptStr")
        .Describe({"str", "key"})
        .Constructor<>();
}

}  // namespace zorb
