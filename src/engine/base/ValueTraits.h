/*
 * Turns C++ values into a `Value` and back, with the conversion picked at compile time by the
 * type. `ToValue` and `FromValue` are the way in; lists, arrays and optionals call back into the
 * traits of what they hold, so nested types convert level by level. Enumerations and records lean
 * on the descriptions from `EnumOf` and `TypeOf`, and references on the `Resolver` that each
 * `Unpack` passes down. `KindOf` walks the same types but yields a readable name in place of a
 * conversion.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Gradient.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Rect.h"

namespace zorb {

/// How a C++ type travels as a Value. A specialisation has
///     static Value Pack(const T&);
///     static void Unpack(const Value&, T&, Resolver&);
/// and, when a T can keep objects alive, `static void Release(T&)`.
template <class T>
struct ValueTraits;

template <class T>
Value ToValue(const T& item) {
    return ValueTraits<T>::Pack(item);
}

// Unpacks into a fresh `T{}`, so T must be default constructible, and a record field that the
// value leaves out ends up with its default.
template <class T>
T FromValue(const Value& value, Resolver& resolver = Resolver::Default()) {
    T item{};
    ValueTraits<T>::Unpack(value, item, resolver);
    return item;
}

// Asks only whether the traits have a `Release`, not whether there is an object inside: a
// `std::vector<int>` satisfies it too.
template <class T>
concept HoldsObjects = requires(T& item) {
    ValueTraits<T>::Release(item);
};

/// A plain struct with a `Describe` of its own.
template <class T>
concept DescribedRecord = !std::derived_from<T, Object> && requires(Type<T> & type) {
    T::Describe(type);
};

/// The types whose conversions are written out in ValueTraits.cpp; docs/assets.md shows their JSON forms.
template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);
template <class T>
concept BasicValue = OneOf<T, bool, float, double, std::string, Vector2, Vector3, Vector4, Quaternion,
                           Matrix4, Color, Color32, Rect, Bounds, LayerMask, AnimationCurve, Gradient, Value>;

template <BasicValue T>
struct ValueTraits<T> {
    static Value Pack(const T& item);
    static void Unpack(const Value& value, T& item, Resolver&);
};

namespace detail {

int UnpackEnum(const Value& value, const EnumInfo& type);
Ref<Object> UnpackObject(const Value& value, const TypeInfo& wanted, Resolver& resolver);
// The array's `Unpack` indexes the result up to `size` without a check of its own, so it relies on
// this for the length.
const Value::List& ListOfSize(const Value& value, size_t size);

// Serves vectors and arrays alike. The element type is named outright so that the traits follow
// the list's declaration and not what its iterator yields, which for a `std::vector<bool>` may be
// a proxy.
template <class List>
Value PackList(const List& items) {
    Value::List list;
    list.reserve(items.size());
    for (const auto& item : items) list.push_back(ToValue<typename List::value_type>(item));
    return list;
}

}  // namespace detail

// `bool` is integral and a `BasicValue` as well. Without the `requires` both specialisations would
// match it and neither would win.
template <std::integral T>
requires(!BasicValue<T>) struct ValueTraits<T> {
    static Value Pack(T item) { return item; }
    // The cast keeps the low bits of a number that T cannot hold: 300 read into a `uint8_t`
    // becomes 44.
    static void Unpack(const Value& value, T& item, Resolver&) { item = static_cast<T>(value.AsInteger()); }
};

template <Enumeration T>
struct ValueTraits<T> {
    // The number travels with a pointer to its enumeration's description, so the `Value` still
    // tells which enumeration it came from.
    static Value Pack(T item) { return EnumValue{&EnumOf<T>(), static_cast<int>(item)}; }
    static void Unpack(const Value& value, T& item, Resolver&) {
        item = static_cast<T>(detail::UnpackEnum(value, EnumOf<T>()));
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static Value Pack(const Ref<T>& item) { return item; }
    static void Unpack(const Value& value, Ref<T>& item, Resolver& resolver) {
        // The cast is unchecked and relies on `UnpackObject` to give null or an object of the
        // wanted type. The temporary it returns lives until the assignment is done, so `item` has
        // its own hold by then.
        item = static_cast<T*>(detail::UnpackObject(value, TypeOf<T>(), resolver).Get());
    }
    static void Release(Ref<T>& item) { item = nullptr; }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static Value Pack(const std::optional<T>& item) { return item ? ToValue(*item) : Value(); }
    static void Unpack(const Value& value, std::optional<T>& item, Resolver& resolver) {
        // A held record is built anew by `FromValue`, so fields left out take their defaults and
        // not what `item` had before.
        item = value.IsNone() ? std::nullopt : std::optional(FromValue<T>(value, resolver));
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static Value Pack(const std::vector<T>& items) { return detail::PackList(items); }
    static void Unpack(const Value& value, std::vector<T>& items, Resolver& resolver) {
        // Collects into a separate vector, so that an element that fails to unpack leaves `items`
        // as it was. The old elements have no influence on the new ones.
        std::vector<T> unpacked;
        for (const Value& item : value.AsList()) unpacked.push_back(FromValue<T>(item, resolver));
        items = std::move(unpacked);
    }
    static void Release(std::vector<T>& items) { items.clear(); }
};

template <class T, size_t size>
struct ValueTraits<std::array<T, size>> {
    static Value Pack(const std::array<T, size>& items) { return detail::PackList(items); }
    static void Unpack(const Value& value, std::array<T, size>& items, Resolver& resolver) {
        const Value::List& list = detail::ListOfSize(value, size);
        // Unlike a vector, an array is filled in place: a record among its elements keeps the
        // fields that the value leaves out, and a failure at element 2 leaves elements 0 and 1
        // already replaced.
        for (size_t i = 0; i < size; ++i) ValueTraits<T>::Unpack(list[i], items[i], resolver);
    }
};

/// Fields that a record leaves out keep what they had.
template <DescribedRecord T>
struct ValueTraits<T> {
    static Value Pack(const T& item) { return TypeOf<T>().Save(&item); }
    static void Unpack(const Value& value, T& item, Resolver& resolver) {
        TypeOf<T>().Load(&item, value, resolver);
    }
    // Assigning a default-made T lets go of every reference in its fields, but resets its plain
    // fields as well.
    static void Release(T& item) { item = T(); }
};

namespace detail {

// These helpers let `KindOf` recognise a template such as `Ref` and name its argument. The general
// form says false and a partial specialisation says true and gives the argument as `Held`, which
// may only be used once `value` has been tested.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Held = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Held = T;
};
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
    using Held = T;
};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t size>
struct IsArray<std::array<T, size>> : std::true_type {
    using Held = T;
    static constexpr size_t count = size;
};

}  // namespace detail

/// The form in which files write a T; docs/assets.md shows each one in JSON.
template <class T>
FieldKind KindOf() {
    // Must come before the integral case, because `bool` is integral and would otherwise be called
    // an integer.
    if constexpr (std::same_as<T, bool>) {
        return {"boolean"};
    } else if constexpr (Enumeration<T>) {
        return {EnumOf<T>().Name(), &EnumOf<T>()};
    } else if constexpr (std::integral<T>) {
        return {"integer"};
    } else if constexpr (std::floating_point<T>) {
        return {"number"};
    } else if constexpr (std::same_as<T, std::string>) {
        return {"text"};
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>) {
        return {fmt::format("vector{}", T::length())};
    } else if constexpr (std::same_as<T, Quaternion>) {
        return {"rotation"};
    } else if constexpr (std::same_as<T, Matrix4>) {
        return {"matrix"};
    } else if constexpr (std::same_as<T, Color> || std::same_as<T, Color32>) {
        return {"colour"};
    } else if constexpr (std::same_as<T, Rect>) {
        return {"rectangle"};
    } else if constexpr (std::same_as<T, Bounds>) {
        return {"bounds"};
    } else if constexpr (std::same_as<T, LayerMask>) {
        return {"layer mask"};
    } else if constexpr (std::same_as<T, AnimationCurve>) {
        return {"curve"};
    } else if constexpr (std::same_as<T, Gradient>) {
        return {"gradient"};
    } else if constexpr (std::same_as<T, Value>) {
        return {"any"};
    } else if constexpr (detail::IsRef<T>::value) {
        return {TypeOf<typename detail::IsRef<T>::Held>().Name()};
    } else if constexpr (detail::IsOptional<T>::value) {
        // Only the name changes; the rest of the inner kind is kept, so an optional enumeration
        // still carries its description. A `std::optional<int>` gives "integer or null".
        FieldKind kind = KindOf<typename detail::IsOptional<T>::Held>();
        kind.name += " or null";
        return kind;
    } else if constexpr (detail::IsList<T>::value) {
        FieldKind kind = KindOf<typename detail::IsList<T>::Held>();
        kind.name = "list of " + kind.name;
        return kind;
    } else if constexpr (detail::IsArray<T>::value) {
        FieldKind kind = KindOf<typename detail::IsArray<T>::Held>();
        // A `std::array<float, 3>` gives "list of 3 number", and a vector of those "list of list
        // of 3 number".
        kind.name = fmt::format("list of {} {}", detail::IsArray<T>::count, kind.name);
        return kind;
    } else if constexpr (DescribedRecord<T>) {
        // The second place is for an enumeration's description and the third for a record's, hence
        // the null between.
        return {TypeOf<T>().Name(), nullptr, &TypeOf<T>()};
    } else {
        return {ShortName(typeid(T))};
    }
}

}  // namespace zorb
