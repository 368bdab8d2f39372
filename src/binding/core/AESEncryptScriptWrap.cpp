#include "binding/Wrappers.h"
#include "core/common/AESEncryptScript.h"

namespace zorb {

void AESEncryptScriptWrap::Register(State& state) {
    using AES = AESEncryptScript;
    state.Class<AES>("AESEncryptScript")
        .Method<&AES::WritePngToBase64>("WritePngToBase64")
        .Method<&AES::ReadPngFromBase64>("ReadPngFromBase64")
        .Method<&AES::EncryptStrToStr>("EncryptStrToStr", {false})
        .Method<&AES::DecryptStrToStr>("DecryptStrToStr", {false})
        .Method<&AES::EncryptFileToStr>("EncryptFileToStr")
        .Method<&AES::DecryptFileToStr>("DecryptFileToStr")
        .Method<&AES::EncryptFileToByte>("EncryptFileToByte", {false})
        .Method<&AES::DecryptFileToByte>("DecryptFileToByte", {false})
        .Method<&AES::EncryptFileToFile>("EncryptFileToFile", {false})
        .Method<&AES::DecryptFileToFile>("DecryptFileToFile", {false})
        .Method<&AES::PlatformDecryptStr>("PlatformDecryptStr")
        .Constructor<>();
}

}  // namespace zorb
