#include "core/json/JsonNode.h"

#include "engine/base/Json.h"
#include "engine/base/Type.h"

namespace zorb {
namespace {

constexpr std::string_view indent = "   ";

class JsonScalar final : public JsonNode {
public:
    explicit JsonScalar(std::string text) : text_(std::move(text)) {}

    std::string GetText() const override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};

/// Stands for a child that its holder lacks. Without a key it stands for a new last element.
class JsonPlaceholder final : public JsonNode {
public:
    JsonPlaceholder(JsonNode& holder, std::optional<std::string> key)
        : holder_(&holder), key_(std::move(key)) {
        const auto* above = dynamic_cast<JsonPlaceholder*>(&holder);
        chain_ = above ? above->chain_ + 1 : 1;
        if (chain_ > Json::maxDepth)
            throw Error(ErrorKind::InvalidOperation, "the JSON tree is nested too deeply");
    }

    Ref<JsonNode> Child(std::string_view key) override {
        return real_ ? real_->Child(key) : New<JsonPlaceholder>(*this, std::string(key));
    }

    Ref<JsonNode> ChildAt(int index) override {
        return real_ ? real_->ChildAt(index) : New<JsonPlaceholder>(*this, std::nullopt);
    }

    void SetChild(std::string_view key, const Ref<JsonNode>& child) override {
        Become<JsonObject>().SetChild(key, child);
    }

    int Count() const override { return real_ ? real_->Count() : 0; }
    std::string GetText() const override { return real_ ? real_->GetText() : ""; }
    void SetText(std::string text) override { Become<JsonScalar>("").SetText(std::move(text)); }

private:
    void ReadAsNumber() override { Become<JsonScalar>("0"); }

    template <class Node, class... Args>
    JsonNode& Become(Args... args) {
        if (real_) return *real_;
        const Ref<JsonNode> node = New<Node>(args...);
        if (const auto above = holder_.As<JsonPlaceholder>(); above && !key_) above->Become<JsonArray>();
        holder_->SetChild(key_.value_or(""), node);
        real_ = node;
        return *real_;
    }

    Ref<JsonNode> holder_;
    std::optional<std::string> key_;
    Ref<JsonNode> real_;
    size_t chain_;
};

Ref<JsonNode> Build(const Value& value) {
    if (const auto* record = value.If<Value::Record>()) {
        const auto object = New<JsonObject>();
        for (const auto& [key, member] : *record) object->SetChild(key, Build(member));
        return object;
    }
    if (const auto* list = value.If<Value::List>()) {
        const auto array = New<JsonArray>();
        for (const Value& element : *list) array->SetChild("", Build(element));
        return array;
    }
    return New<JsonScalar>(value.IsNone() ? "null" : value.AsText());
}

void WriteQuoted(std::string& out, std::string_view text) {
    constexpr std::string_view special = "\\\"\b\t\n\f\r";
    constexpr std::string_view escaped = "\\\"btnfr";
    out += '"';
    for (const char letter : text) {
        const size_t place = special.find(letter);
        if (place != special.npos) out += '\\';
        out += place != special.npos ? escaped[place] : letter;
    }
    out += '"';
}

void StartLine(std::string& out, size_t index, const std::string& prefix) {
    out.append(index > 0 ? ", \n" : "\n").append(prefix);
}

}  // namespace

Ref<JsonNode> JsonNode::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const bool bareToken = text.find_first_of("{}[]\"") == text.npos;
    if (bareToken) return nullptr;
    const Value document = Json::ParseAsTexts(text);
    return document.If<std::string>() ? nullptr : Build(document);
}

Ref<JsonNode> JsonNode::Child(std::string_view) {
    return nullptr;
}

Ref<JsonNode> JsonNode::ChildAt(int) {
    return nullptr;
}

void JsonNode::SetChild(std::string_view, const Ref<JsonNode>&) {}

void JsonNode::SetChildText(std::string_view key, std::string text) {
    SetChild(key, New<JsonScalar>(std::move(text)));
}

void JsonNode::SetText(std::string) {}

int JsonNode::AsInt() {
    ReadAsNumber();
    const int64_t number = ParseInteger(GetText()).value_or(0);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

float JsonNode::AsFloat() {
    ReadAsNumber();
    const auto number = static_cast<float>(ParseNumber(GetText()).value_or(0));
    return IsFinite(number) ? number : 0;
}

std::string JsonNode::ToText(std::string_view prefix) const {
    std::string out;
    Write(out, std::string(prefix));
    return out;
}

void JsonNode::Adopt(const Ref<JsonNode>& child) {
    if (child.As<JsonPlaceholder>())
        throw Error(ErrorKind::Argument, "a missing JSON member cannot be stored");
    if (child) child->SetDepth(depth_ + 1, *this);
}

void JsonNode::Write(std::string& out, const std::string&) const {
    WriteQuoted(out, GetText());
}

void JsonNode::SetDepth(size_t depth, const JsonNode& newParent) {
    if (this == &newParent) throw Error(ErrorKind::InvalidOperation, "a JSON node cannot contain itself");
    if (depth > Json::maxDepth)
        throw Error(ErrorKind::InvalidOperation, "the JSON tree is nested too deeply");

    // A node is always deeper than those above it, so one that is deep enough already cannot hold the parent.
    if (depth <= depth_) return;
    for (const auto& child : Children()) {
        if (child) child->SetDepth(depth + 1, newParent);
    }
    depth_ = depth;
}

Ref<JsonNode> JsonObject::Child(std::string_view key) {
    const auto place = places_.find(key);
    return place != places_.end() ? members_[place->second] : New<JsonPlaceholder>(*this, std::string(key));
}

Ref<JsonNode> JsonObject::ChildAt(int index) {
    return HasIndex(members_, index) ? members_[index] : nullptr;
}

void JsonObject::SetChild(std::string_view key, const Ref<JsonNode>& child) {
    Adopt(child);
    const auto [place, added] = places_.emplace(key, members_.size());
    if (added) {
        keys_.emplace_back(key);
        members_.emplace_back();
    }
    members_[place->second] = child;
}

void JsonObject::Write(std::string& out, const std::string& prefix) const {
    const std::string inner = prefix + std::string(indent);
    out += "{ ";
    for (size_t i = 0; i < keys_.size(); ++i) {
        StartLine(out, i, inner);
        WriteQuoted(out, keys_[i]);
        out += members_[i] ? " : " : " : null";
        if (members_[i]) members_[i]->Write(out, inner);
    }
    out += "\n" + prefix + "}";
}

Ref<JsonNode> JsonArray::Child(std::string_view) {
    return New<JsonPlaceholder>(*this, std::nullopt);
}

Ref<JsonNode> JsonArray::ChildAt(int index) {
    return HasIndex(elements_, index) ? elements_[index] : Child("");
}

void JsonArray::SetChild(std::string_view, const Ref<JsonNode>& child) {
    Adopt(child);
    elements_.push_back(child ? child : New<JsonScalar>("null"));
}

void JsonArray::Write(std::string& out, const std::string& prefix) const {
    const std::string inner = prefix + std::string(indent);
    out += "[ ";
    for (size_t i = 0; i < elements_.size(); ++i) {
        StartLine(out, i, inner);
        elements_[i]->Write(out, inner);
    }
    out += "\n" + prefix + "]";
}

}  // namespace zorb
