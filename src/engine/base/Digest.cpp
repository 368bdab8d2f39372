/*
 * Computes MD5 through a backend made by the TLS library, and a cheaper checksum through zlib
 * alone.
 */
#include "engine/base/Digest.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/TlsLibrary.h"

namespace zorb {

Md5::Digest Md5::Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

Md5::Md5() {
    // Looked up once for all digests; if the lookup throws, the next Md5 tries again.
    static const auto make = TlsLibrary::Find<TlsLibrary::Md5Maker>("an MD5 digest", "ZorbMakeMd5");
    backend_.reset(make());
}

Md5::~Md5() = default;
Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;

void Md5::Add(ByteView bytes) {
    backend_->Add(bytes);
}

Md5::Digest Md5::Finish() {
    Digest digest;
    backend_->Finish(digest.data());
    return digest;
}

// Piece borders leave no mark: "a", "b" gives the same as "ab". No pieces give
// "0000000000000001-0", as Adler-32 starts at 1.
std::string Checksum(std::initializer_list<std::string_view> pieces) {
    uLong crc = crc32(0, nullptr, 0), adler = adler32(0, nullptr, 0);
    size_t length = 0;
    for (const std::string_view piece : pieces) {
        const auto* bytes = reinterpret_cast<const Bytef*>(piece.data());
        crc = crc32_z(crc, bytes, piece.size());
        adler = adler32_z(adler, bytes, piece.size());
        length += piece.size();
    }
    return fmt::format("{:08x}{:08x}-{:x}", crc, adler, length);
}

}  // namespace zorb
