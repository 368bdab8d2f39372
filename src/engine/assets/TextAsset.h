#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/File.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

/// The bytes of a file for which there is no importer: a script, a table, a word list.
class TextAsset : public EngineObject {
public:
    TextAsset() = default;
    explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& GetBytes() const { return bytes_; }
    std::string GetText() const { return DecodeText(bytes_); }

    size_t MemorySize() const override { return bytes_.size(); }
    Ref<EngineObject> Duplicate() const override { return New<TextAsset>(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace zorb
