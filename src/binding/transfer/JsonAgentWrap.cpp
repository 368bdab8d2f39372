#include "binding/Wrappers.h"
#include "transfer/JsonAgent.h"

namespace zorb {

void JsonAgentWrap::Register(State& state) {
    using Node = const Ref<JsonNode>&;
    using Text = const std::string&;
    state.Class<JsonAgent>("JsonAgent")
        .Method<&JsonAgent::Parse>("Parse")
        .Describe({"str"})
        .Method<&JsonAgent::CreateJsonClass>("CreateJsonClass")
        .Method<&JsonAgent::GetEnumerator>("GetEnumerator")
        .Describe({"node"})
        .Method<Overload<Node, int>(&JsonAgent::GetNode)>("GetNode")
        .Describe({"node", "key"})
        .Method<Overload<Node, Text>(&JsonAgent::GetNode)>("GetNode")
        .Describe({"node", "key"})
        .Method<&JsonAgent::GetStr>("GetStr")
        .Describe({"node", "key"})
        .Method<&JsonAgent::GetInt>("GetInt")
        .Describe({"node", "key"})
        .Method<&JsonAgent::GetFloat>("GetFloat")
        .Describe({"node", "key"})
        .Method<Overload<Node, Text, bool>(&JsonAgent::SetValue)>("SetValue")
        .Describe({"node", "key", "value"})
        .Method<Overload<Node, Text, float>(&JsonAgent::SetValue)>("SetValue")
        .Describe({"node", "key", "value"})
        .Method<Overload<Node, Text, Text>(&JsonAgent::SetValue)>("SetValue")
        .Describe({"node", "key", "value"})
        .Method<&JsonAgent::Count>("Count")
        .Describe({"node"})
        .Method<&JsonAgent::ToStr>("ToStr", {""})
        .Describe({"node", "aPrefix"})
        .Constructor<>();
}

}  // namespace zorb
