#include "binding/Wrappers.h"
#include "transfer/ZlibCompress.h"

namespace zorb {

void ZlibCompressWrap::Register(State& state) {
    state.Library("ZlibCompress")
        .Method<&ZlibCompress::CompressFile>("CompressFile")
        .Describe({"FileName", "CompressedFileName"})
        .Method<&ZlibCompress::DecompressFile>("DecompressFile")
        .Describe({"CompressedFileName", "DecompressFileName"})
        .Method<&ZlibCompress::CompressBytes>("CompressBytes")
        .Describe({"SourceByte"})
        .Method<&ZlibCompress::DecompressBytes>("DecompressBytes")
        .Describe({"SourceByte"})
        .Method<&ZlibCompress::CompressStream>("CompressStream")
        .Describe({"SourceStream"})
        .Method<&ZlibCompress::DecompressStream>("DecompressStream")
        .Describe({"SourceStream"});
}

}  // namespace zorb
