// The ciphers and digests of the TLS library, over OpenSSL. The digest uses MD5's own functions, rather than
// the general ones behind providers: those load OpenSSL's configuration and start its providers at the
// first digest of a run, some milliseconds.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/err.h>
#include <openssl/evp.h>

#include <utility>

#include "engine/base/Cipher.h"
#include "engine/base/TlsLibrary.h"

#include <openssl/md5.h>

namespace zorb {
namespace {

using TlsLibrary::CipherProblem;

const EVP_CIPHER* Choose(Cipher::Kind kind, size_t keySize) {
    const bool ecb = kind == Cipher::Kind::AesEcb;
    if (kind == Cipher::Kind::DesCbc) {
        if (keySize == 8) return EVP_des_ede3_cbc();
    } else {
        if (keySize == 16) return ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
        if (keySize == 24) return ecb ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
        if (keySize == 32) return ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    }
    return nullptr;
}

/// False when OpenSSL failed, with the thread's queue of errors cleared: it would mislead its next TLS call.
bool Check(int succeeded) {
    if (!succeeded) ERR_clear_error();
    return succeeded;
}

class OpenSslCipher final : public CipherBackend {
public:
    explicit OpenSslCipher(EVP_CIPHER_CTX* context) : context_(context) {}
    ~OpenSslCipher() override { EVP_CIPHER_CTX_free(context_); }

    bool Add(ByteView bytes, Bytes& out) override {
        if (!std::in_range<int>(bytes.size() + EVP_MAX_BLOCK_LENGTH)) return false;
        const size_t start = out.size();
        out.resize(start + bytes.size() + EVP_MAX_BLOCK_LENGTH);
        int size = 0;
        const bool done = Check(EVP_CipherUpdate(context_, out.data() + start, &size, bytes.data(),
                                                 static_cast<int>(bytes.size())));
        out.resize(start + (done ? size : 0));
        return done;
    }

    bool Finish(Bytes& out) override {
        uint8_t block[EVP_MAX_BLOCK_LENGTH];
        int size = 0;
        if (!Check(EVP_CipherFinal_ex(context_, block, &size))) return false;
        out.insert(out.end(), block, block + size);
        return true;
    }

private:
    EVP_CIPHER_CTX* context_;
};

class OpenSslMd5 final : public Md5Backend {
public:
    OpenSslMd5() { MD5_Init(&context_); }

    void Add(ByteView bytes) override { MD5_Update(&context_, bytes.data(), bytes.size()); }

    void Finish(uint8_t* digest) override {
        MD5_Final(digest, &context_);
        MD5_Init(&context_);
    }

private:
    MD5_CTX context_;
};

}  // namespace
}  // namespace zorb

using namespace zorb;

extern "C" __attribute__((visibility("default"))) int ZorbTlsVersion() {
    return TlsLibrary::version;
}

extern "C" __attribute__((visibility("default"))) CipherProblem ZorbMakeCipher(int kind, bool encrypt,
                                                                               ByteView key, ByteView iv,
                                                                               CipherBackend** made) {
    const EVP_CIPHER* cipher = Choose(static_cast<Cipher::Kind>(kind), key.size());
    if (!cipher) return CipherProblem::Key;
    if (std::ssize(iv) != EVP_CIPHER_iv_length(cipher)) return CipherProblem::Vector;
    // OpenSSL 3 refuses single DES; triple DES with one key three times gives the same bytes.
    Bytes material;
    while (std::ssize(material) < EVP_CIPHER_key_length(cipher))
        material.insert(material.end(), key.begin(), key.end());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context ||
        !Check(EVP_CipherInit_ex(context, cipher, nullptr, material.data(), iv.data(), encrypt))) {
        EVP_CIPHER_CTX_free(context);
        return CipherProblem::Unavailable;
    }
    *made = new OpenSslCipher(context);
    return CipherProblem::None;
}

extern "C" __attribute__((visibility("default"))) Md5Backend* ZorbMakeMd5() {
    return new OpenSslMd5;
}
