#include "binding/Wrappers.h"
#include "transfer/HttpDownloadHandler.h"

namespace zorb {

// The file, the hasher and the cache have no script form: scripts read whether they are there, and how big.
void HttpDownloadHandlerWrap::Register(State& state) {
    using H = HttpDownloadHandler;
    state.Class<H, ScriptedDownloadHandler>("HttpDownloadHandler")
        .Method<&H::GetWriteFile>("GetWriteFile")
        .Method<&H::UpdateWrite>("UpdateWrite")
        .Method<&H::Clear>("Clear")
        .Method<&H::Init>("Init")
        .Method<&H::CheckMd5>("CheckMd5")
        .Constructor<Bytes, std::string, std::string, float, int>()
        .Variable<&H::CurFileSize>("CurFileSize")
        .Variable<&H::localPath>("localPath")
        .Variable("_writeFile",
                  [](H& self) { return self._writeFile ? std::optional(self.localPath) : std::nullopt; })
        .Variable("md5", [](H& self) { return self.md5.has_value(); })
        .Variable<&H::hashStr>("hashStr")
        .Variable<&H::errorStr>("errorStr")
        .Variable<&H::_writeDuration>("_writeDuration")
        .Variable<&H::_passTime>("_passTime")
        .Variable<&H::_cacheOffset>("_cacheOffset")
        .Variable<&H::_lastOffset>("_lastOffset")
        .Variable("cacheBuffer", [](H& self) { return self.cacheBuffer.size(); })
        .Variable(
            "cacheStream",
            [](H& self) { return self.cacheStream ? std::optional(self.cacheStream->size()) : std::nullopt; })
        .Variable<&H::LastTime>("LastTime")
        .Variable<&H::LastDataSize>("LastDataSize")
        .Variable<&H::DownloadSpeed>("DownloadSpeed")
        .Variable<&H::TotalFileSize>("TotalFileSize")
        .Variable("IsCanWrite", [](H& self) { return self.IsCanWrite(); })
        .Variable("RealByte", [](H& self) { return self.RealByte(); })
        .Variable("Speed", [](H& self) { return self.Speed(); })
        .Variable("FileSize", [](H& self) { return self.FileSize(); })
        .Variable("DownloadProgress", [](H& self) { return self.DownloadProgress(); });
}

}  // namespace zorb
