#pragma once

#include <array>
#include <memory>

#include "engine/base/Bytes.h"

struct MD5state_st;

namespace zorb {

/// An MD5 digest, fed piece by piece.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Of(ByteView bytes);

    Md5();
    void Add(ByteView bytes);

    /// The digest of what was added. Afterwards it starts again from nothing.
    Digest Finish();

private:
    void Start();

    std::unique_ptr<MD5state_st, void (*)(MD5state_st*)> context_;
};

}  // namespace zorb
