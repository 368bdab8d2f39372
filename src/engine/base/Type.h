#pragma once

#include <functional>
#include <tr2/type_traits>

#include "engine/base/ValueTraits.h"

namespace zorb {

/// Makes an object. This is the only way to make one.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->type_ = &TypeOf<T>();
    Ref<T> result(object);
    static_cast<Object*>(object)->references_.fetch_sub(1, std::memory_order_relaxed);
    return result;
}

namespace detail {

template <class T>
T& InstanceAt(const void* instance) {
    using Stored = std::conditional_t<std::derived_from<T, Object>, Object, T>;
    return *static_cast<T*>(static_cast<Stored*>(const_cast<void*>(instance)));
}

template <class T, class F>
class FieldMember final : public Member {
public:
    explicit FieldMember(F T::*field) : field_(field) {}

    bool IsField() const override { return true; }
    FieldKind Kind() const override { return KindOf<F>(); }
    const TypeInfo& DeclaringType() const override { return TypeOf<T>(); }

    Value Read(const void* instance) const override { return ToValue(InstanceAt<T>(instance).*field_); }

    void Write(void* instance, const Value& value, Resolver& resolver) const override {
        ValueTraits<F>::Unpack(value, InstanceAt<T>(instance).*field_, resolver);
    }

    void Release([[maybe_unused]] void* instance) const override {
        if constexpr (HoldsObjects<F>) ValueTraits<F>::Release(InstanceAt<T>(instance).*field_);
    }

private:
    F T::*field_;
};

template <class T, class Getter, class Setter>
class PropertyMember final : public Member {
public:
    PropertyMember(Getter getter, Setter setter) : getter_(getter), setter_(setter) {}

    bool IsField() const override { return false; }
    FieldKind Kind() const override { return KindOf<Held>(); }
    const TypeInfo& DeclaringType() const override { return TypeOf<T>(); }

    Value Read(const void* instance) const override {
        return ToValue<Held>(std::invoke(getter_, InstanceAt<T>(instance)));
    }

    void Write([[maybe_unused]] void* instance, const Value& value, Resolver& resolver) const override {
        if constexpr (std::is_null_pointer_v<Setter>) {
            throw Error(ErrorKind::InvalidOperation, "{} is read-only", name);
        } else {
            std::invoke(setter_, InstanceAt<T>(instance), FromValue<Held>(value, resolver));
        }
    }

private:
    using Held = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

    Getter getter_;
    Setter setter_;
};

template <class T, class Function, class... Parameters>
class BoundMethod final : public Method {
public:
    explicit BoundMethod(Function function) : function_(function) { parameterCount = sizeof...(Parameters); }

private:
    Value Invoke(Object& object, std::span<const Value> arguments) const override {
        const auto call = [&]<size_t... index>(std::index_sequence<index...>)->decltype(auto) {
            return std::invoke(function_, static_cast<T&>(object),
                               FromValue<std::remove_cvref_t<Parameters>>(arguments[index])...);
        };
        constexpr std::index_sequence_for<Parameters...> indexes;
        if constexpr (std::is_void_v<decltype(call(indexes))>) {
            call(indexes);
            return {};
        } else {
            return ToValue(call(indexes));
        }
    }

    Function function_;
};

}  // namespace detail

/// What a class fills in to describe itself, in `static void Describe(Type<T>& type)`.
/// The name and the base class come from the compiler; the base's members are inherited.
template <class T>
class Type {
public:
    /// A saved field.
    template <class F, class Owner>
    Type& Field(std::string_view name, F Owner::*field) {
        return Add(name, new detail::FieldMember<T, F>(field));
    }

    /// A saved value behind a getter and a setter. Clones write members in the order given here.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        return Add(name, new detail::PropertyMember<T, Getter, Setter>(getter, setter));
    }

    /// A read-only value.
    template <class Getter>
    Type& Property(std::string_view name, Getter getter) {
        Property(name, getter, nullptr).Unsaved();
        info_.members_.back()->writable = false;
        return *this;
    }

    /// The member just listed can be reached by name, but clones do not carry it.
    Type& Unsaved() {
        info_.members_.back()->saved = false;
        return *this;
    }

    template <class Result, class Owner, class... Parameters>
    Type& Method(std::string_view name, Result (Owner::*function)(Parameters...)) {
        return Add(name, new detail::BoundMethod<T, decltype(function), Parameters...>(function));
    }

    template <class Result, class Owner, class... Parameters>
    Type& Method(std::string_view name, Result (Owner::*function)(Parameters...) const) {
        return Add(name, new detail::BoundMethod<T, decltype(function), Parameters...>(function));
    }

    /// A note on the member or method just listed.
    Type& With(std::string_view key, Value value = true) {
        lastAttributes_->Set(key, std::move(value));
        return *this;
    }

    /// A note on the class.
    Type& Attribute(std::string_view key, Value value = true) {
        info_.attributes_.Set(key, std::move(value));
        return *this;
    }

    /// Replaces the C++ name as the one that files and scripts use.
    Type& Named(std::string_view name) {
        info_.name_ = name;
        return *this;
    }

    /// Adding this component to an object that lacks a C adds a C first.
    template <class C>
    Type& Requires() {
        info_.requirements_.push_back(&TypeOf<C>);
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    static TypeInfo Build() {
        Type type;
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            type.info_.create_ = []() -> Ref<Object> { return New<T>(); };
        } else if constexpr (!std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            type.info_.defaults_ = [] {
                const T item{};
                return TypeOf<T>().Save(&item);
            };
        }
        if constexpr (requires { T::template CallbacksOf<T>(); }) {
            type.info_.callbacks_ = T::template CallbacksOf<T>();
        }
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
        return std::move(type.info_);
    }

    /// The base that leads to Object is listed first; further bases are plain interfaces.
    static const TypeInfo* BaseInfo() {
        if constexpr (std::derived_from<T, Object> && !std::same_as<T, Object>) {
            using Base = typename std::tr2::direct_bases<T>::type::first::type;
            static_assert(std::derived_from<Base, Object>, "list the object base before the interfaces");
            return &TypeOf<Base>();
        }
        return nullptr;
    }

    Type& Add(std::string_view name, zorb::Member* member) { return Append(info_.members_, name, member); }
    Type& Add(std::string_view name, zorb::Method* method) { return Append(info_.methods_, name, method); }

    template <class Item>
    Type& Append(std::vector<std::shared_ptr<Item>>& items, std::string_view name, Item* item) {
        items.emplace_back(item)->name = name;
        lastAttributes_ = &item->attributes;
        return *this;
    }

    TypeInfo info_{typeid(T), BaseInfo()};
    Value* lastAttributes_ = &info_.attributes_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

/// Lets files and scripts name these classes. Each folder lists its own in one `Register...Types`.
template <class... Classes>
void RegisterTypes() {
    (TypeOf<Classes>().Register(), ...);
}

}  // namespace zorb
