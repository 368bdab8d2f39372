#pragma once

#include "script/objects/ScriptDelegate.h"

namespace zorb {

/// Makes delegates from script functions when their type is only known at run time, by its full script
/// name: "System.Action_int". Where the C++ type is known, `Convert<Delegate>` does the same.
class DelegateFactory {
public:
    static void Init();
    static void Register();

    /// Without a function this is the type's shared do-nothing delegate. Throws for an unknown type.
    static Ref<ScriptDelegate> CreateDelegate(std::string_view type, const LuaFunction& function);

    /// The same, with calls that pass `self` first.
    static Ref<ScriptDelegate> CreateDelegate(std::string_view type, const LuaFunction& function,
                                              const LuaTable& self);

    // Each takes out the first entry that calls the same script function, and gives none when no entry is
    // left. An entry lets go of its function and table when the last delegate that holds it goes.
    static Ref<ScriptDelegate> RemoveDelegate(const ScriptDelegate& delegate, const LuaFunction& function);
    static Ref<ScriptDelegate> RemoveDelegate(const ScriptDelegate& delegate, const ScriptDelegate& other);
};

}  // namespace zorb
