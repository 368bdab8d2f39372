/*
 * Forwards `object.this[key]` to the class's read accessor.
 */
#include "script/objects/IndexerProxy.h"

#include "script/State.h"
#include "script/machine/Lua.h"

namespace zorb {

void IndexerProxy::Register(State& state) {
    state.Class<IndexerProxy>("Indexer").Function("__index", &Read);
}

int IndexerProxy::Read(LuaStack& stack) {
    const IndexerProxy& proxy = stack.Get<IndexerProxy>(1);
    // Fetched before the object replaces the proxy at position 1, as the proxy may then be
    // collected. The key stays at 2.
    const ScriptFunction& read = proxy.read_;
    stack.Push(proxy.object_);
    lua_replace(stack.Lua(), 1);
    return read.Call(stack);
}

}  // namespace zorb
