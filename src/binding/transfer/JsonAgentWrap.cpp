#include "binding/Wrappers.h"
#include "transfer/JsonAgent.h"

namespace zorb {

void JsonAgentWrap::Register(State& state) {
    using Node = const Ref<JsonNode>&;
    using Text = const std::string&;
    state.Class<JsonAgent>("JsonAgent")
        .Method<&JsonAgent::Parse>("Parse")
        .Method<&JsonAgent::CreateJsonClass>("CreateJsonClass")
        .Method<&JsonAgent::GetEnumerator>("GetEnumerator")
        .Method<Overload<Node, int>(&JsonAgent::GetNode)>("GetNode")
        .Method<Overload<Node, Text>(&JsonAgent::GetNode)>("GetNode")
        .Method<&JsonAgent::GetStr>("GetStr")
        .Method<&JsonAgent::GetInt>("GetInt")
        .Method<&JsonAgent::GetFloat>("GetFloat")
        .Method<Overload<Node, Text, bool>(&JsonAgent::SetValue)>("SetValue")
        .Method<Overload<Node, Text, float>(&JsonAgent::SetValue)>("SetValue")
        .Method<Overload<Node, Text, Text>(&JsonAgent::SetValue)>("SetValue")
        .Method<&JsonAgent::Count>("Count")
        .Method<&JsonAgent::ToStr>("ToStr", {""})
        .Constructor<>();
}

}  // namespace zorb
