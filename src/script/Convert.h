#pragma once

#include <array>
#include <atomic>
#include <span>
#include <tuple>

#include "script/objects/ScriptList.h"

namespace zorb {

/// How a C++ type crosses to the scripts and back. A specialisation has those of these that it can:
///     static T Get(LuaStack&, int index);        checks and converts
///     static bool Test(LuaStack&, int index);    chooses among overloads
///     static void Push(LuaStack&, const T&);     pushes one value
///     static std::string Name();                 the type as a script author reads it
/// A struct without one travels as a boxed copy.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T> && std::is_copy_constructible_v<T>, "this type cannot cross to scripts");

    static T& Get(LuaStack& stack, int index) {
        return *static_cast<T*>(BoxedRecord::Check(stack, index, recordTypeOf<T>));
    }
    static bool Test(LuaStack& stack, int index) { return BoxedRecord::Find(stack, index, recordTypeOf<T>); }
    static void Push(LuaStack& stack, const T& record) {
        BoxedRecord::Push(stack, recordTypeOf<T>, Erase(new T(record)));
    }
    static std::string Name() { return ShortName(typeid(T)); }
};

/// As a function's last parameter: all the remaining arguments.
template <class T>
struct Rest : std::vector<T> {};

/// Bytes that reach the script as a byte-array object; plain `Bytes` reach it as a string.
struct ByteArray {
    Bytes bytes;
};

/// Items that reach the script as a table from 1; a plain vector reaches it as an array object.
template <class T>
struct TableOf {
    std::vector<T> items;
};

template <class T>
TableOf(std::vector<T>) -> TableOf<T>;

// Flags, numbers and texts.

template <>
struct Convert<bool> {
    static bool Get(LuaStack& stack, int index) { return stack.CheckBoolean(index); }
    static bool Test(LuaStack& stack, int index) { return stack.Kind(index) == LuaKind::Boolean; }
    static void Push(LuaStack& stack, bool flag) { stack.PushBoolean(flag); }
    static std::string Name() { return "boolean"; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Convert<T> {
    static constexpr bool wide = std::integral<T> && sizeof(T) == 8;

    static T Get(LuaStack& stack, int index) {
        if constexpr (wide) {
            return static_cast<T>(stack.CheckInt64(index));
        } else if constexpr (std::integral<T>) {
            return Truncate<T>(stack.CheckNumber(index));
        } else {
            return static_cast<T>(stack.CheckNumber(index));
        }
    }
    static bool Test(LuaStack& stack, int index) {
        return stack.Kind(index) == LuaKind::Number || (wide && stack.Kind(index) == LuaKind::Foreign);
    }
    static void Push(LuaStack& stack, T number) {
        wide ? stack.PushInt64(static_cast<int64_t>(number)) : stack.PushNumber(static_cast<double>(number));
    }
    static std::string Name() { return std::integral<T> ? "integer" : "number"; }
};

/// The text check: a number gives its text, and nil gives none, which a member that takes a plain text
/// receives as the empty text. A member for which none differs from empty takes `std::optional<std::string>`.
template <OneOf<std::string, std::string_view, const char*> T>
struct Convert<T> {
    static T Get(LuaStack& stack, int index) {
        if (stack.IsNil(index)) return T("");
        return T(stack.CheckText(index));
    }
    static bool Test(LuaStack& stack, int index) {
        const LuaKind kind = stack.Kind(index);
        return kind == LuaKind::String || kind == LuaKind::Nil;
    }
    static void Push(LuaStack& stack, std::string_view text) { stack.PushText(text); }
    static std::string Name() { return "string"; }
};

/// Taken from a string or a byte-array object.
template <OneOf<Bytes, ByteView> T>
struct Convert<T> {
    static T Get(LuaStack& stack, int index) {
        const ByteView bytes = stack.CheckBytes(index);
        return T(bytes.begin(), bytes.end());
    }
    static bool Test(LuaStack& stack, int index) { return stack.IsBytes(index); }
    static void Push(LuaStack& stack, ByteView bytes) { stack.PushText(AsText(bytes)); }
    static std::string Name() { return "string"; }
};

template <>
struct Convert<ByteArray> {
    static ByteArray Get(LuaStack& stack, int index) { return {stack.Get<Bytes>(index)}; }
    static bool Test(LuaStack& stack, int index) { return stack.IsBytes(index); }
    static void Push(LuaStack& stack, const ByteArray& array);
    static std::string Name() { return "List"; }
};

template <OneOf<std::nullptr_t, std::nullopt_t> T>
struct Convert<T> {
    static void Push(LuaStack& stack, T) { stack.PushNil(); }
    static std::string Name() { return "nil"; }
};

template <>
struct Convert<void*> {
    static void* Get(LuaStack& stack, int index);
    static bool Test(LuaStack& stack, int index) { return stack.Kind(index) == LuaKind::Pointer; }
    static void Push(LuaStack& stack, void* pointer) { stack.PushPointer(pointer); }
    static std::string Name() { return "lightuserdata"; }
};

/// Taken from an enumeration object or from the value's name, never from a number.
template <Enumeration T>
struct Convert<T> {
    static T Get(LuaStack& stack, int index) { return static_cast<T>(stack.CheckEnum(index, EnumOf<T>())); }
    static bool Test(LuaStack& stack, int index) { return stack.IsEnum(index, EnumOf<T>()); }
    static void Push(LuaStack& stack, T value) { stack.PushEnum({&EnumOf<T>(), static_cast<int>(value)}); }
    static std::string Name() { return ShortName(typeid(T)); }
};

// Values that scripts hold as tables of their own, and any value at all.

template <class T>
struct ValueTypeConvert {
    static T Get(LuaStack& stack, int index);
    static bool Test(LuaStack& stack, int index);
    static void Push(LuaStack& stack, const T& value);
    static std::string Name();
};

template <OneOf<Vector2, Vector3, Vector4, Quaternion, Color, Color32, Ray, Bounds, LayerMask> T>
struct Convert<T> : ValueTypeConvert<T> {};

/// A table or function is taken as a reference, which `LuaTable` and `LuaFunction` can be made from.
/// A list or record is pushed as a new table.
template <>
struct Convert<Value> {
    static Value Get(LuaStack& stack, int index);
    static bool Test(LuaStack&, int) { return true; }
    static void Push(LuaStack& stack, const Value& value);
    static std::string Name() { return "any"; }

    /// Copies tables into lists and records, all the way down.
    static Value GetData(LuaStack& stack, int index);
};

// Objects and their classes.

template <std::derived_from<Object> T>
struct Convert<T> {
    static T& Get(LuaStack& stack, int index) {
        return static_cast<T&>(stack.CheckLiveObject(index, TypeOf<T>()));
    }
    static bool Test(LuaStack& stack, int index) { return stack.IsObject(index, TypeOf<T>()); }
    static void Push(LuaStack& stack, const T& object) { stack.PushObject(&object); }
    static std::string Name() { return TypeOf<T>().Name(); }
};

template <std::derived_from<Object> T>
struct Convert<T*> {
    static const TypeInfo& Class() { return TypeOf<std::remove_const_t<T>>(); }

    static T* Get(LuaStack& stack, int index) { return static_cast<T*>(stack.CheckObject(index, Class())); }
    static bool Test(LuaStack& stack, int index) {
        return stack.IsNil(index) || stack.IsObject(index, Class());
    }
    static void Push(LuaStack& stack, const T* object) { stack.PushObject(object); }
    static std::string Name() { return Class().Name(); }
};

template <class T>
struct Convert<Ref<T>> : Convert<T*> {
    static Ref<T> Get(LuaStack& stack, int index) { return Convert<T*>::Get(stack, index); }
    static void Push(LuaStack& stack, const Ref<T>& object) { stack.PushObject(object.Identity()); }
};

template <class T>
struct Convert<Weak<T>> : Convert<T*> {
    static void Push(LuaStack& stack, const Weak<T>& object) { stack.PushObject(object.Lock().Get()); }
};

/// A class table names its type; so does the name of any registered type, as a text.
template <>
struct Convert<TypeInfo> {
    static const TypeInfo& Get(LuaStack& stack, int index) { return stack.CheckClass(index); }
    static bool Test(LuaStack& stack, int index) { return stack.IsClass(index); }
    static void Push(LuaStack& stack, const TypeInfo& type) { stack.PushClass(type); }
    static std::string Name() { return "table|string"; }
};

/// A class that may be none.
template <>
struct Convert<const TypeInfo*> : Convert<TypeInfo> {
    static const TypeInfo* Get(LuaStack& stack, int index) {
        return stack.IsNil(index) ? nullptr : &stack.CheckClass(index);
    }
    static bool Test(LuaStack& stack, int index) { return stack.IsNil(index) || stack.IsClass(index); }
    static void Push(LuaStack& stack, const TypeInfo* type) {
        type ? stack.PushClass(*type) : stack.PushNil();
    }
};

namespace detail {

/// Nil gives none.
Value CheckReference(LuaStack& stack, int index, LuaKind kind);

template <class Handle, LuaKind kind>
struct ReferenceConvert {
    static Handle Get(LuaStack& stack, int index) { return Handle(CheckReference(stack, index, kind)); }
    static bool Test(LuaStack& stack, int index) { return stack.IsNil(index) || stack.Kind(index) == kind; }
    static void Push(LuaStack& stack, const Handle& handle) { stack.PushObject(handle.Identity()); }
    static std::string Name() { return kind == LuaKind::Table ? "table" : "function"; }
};

}  // namespace detail

// Wrappers around one value.

template <class T>
struct Convert<std::optional<T>> {
    static std::optional<T> Get(LuaStack& stack, int index) {
        return stack.IsNil(index) ? std::optional<T>() : std::optional<T>(stack.Get<T>(index));
    }
    static bool Test(LuaStack& stack, int index) { return stack.IsNil(index) || stack.Is<T>(index); }
    static void Push(LuaStack& stack, const std::optional<T>& item) {
        item ? stack.Push(*item) : stack.PushNil();
    }
    static std::string Name() { return Convert<T>::Name(); }
};

template <class T>
struct Convert<std::atomic<T>> : Convert<T> {};

template <class T>
struct Convert<std::reference_wrapper<T>> : Convert<std::remove_const_t<T>> {};

// Lists and dictionaries.

namespace detail {

template <class List>
inline constexpr ListType listTypeOf = [] {
    using Item = typename List::value_type;
    ListType type{
        [](const void* list) { return static_cast<const List*>(list)->size(); },
        [](LuaStack& stack, const void* list, size_t item) {
            stack.Push(Item((*static_cast<const List*>(list))[item]));
        },
        [](LuaStack& stack, void* list, size_t item) {
            (*static_cast<List*>(list))[item] = stack.Get<Item>(-1);
        },
    };
    if constexpr (requires(List list) { list.clear(); }) {
        type.insert = [](LuaStack& stack, void* erased, size_t item) {
            List& list = *static_cast<List*>(erased);
            list.insert(list.begin() + item, stack.Get<Item>(-1));
        };
        type.erase = [](void* erased, size_t first, size_t count) {
            List& list = *static_cast<List*>(erased);
            list.erase(list.begin() + first, list.begin() + first + count);
        };
    }
    type.holdsBytes = std::same_as<List, Bytes>;
    return type;
}();

}  // namespace detail

/// Taken from a table or an array object; nil gives an empty list. Pushed as an array object.
template <class T>
requires(!std::same_as<T, uint8_t>) struct Convert<std::vector<T>> {
    static std::vector<T> Get(LuaStack& stack, int index) {
        std::vector<T> items;
        for (size_t item = 0, count = stack.CheckListSize(index); item < count; ++item) {
            stack.PushListItem(index, item);
            items.push_back(stack.Get<T>(-1));
            stack.Pop();
        }
        return items;
    }
    static bool Test(LuaStack& stack, int index) { return stack.IsNil(index) || stack.IsList(index); }
    static void Push(LuaStack& stack, std::vector<T> items) {
        ScriptList::PushCopy(stack, detail::listTypeOf<std::vector<T>>,
                             Erase(new std::vector<T>(std::move(items))));
    }
    static void PushView(LuaStack& stack, std::vector<T>& items) {
        ScriptList::PushView(stack, detail::listTypeOf<std::vector<T>>, &items);
    }
    static std::string Name() { return Convert<T>::Name() + "[]"; }
};

template <class T>
requires(!std::same_as<T, const uint8_t>) struct Convert<std::span<T>>
    : Convert<std::vector<std::remove_const_t<T>>> {
    using List = std::vector<std::remove_const_t<T>>;

    static void Push(LuaStack& stack, std::span<T> items) {
        Convert<List>::Push(stack, List(items.begin(), items.end()));
    }
};

template <class T, size_t size>
struct Convert<std::array<T, size>> : Convert<std::span<const T>> {
    static std::array<T, size> Get(LuaStack& stack, int index) {
        const auto list = stack.Get<std::vector<T>>(index);
        if (list.size() != size)
            throw Error(ErrorKind::Argument, "{} items expected, got {}", size, list.size());
        std::array<T, size> items;
        std::copy(list.begin(), list.end(), items.begin());
        return items;
    }
    static void PushView(LuaStack& stack, std::array<T, size>& items) {
        ScriptList::PushView(stack, detail::listTypeOf<std::array<T, size>>, &items);
    }
};

template <class T>
struct Convert<Rest<T>> : Convert<T> {
    static Rest<T> Get(LuaStack& stack, int index) {
        Rest<T> items;
        for (const int count = stack.Count(); index <= count; ++index) items.push_back(stack.Get<T>(index));
        return items;
    }
};

template <class T>
struct Convert<TableOf<T>> {
    static void Push(LuaStack& stack, const TableOf<T>& table) {
        stack.PushNewTable();
        for (size_t item = 0; item < table.items.size(); ++item) {
            stack.Return(item + 1, table.items[item]);
            stack.SetEntry(-3);
        }
    }
    static std::string Name() { return Convert<T>::Name() + "[]"; }
};

/// A dictionary is copied to and from a table; nil gives an empty one.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct Convert<Map> {
    using Key = typename Map::key_type;
    using Item = typename Map::mapped_type;

    static Map Get(LuaStack& stack, int index) {
        Map map;
        if (!Test(stack, index)) stack.ThrowNot(index, "table");
        if (stack.IsNil(index)) return map;
        const int table = stack.Absolute(index);
        for (stack.PushNil(); stack.NextEntry(table); stack.Pop(2)) {
            stack.PushCopy(-2);  // Reading a number as a text changes it, which would end the walk.
            map.emplace(stack.Get<Key>(-1), stack.Get<Item>(-2));
        }
        return map;
    }
    static bool Test(LuaStack& stack, int index) {
        return stack.IsNil(index) || stack.Kind(index) == LuaKind::Table;
    }
    static void Push(LuaStack& stack, const Map& map) {
        stack.PushNewTable();
        for (const auto& [key, item] : map) {
            stack.Return(key, item);
            stack.SetEntry(-3);
        }
    }
    static std::string Name() { return "table<" + Convert<Key>::Name() + ", " + Convert<Item>::Name() + ">"; }
};

}  // namespace zorb
