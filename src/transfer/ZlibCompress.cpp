#include "transfer/ZlibCompress.h"

#include "engine/base/Deflate.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"

namespace zorb::ZlibCompress {
namespace {

using Direction = DeflateStream::Direction;

bool CopyFile(const std::string& from, const std::string& to, Direction direction) {
    if (File::Exists(from) && File::Exists(to) && File::IsSame(from, to)) return false;
    FileStream output(to, FileStream::Mode::Create);
    FileStream input(from, FileStream::Mode::Read);
    try {
        DeflateStream stream(DeflateStream::Format::Zlib, direction,
                             [&output](ByteView bytes) { output.Write(bytes); });
        std::array<uint8_t, copyBlock> block;
        while (const size_t count = input.Read(block)) stream.Add(ByteView(block).first(count));
        stream.Finish();
        output.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<Bytes> Run(ByteView bytes, Direction direction) {
    try {
        return DeflateStream::Run(DeflateStream::Format::Zlib, direction, bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool CompressFile(const std::string& FileName, const std::string& CompressedFileName) {
    return CopyFile(FileName, CompressedFileName, Direction::Pack);
}

bool DecompressFile(const std::string& CompressedFileName, const std::string& DecompressFileName) {
    return CopyFile(CompressedFileName, DecompressFileName, Direction::Unpack);
}

std::optional<Bytes> CompressBytes(ByteView SourceByte) {
    return Run(SourceByte, Direction::Pack);
}

std::optional<Bytes> DecompressBytes(ByteView SourceByte) {
    return Run(SourceByte, Direction::Unpack);
}

std::optional<Bytes> CompressStream(ByteView SourceStream) {
    return Run(SourceStream, Direction::Pack);
}

std::optional<Bytes> DecompressStream(ByteView SourceStream) {
    return Run(SourceStream, Direction::Unpack);
}

}  // namespace zorb::ZlibCompress
