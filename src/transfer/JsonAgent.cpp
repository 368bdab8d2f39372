#include "transfer/JsonAgent.h"

#include "engine/base/Type.h"

namespace zorb {
namespace {

/// The member, or a placeholder for it. A value node has none, which throws when used.
Ref<JsonNode> MemberOf(const Ref<JsonNode>& node, const std::string& key) {
    return node->Child(key);
}

void SetText(const Ref<JsonNode>& node, const std::string& key, std::string text) {
    const Ref<JsonNode> member = MemberOf(node, key);
    member->SetText(std::move(text));
}

}  // namespace

void JsonEnumerator::Describe(Type<JsonEnumerator>& type) {
    type.Method("MoveNext", &JsonEnumerator::MoveNext)
        .Property("Key", &JsonEnumerator::Key)
        .Property("Value", &JsonEnumerator::Value)
        .Property("Current", [](JsonEnumerator& self) { return Ref<JsonEnumerator>(&self); });
}

bool JsonEnumerator::MoveNext() {
    if (index_ >= object_->Count()) return false;
    return ++index_ < object_->Count();
}

std::string JsonEnumerator::Key() const {
    return At(object_->Keys(), index_);
}

Ref<JsonNode> JsonEnumerator::Value() const {
    Key();  // checks the place
    return object_->ChildAt(index_);
}

Ref<JsonNode> JsonAgent::Parse(const std::string& str) {
    return JsonNode::Parse(str);
}

Ref<JsonNode> JsonAgent::CreateJsonClass() {
    return New<JsonObject>();
}

Ref<JsonEnumerator> JsonAgent::GetEnumerator(const Ref<JsonNode>& node) {
    const Ref<JsonObject> object = node.As<JsonObject>();
    if (!object) throw Error(ErrorKind::InvalidCast, "only an object has members to walk");
    return New<JsonEnumerator>(object);
}

Ref<JsonNode> JsonAgent::GetNode(const Ref<JsonNode>& node, int key) {
    return node->ChildAt(key);
}

Ref<JsonNode> JsonAgent::GetNode(const Ref<JsonNode>& node, const std::string& key) {
    return MemberOf(node, key);
}

std::string JsonAgent::GetStr(const Ref<JsonNode>& node, const std::string& key) {
    return MemberOf(node, key)->GetText();
}

int JsonAgent::GetInt(const Ref<JsonNode>& node, const std::string& key) {
    return MemberOf(node, key)->AsInt();
}

float JsonAgent::GetFloat(const Ref<JsonNode>& node, const std::string& key) {
    return MemberOf(node, key)->AsFloat();
}

void JsonAgent::SetValue(const Ref<JsonNode>& node, const std::string& key, const std::string& value) {
    node->SetChildText(key, value);
}

void JsonAgent::SetValue(const Ref<JsonNode>& node, const std::string& key, int value) {
    SetText(node, key, std::to_string(value));
}

void JsonAgent::SetValue(const Ref<JsonNode>& node, const std::string& key, bool value) {
    SetText(node, key, value ? "true" : "false");
}

void JsonAgent::SetValue(const Ref<JsonNode>& node, const std::string& key, float value) {
    SetText(node, key, fmt::format("{}", value));
}

int JsonAgent::Count(const Ref<JsonNode>& node) {
    return node->Count();
}

std::string JsonAgent::ToStr(const Ref<JsonNode>& node, const std::string& aPrefix) {
    return node->ToText(aPrefix);
}

}  // namespace zorb
