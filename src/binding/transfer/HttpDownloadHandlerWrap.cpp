#include "binding/Wrappers.h"
#include "engine/base/Error.h"
#include "transfer/HttpDownloadHandler.h"

namespace zorb {
namespace {

void OnlyNil(std::string_view name, bool given) {
    if (given) throw Error(ErrorKind::Argument, "HttpDownloadHandler.{} can only be let go (nil)", name);
}

}  // namespace

// Scripts have no file or hasher objects: they read whether these are there (the file as its path) and may
// let them go by assigning nil. The cache and its copy buffer are byte contents.
void HttpDownloadHandlerWrap::Register(State& state) {
    using H = HttpDownloadHandler;
    state.Class<H, ScriptedDownloadHandler>("HttpDownloadHandler")
        .Method<&H::GetWriteFile>("GetWriteFile")
        .Method<&H::UpdateWrite>("UpdateWrite")
        .Method<&H::Clear>("Clear")
        .Method<&H::Init>("Init")
        .Describe({"filePath", "fileHashStr", "writeDuration", "writeLimit"})
        .Method<&H::CheckMd5>("CheckMd5")
        .Describe({"md5Value"})
        .Constructor<Bytes, std::string, std::string, float, int>()
        .Describe({"buffer", "filePath", "hashStr", "writeDuration", "writeLimit"})
        .Variable<&H::CurFileSize>("CurFileSize")
        .Variable<&H::localPath>("localPath")
        .Variable(
            "_writeFile",
            [](H& self) { return self._writeFile ? std::optional(self.localPath) : std::nullopt; },
            [](H& self, const std::optional<std::string>& file) {
                OnlyNil("_writeFile", file.has_value());
                self._writeFile.reset();
            })
        .Variable(
            "md5", [](H& self) { return self.md5.has_value(); },
            [](H& self, std::optional<bool> hasher) {
                OnlyNil("md5", hasher.value_or(false));
                self.md5.reset();
            })
        .Variable<&H::hashStr>("hashStr")
        .Variable<&H::errorStr>("errorStr")
        .Variable<&H::_writeDuration>("_writeDuration")
        .Variable<&H::_passTime>("_passTime")
        .Variable<&H::_cacheOffset>("_cacheOffset")
        .Variable<&H::_lastOffset>("_lastOffset")
        .Variable<&H::cacheBuffer>("cacheBuffer")
        .Variable(
            "cacheStream", [](H& self) { return self.cacheStream; },
            [](H& self, std::optional<Bytes> cache) { self.SetCacheStream(std::move(cache)); })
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
