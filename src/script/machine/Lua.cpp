#include "script/machine/Lua.h"

#include "engine/base/Strings.h"

namespace zorb {

void PushFailure(lua_State* lua, const std::exception& failure) {
    std::string message = failure.what();

    // The frames of a script that failed further in are gone by now, so their trace travels in the message.
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (error && error->Kind() == ErrorKind::Script && !Contains(message, "stack traceback:")) {
        if (const std::string trace = error->Trace(); trace.starts_with("stack traceback:"))
            message += "\n" + trace;
    }
    luaL_where(lua, 1);
    PushString(lua, message);
    lua_concat(lua, 2);
}

}  // namespace zorb
