/*
 * Runs a cipher through a backend made by the TLS library, and turns its failures into Crypto
 * errors. Data goes in through Add, in as many pieces as needed, and Finish ends the run.
 */
#include "engine/base/Cipher.h"

#include "engine/base/Error.h"
#include "engine/base/TlsLibrary.h"

namespace zorb {

Cipher::Cipher(Kind kind, Direction direction, ByteView key, ByteView iv) {
    using TlsLibrary::CipherProblem;
    // Looked up once. If the lookup throws, the static stays unset and the next cipher tries
    // again.
    static const auto make = TlsLibrary::Find<TlsLibrary::CipherMaker>("a cipher", "ZorbMakeCipher");
    CipherBackend* made = nullptr;
    switch (make(static_cast<int>(kind), direction == Direction::Encrypt, key, iv, &made)) {
        case CipherProblem::None: break;
        case CipherProblem::Key:
            throw Error(ErrorKind::Crypto, "a key of {} bytes does not fit this cipher", key.size());
        case CipherProblem::Vector:
            throw Error(ErrorKind::Crypto, "the initial vector does not fit this cipher");
        case CipherProblem::Unavailable: throw Error(ErrorKind::Crypto, "the cipher is not available");
    }
    backend_.reset(made);
}

// Defaulted here because the header only declares CipherBackend, and deleting it needs the full
// type.
Cipher::~Cipher() = default;
Cipher::Cipher(Cipher&&) noexcept = default;
Cipher& Cipher::operator=(Cipher&&) noexcept = default;

Bytes Cipher::Add(ByteView bytes) {
    Bytes result;
    if (!backend_->Add(bytes, result)) throw Error(ErrorKind::Crypto, "the cipher failed");
    return result;
}

Bytes Cipher::Finish(ByteView last) {
    // The last bytes go through Add, so a failure there is not reported as bad padding.
    Bytes result = Add(last);
    if (!backend_->Finish(result))
        throw Error(ErrorKind::Crypto, "the padding is invalid: wrong key or damaged data");
    return result;
}

}  // namespace zorb
