#pragma once

#include <cstdint>

#include "engine/base/Bytes.h"

namespace zorb {

// OpenSSL and everything that calls it lie in a library of the program's own beside it (libzorb_tls.so),
// which the first cipher, digest or secure web socket opens: a game that uses none of them never loads
// OpenSSL, and its start relocates none of its tables. Only plain values cross this line; nothing in the
// library throws, and it calls nothing of the program's but the virtual functions and the function pointers
// that it is given.

/// One run of a block cipher, as the library made it.
class CipherBackend {
public:
    virtual ~CipherBackend() = default;

    /// Appends to `out` as much of the result as is known so far; false when the cipher fails.
    virtual bool Add(ByteView bytes, Bytes& out) = 0;
    /// Appends the rest; false when the padding is wrong.
    virtual bool Finish(Bytes& out) = 0;
};

/// An MD5 digest being fed.
class Md5Backend {
public:
    virtual ~Md5Backend() = default;

    virtual void Add(ByteView bytes) = 0;
    /// Writes the 16 bytes of the digest and starts again from nothing.
    virtual void Finish(uint8_t* digest) = 0;
};

namespace TlsLibrary {

/// Raised when the library's interface changes, so that one of another build is refused.
inline constexpr int version = 2;

inline constexpr const char* file = "libzorb_tls.so";

/// What the program asks of a cipher. `kind` is a `Cipher::Kind`.
enum class CipherProblem { None, Key, Vector, Unavailable };

using CipherMaker = CipherProblem (*)(int kind, bool encrypt, ByteView key, ByteView iv,
                                      CipherBackend** cipher);
using Md5Maker = Md5Backend* (*)();

/// The library's function `name`, opening the library on first need (once a process) for `use` ("a
/// cipher"). Throws NotSupported, naming the library and the package that it needs, when it cannot be
/// opened, lacks the function or belongs to another build.
void* Address(const char* use, const char* name);

template <class Function>
Function Find(const char* use, const char* name) {
    return reinterpret_cast<Function>(Address(use, name));
}

}  // namespace TlsLibrary
}  // namespace zorb
