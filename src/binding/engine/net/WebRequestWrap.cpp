/*
 * Gives scripts web requests together with the handlers that supply the body to send and take in
 * the body received. A script creates a request through a factory such as Get, Post or Put, or
 * through the constructor, sends it, and reads the outcome from the request and its download
 * handler. Bundle requests have a library of their own, whose GetContent relies on the handler
 * that GetAssetBundle installed.
 */
#include "binding/Wrappers.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"

namespace zorb {
namespace {

// Takes url and body by value so both can be moved into the request and its upload handler without
// a further copy.
Ref<WebRequest> Put(std::string url, Bytes body) {
    auto request = New<WebRequest>(std::move(url), "PUT");
    request->uploadHandler = New<RawUploadHandler>(std::move(body));
    // Buffers the server's reply, so scripts can read its data and text after a PUT as well.
    request->downloadHandler = New<BufferDownloadHandler>();
    return request;
}

Ref<WebRequest> GetAssetBundle(std::string url) {
    auto request = New<WebRequest>(std::move(url), "GET");
    // This handler type is what BundleOf looks for later; with another one, GetContent would
    // throw.
    request->downloadHandler = New<BundleDownloadHandler>();
    return request;
}

/// The bundle that a request of `GetAssetBundle` received: none until it is done, or when the body was
/// no bundle.
Ref<AssetBundle> BundleOf(const WebRequest& request) {
    // dynamic_cast gives null both for a handler of another type and for no handler at all, so one
    // check covers both cases.
    const auto* handler = dynamic_cast<const BundleDownloadHandler*>(request.downloadHandler.Get());
    if (!handler)
        throw Error(ErrorKind::Argument, "the request was not made to get a bundle: {}", request.url);
    // May be an empty Ref, which is not an error here: only a wrong kind of request throws.
    return handler->Bundle();
}

}  // namespace

void AssetBundleWebRequestWrap::Register(State& state) {
    // The two entries belong together: the request made by GetAssetBundle is the one to hand to
    // GetContent.
    state.Library("BundleWebRequest")
        .Method<&GetAssetBundle>("GetAssetBundle")
        .Describe({"url"})
        .Method<&BundleOf>("GetContent")
        .Describe({"request"});
}

void WebRequestWrap::Register(State& state) {
    using R = WebRequest;
    // Put is the local function above, while Get, Head and Post come from WebRequest itself. The
    // constructor's method defaults to GET, so WebRequest(url) and WebRequest(url, "GET") build
    // the same request, and unlike Put it sets no handlers in this binding.
    state.Class<R>("WebRequest")
        .Method<&R::Get>("Get")
        .Describe({"url"})
        .Method<&R::Head>("Head")
        .Describe({"url"})
        .Method<&R::Post>("Post")
        .Describe({"url", "form"})
        .Method<&Put>("Put")
        .Describe({"url", "body"})
        .Method<&R::SetRequestHeader>("SetRequestHeader")
        .Describe({"name", "value"})
        .Method<&R::GetResponseHeader>("GetResponseHeader")
        .Describe({"name"})
        .Method<&R::SendWebRequest>("SendWebRequest")
        .Method<&R::Abort>("Abort")
        .Method<&R::Dispose>("Dispose")
        .Constructor<std::string, std::string>({"GET"})
        .Describe({"url", "method"})
        .Variable<&R::url>("url")
        .Variable<&R::method>("method")
        .Variable<&R::downloadHandler>("downloadHandler")
        .Variable<&R::uploadHandler>("uploadHandler")
        .Variable<&R::disposeDownloadHandlerOnDispose>("disposeDownloadHandlerOnDispose")
        .Variable<&R::timeout>("timeout")
        .Variable<&R::IsDone>("isDone")
        .Variable<&R::IsNetworkError>("isNetworkError")
        .Variable<&R::IsHttpError>("isHttpError")
        .Variable<&R::GetResult>("result")
        .Variable<&R::GetError>("error")
        .Variable<&R::ResponseCode>("responseCode")
        .Variable<&R::DownloadedBytes>("downloadedBytes")
        .Variable<&R::DownloadProgress>("downloadProgress");
    // Names the values that the result variable of a request gives.
    state.Enum<R::Result>("WebRequestResult");
}

void DownloadHandlerWrap::Register(State& state) {
    state.Class<DownloadHandler>("DownloadHandler")
        .Method<&DownloadHandler::Dispose>("Dispose")
        .Variable<&DownloadHandler::GetProgress>("progress");
}

void BufferDownloadHandlerWrap::Register(State& state) {
    using H = BufferDownloadHandler;
    // Base of the texture and audio handlers below, which therefore offer data and text too.
    state.Class<H, DownloadHandler>("BufferDownloadHandler")
        .Constructor<>()
        .Variable<&H::Data>("data")
        .Variable<&H::Text>("text");
}

void TextureDownloadHandlerWrap::Register(State& state) {
    using H = TextureDownloadHandler;
    // The readable flag defaults to true when a script leaves it out.
    state.Class<H, BufferDownloadHandler>("TextureDownloadHandler")
        .Constructor<bool>({true})
        .Describe({"readable"})
        .Variable<&H::Texture>("texture")
        .Variable<&H::Error>("error");
}

void AudioClipDownloadHandlerWrap::Register(State& state) {
    using H = AudioClipDownloadHandler;
    // A clip is named "clip" unless the script passes a name.
    state.Class<H, BufferDownloadHandler>("AudioClipDownloadHandler")
        .Constructor<std::string>({"clip"})
        .Describe({"name"})
        .Variable<&H::Clip>("audioClip")
        .Variable<&H::Error>("error");
}

void FileDownloadHandlerWrap::Register(State& state) {
    using H = FileDownloadHandler;
    // Derives from DownloadHandler directly, so it has no data or text; the path is required.
    state.Class<H, DownloadHandler>("FileDownloadHandler")
        .Constructor<std::string>()
        .Describe({"path"})
        .Variable<&H::Path>("path")
        .Variable<&H::Error>("error");
}

void ScriptedDownloadHandlerWrap::Register(State& state) {
    // Adds nothing to the base and registers no constructor here.
    state.Class<ScriptedDownloadHandler, DownloadHandler>("ScriptedDownloadHandler");
}

void UploadHandlerWrap::Register(State& state) {
    state.Class<UploadHandler>("UploadHandler")
        .Variable("data", [](const UploadHandler& self) { return self.Data(); })
        .Variable<&UploadHandler::contentType>("contentType");
}

void RawUploadHandlerWrap::Register(State& state) {
    // Takes the raw bytes to send; data and contentType come from UploadHandler.
    state.Class<RawUploadHandler, UploadHandler>("RawUploadHandler").Constructor<Bytes>().Describe({"data"});
}

}  // namespace zorb
