#include "binding/Wrappers.h"
#include "core/json/JsonNode.h"

namespace zorb {
namespace {

/// The number of a scalar, or 0; the text of an object or an array is empty.
double AsNumber(JsonNode& node) {
    return node.AsFloat();
}

void AddText(JsonNode& node, std::string_view key, std::string text) {
    node.SetChildText(key, std::move(text));
}

}  // namespace

void JsonNodeWrap::Register(State& state) {
    state.Class<JsonNode>("JsonNode")
        .Method("Parse", [](std::string_view text) { return JsonNode::Parse(text); })
        .Describe({"text"})
        .Method<&JsonNode::Child>("Child")
        .Describe({"key"})
        .Method<&JsonNode::ChildAt>("ChildAt")
        .Describe({"index"})
        .Method<&JsonNode::SetChild>("SetChild")
        .Describe({"key", "child"})
        .Method<&AddText>("SetChildText")
        .Describe({"key", "text"})
        .Method<&JsonNode::AsInt>("AsInt")
        .Method<&AsNumber>("AsNumber")
        .Method<&JsonNode::ToText>("ToText", {""})
        .Describe({"prefix"})
        .Variable<&JsonNode::Count>("Count")
        .Variable<&JsonNode::GetText, &JsonNode::SetText>("Value");
}

void JsonObjectWrap::Register(State& state) {
    state.Class<JsonObject, JsonNode>("JsonObject")
        .Method<&JsonObject::Contains>("Contains")
        .Describe({"key"})
        .Constructor<>()
        .Variable<&JsonObject::Keys>("Keys");
}

void JsonArrayWrap::Register(State& state) {
    state.Class<JsonArray, JsonNode>("JsonArray")
        .Method("Add", [](JsonArray& self, const Ref<JsonNode>& element) { self.SetChild("", element); })
        .Describe({"element"})
        .Method("AddText", [](JsonArray& self, std::string text) { self.SetChildText("", std::move(text)); })
        .Describe({"text"})
        .Constructor<>();
}

}  // namespace zorb
