/*
 * Runs bytes through zlib in either direction and hands the output to a sink in chunks of at most
 * 32 KiB. Add feeds input and Finish ends it, both through Pump, which holds the only calls that
 * pack or unpack. The ended_ flag ties them together: once zlib reports the end of the stream,
 * further input is passed over, and an unpacking stream that never got there fails in Finish.
 */
#include "engine/base/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"

namespace zorb {
namespace {

constexpr size_t gibibyte = 1 << 30;

}  // namespace

Bytes DeflateStream::Run(Format format, Direction direction, ByteView bytes) {
    Bytes result;
    DeflateStream stream(format, direction, [&](ByteView chunk) {
        if (direction == Direction::Unpack && result.size() + chunk.size() > gibibyte) {
            throw Error(ErrorKind::Format, "the data unpacks to more than 1 GiB");
        }
        result.insert(result.end(), chunk.begin(), chunk.end());
    });
    stream.Add(bytes);
    stream.Finish();
    return result;
}

DeflateStream::DeflateStream(Format format, Direction direction, Sink sink)
    : direction_(direction), sink_(std::move(sink)), stream_(std::make_unique<z_stream>()) {
    // Adding 16 asks zlib for a gzip wrapper, so 15 becomes 31; unpacking then accepts that one
    // wrapper only.
    const int windowBits = MAX_WBITS + (format == Format::Gzip ? 16 : 0);
    const int status = direction == Direction::Pack
                           ? deflateInit2(stream_.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8,
                                          Z_DEFAULT_STRATEGY)
                           : inflateInit2(stream_.get(), windowBits);
    if (status != Z_OK) throw Error(ErrorKind::InvalidOperation, "zlib cannot start: {}", zError(status));
}

DeflateStream::~DeflateStream() {
    direction_ == Direction::Pack ? deflateEnd(stream_.get()) : inflateEnd(stream_.get());
}

void DeflateStream::Add(ByteView bytes) {
    while (!bytes.empty() && !ended_) {
        stream_->next_in = bytes.data();
        // zlib counts input in 32 bits, so 2.5 GiB goes in as 1, 1 and 0.5 GiB.
        stream_->avail_in = std::min(bytes.size(), gibibyte);
        bytes = bytes.subspan(stream_->avail_in);
        Pump(Z_NO_FLUSH);
    }
}

void DeflateStream::Finish() {
    if (direction_ == Direction::Pack && !ended_) Pump(Z_FINISH);
    if (!ended_) throw Error(ErrorKind::Format, "the packed data is cut short");
}

void DeflateStream::Pump(int flush) {
    uint8_t chunk[32 * 1024];
    // A full chunk may mean that more output waits. After exactly 64 KiB a third round finds
    // nothing and gets Z_BUF_ERROR, which is therefore no failure.
    do {
        stream_->next_out = chunk;
        stream_->avail_out = sizeof chunk;
        const int status =
            direction_ == Direction::Pack ? deflate(stream_.get(), flush) : inflate(stream_.get(), flush);
        ended_ = status == Z_STREAM_END;
        if (!ended_ && status != Z_OK && status != Z_BUF_ERROR) {
            throw Error(ErrorKind::Format, "the packed data is damaged: {}",
                        stream_->msg ? stream_->msg : zError(status));
        }
        sink_(ByteView(chunk, sizeof chunk - stream_->avail_out));
    } while (!ended_ && stream_->avail_out == 0);
}

}  // namespace zorb
