#include "binding/Wrappers.h"
#include "transfer/HttpDownload.h"

namespace zorb {

void HttpDownloadWrap::Register(State& state) {
    using D = HttpDownload;
    state.Class<HttpDownload>("HttpDownload")
        .Method<&D::SetThreadPoolParams>("SetThreadPoolParams")
        .Describe({"work", "complete"})
        .Describe({"work", "complete"})
        .Method<&D::SendWebRequest>("SendWebRequest")
        .Method<&D::Dispose>("Dispose")
        .Constructor<>()
        .Constructor<std::string, std::string>()
        .Describe({"url", "savePath"})
        .Variable<&D::httpVersion>("httpVersion")
        .Variable<&D::DefaultUserAgent>("DefaultUserAgent")
        .Variable<&D::buffSize>("buffSize")
        .Variable<&D::useThreadPool>("useThreadPool")
        .Variable<&D::deleteExceptionFile>("deleteExceptionFile")
        .Variable<&D::bKeeyBytes>("bKeeyBytes")
        .Variable<&D::dynamicCheckMD5>("dynamicCheckMD5")
        .Variable<&D::waitThreadTime>("waitThreadTime")
        .Variable<&D::requestTimeOut>("requestTimeOut")
        .Variable<&D::readWriteTimeOut>("readWriteTimeOut")
        .Variable<&D::responseTimeOut>("responseTimeOut")
        .Variable<&D::threadPriority>("threadPriority")
        .Variable<&D::createTempFile>("createTempFile")
        .Variable<&D::writeBufferValue>("writeBufferValue")
        .Variable<&D::writeAsync>("writeAsync")
        .Variable<&D::flushToDisk>("flushToDisk")
        .Variable<&D::limitSpeed>("limitSpeed")
        .Variable<&D::showDebugLog>("showDebugLog")
        .Variable<&D::useThreadLock>("useThreadLock")
        .Variable("totalSize", [](D& self) { return self.totalSize(); })
        .Variable("downloadSize", [](D& self) { return self.downloadSize(); })
        .Variable("progress", [](D& self) { return self.progress(); })
        .Variable("isDone", [](D& self) { return self.isDone(); })
        .Variable("error", [](D& self) { return self.error(); })
        .Variable("errorCode", [](D& self) { return self.errorCode(); })
        .Variable("errorMsg", [](D& self) { return self.errorMsg(); })
        .Variable("data", [](D& self) { return self.data(); })
        .Variable("md5", [](D& self) { return self.md5(); })
        .Variable<&D::url>("url")
        .Variable<&D::savePath>("savePath")
        .Variable("downSpeed", [](D& self) { return self.downSpeed(); });
}

}  // namespace zorb
