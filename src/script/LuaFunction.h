#pragma once

#include "script/Convert.h"
#include "script/LuaReference.h"

namespace zorb {

/// A counted handle to a script function.
class LuaFunction : public LuaReference {
public:
    LuaFunction() = default;
    LuaFunction(std::nullptr_t) {}

    /// None unless the value is a script function.
    explicit LuaFunction(const Value& value) : LuaReference(value, LuaKind::Function) {}

    /// Throws when the script fails or the result is of another type. The call may release this handle,
    /// destroy its holder or close the state.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) const {
        ScriptCall call(GetState());
        call.Stack().Return(*this, args...);
        return call.Finish<Result>();
    }

    /// Does nothing for none.
    template <class... Args>
    void CallIfSet(const Args&... args) const {
        if (*this) Call(args...);
    }
};

template <>
struct Convert<LuaFunction> : detail::ReferenceConvert<LuaFunction, LuaKind::Function> {};

}  // namespace zorb
