#include "engine/base/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <utility>

#include "engine/base/Error.h"

namespace zorb {
namespace {

const EVP_CIPHER* Choose(Cipher::Kind kind, size_t keySize) {
    const bool ecb = kind == Cipher::Kind::AesEcb;
    if (kind == Cipher::Kind::DesCbc) {
        if (keySize == 8) return EVP_des_ede3_cbc();
    } else {
        if (keySize == 16) return ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
        if (keySize == 24) return ecb ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
        if (keySize == 32) return ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    }
    throw Error(ErrorKind::Crypto, "a key of {} bytes does not fit this cipher", keySize);
}

void Require(bool succeeded, const char* problem) {
    if (succeeded) return;
    ERR_clear_error();  // The thread's queue of errors would mislead its next TLS call.
    throw Error(ErrorKind::Crypto, problem);
}

}  // namespace

Cipher::Cipher(Kind kind, Direction direction, ByteView key, ByteView iv)
    : context_(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    const EVP_CIPHER* cipher = Choose(kind, key.size());
    Require(std::ssize(iv) == EVP_CIPHER_iv_length(cipher), "the initial vector does not fit this cipher");

    // OpenSSL 3 refuses single DES; triple DES with one key three times gives the same bytes.
    Bytes material;
    while (std::ssize(material) < EVP_CIPHER_key_length(cipher))
        material.insert(material.end(), key.begin(), key.end());
    Require(context_ && EVP_CipherInit_ex(context_.get(), cipher, nullptr, material.data(), iv.data(),
                                          direction == Direction::Encrypt),
            "the cipher is not available");
}

Bytes Cipher::Add(ByteView bytes) {
    Require(std::in_range<int>(bytes.size() + EVP_MAX_BLOCK_LENGTH), "there is too much data for one step");
    Bytes result(bytes.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    Require(EVP_CipherUpdate(context_.get(), result.data(), &size, bytes.data(), bytes.size()),
            "the cipher failed");
    result.resize(size);
    return result;
}

Bytes Cipher::Finish(ByteView last) {
    Bytes result = Add(last);
    uint8_t block[EVP_MAX_BLOCK_LENGTH];
    int size = 0;
    Require(EVP_CipherFinal_ex(context_.get(), block, &size),
            "the padding is invalid: wrong key or damaged data");
    result.insert(result.end(), block, block + size);
    return result;
}

}  // namespace zorb
