#include "engine/base/Digest.h"

#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace zorb {

Md5::Digest Md5::Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

Md5::Md5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Start();
}

void Md5::Add(ByteView bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

Md5::Digest Md5::Finish() {
    Digest digest;
    EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
    Start();
    return digest;
}

void Md5::Start() {
    if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)) {
        throw Error(ErrorKind::Crypto, "MD5 is not available");
    }
}

}  // namespace zorb
