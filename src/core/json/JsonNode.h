#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/base/Value.h"

namespace zorb {

/// A node of the JSON tree that scripts see. Every scalar is kept as its text. Looking up what an object or
/// an array lacks gives a placeholder, which becomes a real member once a value is set or read as a number.
class JsonNode : public Object {
public:
    /// None when the text holds no object or array at its top. Throws when it is malformed.
    static Ref<JsonNode> Parse(std::string_view text);

    /// Members or elements.
    virtual int Count() const { return 0; }

    // A value node has no children and gives none.
    virtual Ref<JsonNode> Child(std::string_view key);
    virtual Ref<JsonNode> ChildAt(int index);

    /// Replaces or adds a member, or appends an element; nothing for a value node. Throws when the tree
    /// would get a cycle or grow too deep.
    virtual void SetChild(std::string_view key, const Ref<JsonNode>& child);
    void SetChildText(std::string_view key, std::string text);

    // Objects and arrays read as the empty text, and ignore a new one.
    virtual std::string GetText() const { return ""; }
    virtual void SetText(std::string text);

    // 0 when the text is no such number.
    int AsInt();
    float AsFloat();

    /// Indented by three blanks a level, after `prefix`. Scalars are always quoted.
    std::string ToText(std::string_view prefix = "") const;

protected:
    void Adopt(const Ref<JsonNode>& child);

    /// Makes a placeholder real with the text "0".
    virtual void ReadAsNumber() {}

private:
    friend class JsonArray;
    friend class JsonObject;

    virtual void Write(std::string& out, const std::string& prefix) const;
    virtual std::span<const Ref<JsonNode>> Children() const { return {}; }
    void SetDepth(size_t depth, const JsonNode& newParent);

    size_t depth_ = 0;  ///< At least the number of nodes above it.
};

class JsonObject final : public JsonNode {
public:
    /// In the order they were first set.
    const std::vector<std::string>& Keys() const { return keys_; }
    bool Contains(std::string_view key) const { return places_.contains(key); }

    int Count() const override { return static_cast<int>(keys_.size()); }
    Ref<JsonNode> Child(std::string_view key) override;

    /// None out of range.
    Ref<JsonNode> ChildAt(int index) override;
    void SetChild(std::string_view key, const Ref<JsonNode>& child) override;

private:
    void Write(std::string& out, const std::string& prefix) const override;
    std::span<const Ref<JsonNode>> Children() const override { return members_; }

    std::vector<std::string> keys_;
    std::vector<Ref<JsonNode>> members_;
    TextMap<size_t> places_;
};

class JsonArray final : public JsonNode {
public:
    int Count() const override { return static_cast<int>(elements_.size()); }
    Ref<JsonNode> Child(std::string_view key) override;
    Ref<JsonNode> ChildAt(int index) override;
    void SetChild(std::string_view key, const Ref<JsonNode>& child) override;

private:
    void Write(std::string& out, const std::string& prefix) const override;
    std::span<const Ref<JsonNode>> Children() const override { return elements_; }

    std::vector<Ref<JsonNode>> elements_;
};

}  // namespace zorb
