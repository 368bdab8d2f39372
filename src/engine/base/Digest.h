#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace zorb {

class Md5Backend;

/// An MD5 digest, fed piece by piece. The first one opens the TLS library, and throws NotSupported when it
/// cannot.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Of(ByteView bytes);

    Md5();
    ~Md5();
    Md5(Md5&&) noexcept;
    Md5& operator=(Md5&&) noexcept;

    void Add(ByteView bytes);

    /// The digest of what was added. Afterwards it starts again from nothing.
    Digest Finish();

private:
    std::unique_ptr<Md5Backend> backend_;
};

/// Names what the pieces hold, one after another, in hexadecimal: zlib's CRC-32 and Adler-32 of them and
/// their length. No digest against tampering, but no two texts of one game share it by chance, and it needs
/// no library opened, as a digest does.
std::string Checksum(std::initializer_list<std::string_view> pieces);

}  // namespace zorb
