#pragma once

#include "script/registry/ScriptScope.h"

namespace zorb {

/// What `object.this` gives: `object.this[key]` calls the class's read accessor.
class IndexerProxy final : public Object {
public:
    IndexerProxy(Ref<Object> object, const ScriptFunction& read) : object_(std::move(object)), read_(read) {}

    static void Register(State& state);

private:
    static int Read(LuaStack& stack);

    Ref<Object> object_;
    const ScriptFunction& read_;
};

}  // namespace zorb
