#include "binding/Wrappers.h"
#include "transfer/ZlibCompress.h"

namespace zorb {

void ZlibCompressWrap::Register(State& state) {
    state.Library("ZlibCompress")
        .Method<&ZlibCompress::CompressFile>("CompressFile")
        .Method<&ZlibCompress::DecompressFile>("DecompressFile")
        .Method<&ZlibCompress::CompressBytes>("CompressBytes")
        .Method<&ZlibCompress::DecompressBytes>("DecompressBytes")
        .Method<&ZlibCompress::CompressStream>("CompressStream")
        .Method<&ZlibCompress::DecompressStream>("DecompressStream");
}

}  // namespace zorb
