#pragma once

#include "script/LuaStack.h"

namespace zorb {

/// A value of an enumeration as scripts hold it. A state has one a value, so `==` compares them.
class EnumObject final : public Object {
public:
    const EnumValue value;

    explicit EnumObject(EnumValue value) : value(value) {}

    static void Register(State& state);
};

}  // namespace zorb
