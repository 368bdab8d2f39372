/*
 * Carries the engine's vectors, quaternions, colours, rays, bounds and layer masks between C++ and
 * the tables that scripts hold. Going in, `ValueTypeConvert` hands the table to the type's
 * `Shape`, which reads it through `Fields`; going out, the `Shape` builds a table with
 * `PushTable`, which marks it with a metatable from the machine's `ValueTypes`. `Test` looks for
 * that mark first. Reading ignores it, so a plain table with the right fields will do.
 */
#include "script/machine/ValueTypes.h"

#include "script/Convert.h"
#include "script/machine/Machine.h"

namespace zorb {
namespace {

/// Reads the fields of a value's table, and blames the whole value for a bad one.
class Fields {
public:
    Fields(LuaStack& stack, int index, ValueType type) : stack_(stack), index_(index), type_(type) {
        if (stack.Kind(index) != LuaKind::Table) Fail();
    }

    // A missing field takes the fallback, but one of the wrong type fails even where there is a
    // fallback.
    template <class T = float>
    T Get(std::string_view key, std::optional<T> fallback = std::nullopt) const {
        PushRawField(stack_.Lua(), index_, key);
        std::optional<T> field = stack_.IsNil(-1) ? fallback : std::nullopt;
        if (stack_.Is<T>(-1)) field = stack_.Get<T>(-1);
        // `index_` may count from the top, as when a ray reads its origin at -1, so the field must
        // be gone before `Fail` or the next `Get` uses the index again.
        stack_.Pop();
        if (!field) Fail();
        return *field;
    }

private:
    [[noreturn]] void Fail() const { stack_.ThrowNot(index_, ToString(type_)); }

    LuaStack& stack_;
    int index_;
    ValueType type_;
};

template <class T>
void PushTable(LuaStack& stack, ValueType type, std::initializer_list<std::pair<const char*, T>> fields) {
    lua_createtable(stack.Lua(), 0, static_cast<int>(fields.size()));
    for (const auto& [key, field] : fields) {
        stack.Push(field);
        lua_setfield(stack.Lua(), -2, key);
    }
    // Comes last, so that the writes above meet no `__newindex` of the metatable.
    stack.GetMachine().valueTypes.Mark(stack.Lua(), type);
}

/// Each shape has its type, the field that a plain table must have to pass for it, and its two directions.
template <class T>
struct Shape;

// A vector takes a shorter or longer one, as the engine's own conversions do.
template <>
struct Shape<Vector2> {
    static constexpr ValueType type = ValueType::Vector2;
    static constexpr const char* telltale = "y";

    static Vector2 Read(const Fields& in) { return {in.Get("x"), in.Get("y")}; }
    static void Push(LuaStack& stack, const Vector2& v) {
        PushTable<float>(stack, type, {{"x", v.x}, {"y", v.y}});
    }
};

template <>
struct Shape<Vector3> {
    static constexpr ValueType type = ValueType::Vector3;
    static constexpr const char* telltale = "z";

    static Vector3 Read(const Fields& in) { return {in.Get("x"), in.Get("y"), in.Get<float>("z", 0)}; }
    static void Push(LuaStack& stack, const Vector3& v) {
        PushTable<float>(stack, type, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
};

template <>
struct Shape<Vector4> {
    static constexpr ValueType type = ValueType::Vector4;
    static constexpr const char* telltale = "w";

    static Vector4 Read(const Fields& in) { return {Shape<Vector3>::Read(in), in.Get<float>("w", 0)}; }
    static void Push(LuaStack& stack, const Vector4& v, ValueType as = type) {
        PushTable<float>(stack, as, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
    }
};

template <>
struct Shape<Quaternion> {
    static constexpr ValueType type = ValueType::Quaternion;
    static constexpr const char* telltale = "w";

    // Unlike a `Vector4`, a quaternion must have its `w`, which goes first here and last in
    // `Push`.
    static Quaternion Read(const Fields& in) { return {in.Get("w"), Shape<Vector3>::Read(in)}; }
    static void Push(LuaStack& stack, const Quaternion& q) {
        Shape<Vector4>::Push(stack, {q.x, q.y, q.z, q.w}, type);
    }
};

template <>
struct Shape<Color> {
    static constexpr ValueType type = ValueType::Color;
    static constexpr const char* telltale = "r";

    static Color Read(const Fields& in) {
        return {in.Get("r"), in.Get("g"), in.Get("b"), in.Get<float>("a", 1)};
    }
    static void Push(LuaStack& stack, const Color& c) {
        PushTable<float>(stack, type, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
};

// Shares the `ValueType` of `Color` too, so the value converts through `Color` both ways and
// scripts see one kind of table.
template <>
struct Shape<Color32> : Shape<Color> {};

template <>
struct Shape<Ray> {
    static constexpr ValueType type = ValueType::Ray;
    static constexpr const char* telltale = "origin";

    static Ray Read(const Fields& in) {
        return {in.Get<Vector3>("origin"), Normalized(in.Get<Vector3>("direction"))};
    }
    static void Push(LuaStack& stack, const Ray& ray) {
        PushTable<Vector3>(stack, type, {{"origin", ray.origin}, {"direction", ray.direction}});
    }
};

template <>
struct Shape<Bounds> {
    static constexpr ValueType type = ValueType::Bounds;
    static constexpr const char* telltale = "extents";

    static Bounds Read(const Fields& in) { return {in.Get<Vector3>("center"), in.Get<Vector3>("extents")}; }
    static void Push(LuaStack& stack, const Bounds& bounds) {
        PushTable<Vector3>(stack, type, {{"center", bounds.center}, {"extents", bounds.extents}});
    }
};

template <>
struct Shape<LayerMask> {
    static constexpr ValueType type = ValueType::LayerMask;
    static constexpr const char* telltale = "value";

    /// Wraps, so that both spellings of the top layer's bit work.
    static LayerMask FromNumber(double bits) { return static_cast<int>(Truncate<int64_t>(bits)); }

    // Read as a double because 2147483648, bit 31 as a positive number, does not fit an int;
    // `FromNumber` turns it into -2147483648, the same mask as the negative spelling.
    static LayerMask Read(const Fields& in) { return FromNumber(in.Get<double>("value")); }
    static void Push(LuaStack& stack, LayerMask mask) {
        PushTable<int>(stack, type, {{"value", mask.value}});
    }
};

}  // namespace

template <class T>
T ValueTypeConvert<T>::Get(LuaStack& stack, int index) {
    if constexpr (std::same_as<T, LayerMask>) {
        if (stack.Kind(index) == LuaKind::Number) return Shape<T>::FromNumber(stack.CheckNumber(index));
    }
    return Shape<T>::Read(Fields(stack, index, Shape<T>::type));
}

// A marked table passes only for its own type: one marked Vector3 fails for Vector2, though `Get`
// would read it. An unmarked one passes on the telltale field alone, so {x = 1, y = 2, z = 3}
// passes for both Vector3 and Vector2. The other fields are not checked, so `Get` may still throw
// afterwards.
template <class T>
bool ValueTypeConvert<T>::Test(LuaStack& stack, int index) {
    if (stack.Kind(index) != LuaKind::Table) return std::same_as<T, LayerMask> && stack.Is<int>(index);
    if (const auto type = stack.GetMachine().valueTypes.TypeAt(stack.Lua(), index))
        return type == Shape<T>::type;

    PushRawField(stack.Lua(), index, Shape<T>::telltale);
    const bool found = !stack.IsNil(-1);
    stack.Pop();
    return found;
}

template <class T>
void ValueTypeConvert<T>::Push(LuaStack& stack, const T& value) {
    Shape<T>::Push(stack, value);
}

template <class T>
std::string ValueTypeConvert<T>::Name() {
    return ToString(Shape<T>::type);
}

// The member templates are defined in this file, so other files can link only to the types
// instantiated here; a new one needs a `Shape` and a line below.
template struct ValueTypeConvert<Vector2>;
template struct ValueTypeConvert<Vector3>;
template struct ValueTypeConvert<Vector4>;
template struct ValueTypeConvert<Quaternion>;
template struct ValueTypeConvert<Color>;
template struct ValueTypeConvert<Color32>;
template struct ValueTypeConvert<Ray>;
template struct ValueTypeConvert<Bounds>;
template struct ValueTypeConvert<LayerMask>;

ValueTypes::ValueTypes(lua_State* lua) {
    for (Metatable& metatable : metatables_) {
        lua_newtable(lua);
        metatable = Keep(lua);
    }
}

// A global that is missing or no table leaves the earlier metatable in place. Tables marked before
// a replacement keep the old metatable, which `TypeAt` then no longer knows, so `Test` judges them
// by their telltale field.
void ValueTypes::Adopt(lua_State* lua) {
    for (size_t type = 0; type < metatables_.size(); ++type) {
        PushRawField(lua, LUA_GLOBALSINDEX, ToString(static_cast<ValueType>(type)));
        if (lua_istable(lua, -1)) {
            metatables_[type] = Keep(lua);
        } else {
            lua_pop(lua, 1);
        }
    }
}

std::optional<ValueType> ValueTypes::TypeAt(lua_State* lua, int index) const {
    if (!lua_getmetatable(lua, index)) return std::nullopt;
    // Metatables are told apart by identity, not content, and the place in the array is the
    // enumerator's number.
    const auto found = std::ranges::find(metatables_, lua_topointer(lua, -1), &Metatable::address);
    lua_pop(lua, 1);
    if (found == metatables_.end()) return std::nullopt;
    return static_cast<ValueType>(found - metatables_.begin());
}

void ValueTypes::Mark(lua_State* lua, ValueType type) const {
    PushSlot(lua, metatables_[static_cast<size_t>(type)].slot);
    lua_setmetatable(lua, -2);
}

ValueTypes::Metatable ValueTypes::Keep(lua_State* lua) {
    // The address must be read while the table is still at the top, before `KeepTop` takes it.
    const void* address = lua_topointer(lua, -1);
    return {KeepTop(lua), address};
}

}  // namespace zorb
