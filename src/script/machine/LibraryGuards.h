#pragma once

#include <lua.hpp>

namespace zorb {

/// Makes each function of the standard library that calls back into scripts from native code check for
/// native stack first, so that such calls nested too deeply end in a script error rather than the process.
/// Also refuses a repetition longer than a string can be, and logs a failing finalizer's error rather than
/// raising it wherever the collector ran it.
void GuardLibraries(lua_State* lua);

/// A function for scripts: true while the calling thread has the bytes (by default an entry's reserve) of
/// native stack left.
int HasNativeStackRoom(lua_State* lua);

}  // namespace zorb
