#include "engine/base/Digest.h"

#include "engine/base/TlsLibrary.h"

namespace zorb {

Md5::Digest Md5::Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

Md5::Md5() {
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

}  // namespace zorb
