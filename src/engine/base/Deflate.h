#pragma once

#include <functional>
#include <memory>

#include "engine/base/Bytes.h"

struct z_stream_s;

namespace zorb {

/// Packs or unpacks one deflate stream, piece by piece, at the default level.
class DeflateStream {
public:
    enum class Format { Zlib, Gzip };
    enum class Direction { Pack, Unpack };
    using Sink = std::function<void(ByteView)>;

    /// All at once. Unpacking gives up beyond 1 GiB, which a few bytes from outside could otherwise ask for.
    static Bytes Run(Format format, Direction direction, ByteView bytes);

    DeflateStream(Format format, Direction direction, Sink sink);
    ~DeflateStream();

    /// Throws for damaged data. What follows the end of a packed stream is ignored.
    void Add(ByteView bytes);

    /// Throws when the packed stream has been cut short.
    void Finish();

private:
    void Pump(int flush);

    Direction direction_;
    Sink sink_;
    std::unique_ptr<z_stream_s> stream_;
    bool ended_ = false;
};

}  // namespace zorb
