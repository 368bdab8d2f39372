#pragma once

#include "core/json/JsonNode.h"

namespace zorb {

/// Walks the members of a JSON object in their order: `MoveNext`, then `Key` and `Value` (or `Current`).
class JsonEnumerator : public Object {
public:
    static void Describe(Type<JsonEnumerator>& type);

    explicit JsonEnumerator(Ref<JsonObject> object) : object_(std::move(object)) {}

    bool MoveNext();
    std::string Key() const;
    Ref<JsonNode> Value() const;

private:
    Ref<JsonObject> object_;
    int index_ = -1;
};

/// The scripts' JSON facade: parse text into nodes, read and set members, count and write them back. A null
/// node, a typed read on a value node and malformed text are errors.
class JsonAgent : public Object {
public:
    static Ref<JsonNode> Parse(const std::string& str);
    static Ref<JsonNode> CreateJsonClass();
    static Ref<JsonEnumerator> GetEnumerator(const Ref<JsonNode>& node);
    static Ref<JsonNode> GetNode(const Ref<JsonNode>& node, int key);
    static Ref<JsonNode> GetNode(const Ref<JsonNode>& node, const std::string& key);
    static std::string GetStr(const Ref<JsonNode>& node, const std::string& key);
    static int GetInt(const Ref<JsonNode>& node, const std::string& key);
    static float GetFloat(const Ref<JsonNode>& node, const std::string& key);
    static void SetValue(const Ref<JsonNode>& node, const std::string& key, const std::string& value);
    static void SetValue(const Ref<JsonNode>& node, const std::string& key, int value);
    static void SetValue(const Ref<JsonNode>& node, const std::string& key, bool value);
    static void SetValue(const Ref<JsonNode>& node, const std::string& key, float value);
    static int Count(const Ref<JsonNode>& node);
    static std::string ToStr(const Ref<JsonNode>& node, const std::string& aPrefix = "");
};

}  // namespace zorb
