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

template <class T>
T FromValue(const Value& value, Resolver& resolver = Resolver::Default()) {
    T item{};
    ValueTraits<T>::Unpack(value, item, resolver);
    return item;
}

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
const Value::List& ListOfSize(const Value& value, size_t size);

template <class List>
Value PackList(const List& items) {
    Value::List list;
    list.reserve(items.size());
    for (const auto& item : items) list.push_back(ToValue<typename List::value_type>(item));
    return list;
}

}  // namespace detail

template <std::integral T>
requires(!BasicValue<T>) struct ValueTraits<T> {
    static Value Pack(T item) { return item; }
    static void Unpack(const Value& value, T& item, Resolver&) { item = static_cast<T>(value.AsInteger()); }
};

template <Enumeration T>
struct ValueTraits<T> {
    static Value Pack(T item) { return EnumValue{&EnumOf<T>(), static_cast<int>(item)}; }
    static void Unpack(const Value& value, T& item, Resolver&) {
        item = static_cast<T>(detail::UnpackEnum(value, EnumOf<T>()));
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static Value Pack(const Ref<T>& item) { return item; }
    static void Unpack(const Value& value, Ref<T>& item, Resolver& resolver) {
        item = static_cast<T*>(detail::UnpackObject(value, TypeOf<T>(), resolver).Get());
    }
    static void Release(Ref<T>& item) { item = nullptr; }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static Value Pack(const std::optional<T>& item) { return item ? ToValue(*item) : Value(); }
    static void Unpack(const Value& value, std::optional<T>& item, Resolver& resolver) {
        item = value.IsNone() ? std::nullopt : std::optional(FromValue<T>(value, resolver));
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static Value Pack(const std::vector<T>& items) { return detail::PackList(items); }
    static void Unpack(const Value& value, std::vector<T>& items, Resolver& resolver) {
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
    static void Release(T& item) { item = T(); }
};

}  // namespace zorb
