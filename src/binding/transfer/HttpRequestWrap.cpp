#include "binding/Wrappers.h"
#include "transfer/HttpRequest.h"

namespace zorb {

void HttpRequestWrap::Register(State& state) {
    state.Library("HttpRequest")
        .Method<&HttpRequest::Post>("Post", {nullptr})
        .Method<&HttpRequest::Get>("Get", {nullptr})
        .Method<&HttpRequest::GetAssetBundle>("GetAssetBundle")
        .Method<&HttpRequest::GetTexture>("GetTexture")
        .Method<&HttpRequest::UpdateRes>("UpdateRes", {0, 0})
        .Describe({"url", "localPath", "func", "updateProcess", "md5Value", "duration", "bufferLimit"})
        .Method<&HttpRequest::WWWLoad>("WWWLoad")
        .Variable<&HttpRequest::TIMEOUT>("TIMEOUT")
        .Variable<&HttpRequest::WaitDuration>("WaitDuration")
        .Variable<&HttpRequest::BufferSize>("BufferSize")
        .Variable<&HttpRequest::compressPriority>("compressPriority")
        .Variable<&HttpRequest::isStopBreakPoint>("isStopBreakPoint");
}

}  // namespace zorb
