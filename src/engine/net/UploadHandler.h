#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// The body that a web request sends, with the content type that names it. An empty type leaves the
/// request's own header, if it set one.
class UploadHandler : public Object {
public:
    virtual const Bytes& Data() const = 0;

    std::string contentType;
};

/// Sends bytes as they are given, as "application/octet-stream" unless told otherwise.
class RawUploadHandler final : public UploadHandler {
public:
    explicit RawUploadHandler(Bytes data) : data_(std::move(data)) {
        contentType = "application/octet-stream";
    }

    const Bytes& Data() const override { return data_; }

private:
    Bytes data_;
};

}  // namespace zorb
