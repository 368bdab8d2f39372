/*
 * Turns a delegate type's full script name into its descriptor, and builds or trims delegates.
 * Init must fill the table of names before the first creation, since a name that is not in it
 * throws; removal needs no lookup.
 */
#include "binding/DelegateFactory.h"

#include "binding/DelegateTypes.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

PerRun<TextMap<const DelegateType*>> dict;

const DelegateType& TypeNamed(std::string_view name) {
    const auto found = dict->find(name);
    if (found == dict->end()) throw Error(ErrorKind::Argument, "Delegate {} not register", name);
    return *found->second;
}

}  // namespace

void DelegateFactory::Init() {
    Register();
}

void DelegateFactory::Register() {
    // Clearing first lets a repeated call rebuild the table, as emplace leaves an existing key
    // alone. The row with module System and name Action_int gets the key System.Action_int.
    dict->clear();
    for (const DelegateRow& row : DelegateRows())
        dict->emplace(fmt::format("{}.{}", row.module, row.name), &row.type);
}

Ref<ScriptDelegate> DelegateFactory::CreateDelegate(std::string_view type, const LuaFunction& function) {
    return ScriptDelegate::Create(TypeNamed(type), {function});
}

Ref<ScriptDelegate> DelegateFactory::CreateDelegate(std::string_view type, const LuaFunction& function,
                                                    const LuaTable& self) {
    return ScriptDelegate::Create(TypeNamed(type), {function, self, true});
}

Ref<ScriptDelegate> DelegateFactory::RemoveDelegate(const ScriptDelegate& delegate,
                                                    const LuaFunction& function) {
    return delegate.Without(function);
}

Ref<ScriptDelegate> DelegateFactory::RemoveDelegate(const ScriptDelegate& delegate,
                                                    const ScriptDelegate& other) {
    return delegate.Without(other.entries);
}

}  // namespace zorb
