#pragma once

#include <memory>

#include "engine/base/Bytes.h"

namespace zorb {

class CipherBackend;

/// One run of a block cipher with PKCS7 padding. Its errors never show the key or the data. The first one
/// opens the TLS library, and throws NotSupported when it cannot.
class Cipher {
public:
    enum class Kind { AesEcb, AesCbc, DesCbc };
    enum class Direction { Decrypt, Encrypt };

    /// An AES key has 16, 24 or 32 bytes, a DES key 8. `iv` is one block, or empty for ECB.
    Cipher(Kind kind, Direction direction, ByteView key, ByteView iv = {});
    ~Cipher();
    Cipher(Cipher&&) noexcept;
    Cipher& operator=(Cipher&&) noexcept;

    /// As much of the result as is known so far.
    Bytes Add(ByteView bytes);

    /// The rest of the result. Throws when the padding is wrong, as it mostly is under a wrong key.
    Bytes Finish(ByteView last = {});

private:
    std::unique_ptr<CipherBackend> backend_;
};

}  // namespace zorb
