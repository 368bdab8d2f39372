#include "engine/base/Digest.h"

// The digest's own functions, rather than the general ones behind providers: those load OpenSSL's
// configuration and start its providers at the first digest of a run, some milliseconds of the start.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include "engine/base/Error.h"

namespace zorb {

Md5::Digest Md5::Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

Md5::Md5() : context_(new MD5_CTX, [](MD5_CTX* context) { delete context; }) {
    Start();
}

void Md5::Add(ByteView bytes) {
    MD5_Update(context_.get(), bytes.data(), bytes.size());
}

Md5::Digest Md5::Finish() {
    Digest digest;
    MD5_Final(digest.data(), context_.get());
    Start();
    return digest;
}

void Md5::Start() {
    if (!MD5_Init(context_.get())) {
        throw Error(ErrorKind::Crypto, "MD5 is not available");
    }
}

}  // namespace zorb
