#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"

/// Single zlib streams (two-byte header, deflate at level 6, Adler-32), in files or in memory. A truncated
/// or damaged stream is a failure. On the calling thread.
namespace zorb::ZlibCompress {

/// Copies go in blocks of this many bytes.
inline constexpr size_t copyBlock = 2048;

// True when the whole input went through. An input that cannot be opened throws, after the output has been
// created empty; an input that is the output fails without touching it.
bool CompressFile(const std::string& FileName, const std::string& CompressedFileName);
bool DecompressFile(const std::string& CompressedFileName, const std::string& DecompressFileName);

// None on any failure.
std::optional<Bytes> CompressBytes(ByteView SourceByte);
std::optional<Bytes> DecompressBytes(ByteView SourceByte);

/// Streams are byte contents here; the result is a new one.
std::optional<Bytes> CompressStream(ByteView SourceStream);
std::optional<Bytes> DecompressStream(ByteView SourceStream);

}  // namespace zorb::ZlibCompress
