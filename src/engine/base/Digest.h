#pragma once

#include <array>
#include <memory>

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

}  // namespace zorb
