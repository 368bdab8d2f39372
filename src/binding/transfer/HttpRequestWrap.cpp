#include "binding/Wrappers.h"
#include "transfer/HttpRequest.h"

namespace zorb {

void HttpRequestWrap::Register(State& state) {
    state.Library("HttpRequest")
        .Method<&HttpRequest::Post>("Post", {nullptr})
        .Describe({"url", "form", "func", "headers"})
        .Method<&HttpRequest::Get>("Get", {nullptr})
        .Describe({"url", "func", "headers"})
        .Method<&HttpRequest::GetAssetBundle>("GetAssetBundle")
        .Describe({"url", "func", "updateProcess"})
        .Method<&HttpRequest::GetTexture>("GetTexture")
        .Describe({"url", "func", "updateProcess", "isRealable"})
        .Method<&HttpRequest::UpdateRes>("UpdateRes", {0, 0})
        .Describe({"url", "localPath", "func", "updateProcess", "md5Value", "duration", "bufferLimit"})
        .Method<&HttpRequest::WWWLoad>("WWWLoad")
        .Describe({"url", "func", "form"})
        .Variable<&HttpRequest::TIMEOUT>("TIMEOUT")
        .Variable<&HttpRequest::WaitDuration>("WaitDuration")
        .Variable<&HttpRequest::BufferSize>("BufferSize")
        .Variable<&HttpRequest::compressPriority>("compressPriority")
        .Variable<&HttpRequest::isStopBreakPoint>("isStopBreakPoint");
}

}  // namespace zorb
