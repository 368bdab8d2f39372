#pragma once

#include "engine/net/WebRequest.h"

namespace zorb {

/// The older way to load a URL: a GET, or a POST of a form, whose whole body is kept. Scripts read it through
/// its description: `url`, `isDone`, `error`, `text`, `bytes`, `progress`.
class WebLoader : public Object {
public:
    static void Describe(Type<WebLoader>& type);

    /// Starts at once.
    explicit WebLoader(std::string url, const Ref<WebForm>& form = nullptr);

    const std::string& Url() const { return url_; }
    bool IsDone() const { return !request_ || request_->IsDone(); }
    const Ref<AsyncOperation>& Operation() const { return operation_; }

    /// Empty unless it failed.
    std::string Error() const;
    std::string Text() const;
    Bytes GetBytes() const;
    float Progress() const { return request_ ? request_->DownloadProgress() : 1; }

    /// Aborts and lets go of the body.
    void Dispose();

private:
    std::string url_;
    Ref<WebRequest> request_;
    Ref<AsyncOperation> operation_;
};

}  // namespace zorb
