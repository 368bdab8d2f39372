#pragma once

#include "script/LuaStack.h"

namespace zorb {

/// One entry of the host into a script state. The state stays open until the outermost entry ends, and
/// the stack is left as it was found.
class ScriptCall {
public:
    /// Throws when the state is closed, or when scripts and the host have called each other too deeply.
    explicit ScriptCall(State& state);
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;
    ~ScriptCall();

    LuaStack& Stack() { return stack_; }

    /// Calls the first value pushed with the others as its arguments, and leaves that many results.
    /// A script error is thrown as an Error of kind `Script` with the script's traceback.
    void Run(int results);

    /// Runs the call and converts its first result.
    template <class Result>
    Result Finish() {
        Run(std::is_void_v<Result> ? 0 : 1);
        if constexpr (!std::is_void_v<Result>) return stack_.Get<Result>(-1);
    }

private:
    Ref<Object> state_;
    LuaStack stack_;
    int base_;
};

}  // namespace zorb
