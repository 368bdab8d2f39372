/*
 * Sends one WebRequest from the constructor and answers the script-facing queries from it. Text
 * and bytes come out of the request's buffering handler; after `Dispose` the request is gone, so
 * they fall back to empty values.
 */
#include "engine/net/WebLoader.h"

#include "engine/base/Type.h"

namespace zorb {
namespace {

// Null once disposed, or when the request's handler is of another kind; both body getters rely on
// that one check.
const BufferDownloadHandler* BufferOf(const Ref<WebRequest>& request) {
    return request ? dynamic_cast<const BufferDownloadHandler*>(request->downloadHandler.Get()) : nullptr;
}

}  // namespace

void WebLoader::Describe(Type<WebLoader>& type) {
    type.Property("url", &WebLoader::Url)
        .Property("isDone", &WebLoader::IsDone)
        .Property("error", &WebLoader::Error)
        .Property("text", &WebLoader::Text)
        .Property("bytes", &WebLoader::GetBytes)
        .Property("progress", &WebLoader::Progress)
        .Method("Dispose", &WebLoader::Dispose);
}

// `url_` is declared before `request_`, so it is copied first and the request may then take the
// string by move.
WebLoader::WebLoader(std::string url, const Ref<WebForm>& form)
    : url_(url), request_(form ? WebRequest::Post(std::move(url), *form) : WebRequest::Get(std::move(url))) {
    operation_ = request_->SendWebRequest();
}

std::string WebLoader::Error() const {
    return request_ ? request_->GetError() : "";
}

std::string WebLoader::Text() const {
    const auto* buffer = BufferOf(request_);
    return buffer ? buffer->Text() : "";
}

Bytes WebLoader::GetBytes() const {
    const auto* buffer = BufferOf(request_);
    return buffer ? buffer->Data() : Bytes{};
}

void WebLoader::Dispose() {
    if (!request_) return;
    request_->Dispose();
    request_ = nullptr;
}

}  // namespace zorb
