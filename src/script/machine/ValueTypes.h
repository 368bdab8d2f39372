#pragma once

#include <array>

#include "script/machine/Lua.h"

namespace zorb {

/// The types that scripts hold as plain tables. Each has a global of its name as its metatable.
enum class ValueType { Vector2, Vector3, Vector4, Quaternion, Color, Ray, Bounds, LayerMask, Count };

/// The metatables of a state's value types.
class ValueTypes {
public:
    /// Until `Adopt` the metatables are empty tables, so values have their fields and nothing else.
    explicit ValueTypes(lua_State* lua);

    /// Takes the globals that exist as the metatables from now on.
    void Adopt(lua_State* lua);

    /// None unless the value has one of the metatables.
    std::optional<ValueType> TypeAt(lua_State* lua, int index) const;

    /// Gives the table at the top the type's metatable.
    void Mark(lua_State* lua, ValueType type) const;

private:
    struct Metatable {
        int slot;
        const void* address;
    };

    static Metatable Keep(lua_State* lua);

    std::array<Metatable, static_cast<size_t>(ValueType::Count)> metatables_;
};

}  // namespace zorb
