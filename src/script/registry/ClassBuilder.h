#pragma once

#include "script/objects/ScriptEvent.h"
#include "script/registry/ScriptScope.h"

namespace zorb {

/// A default argument or a constant. `nullptr` is nil.
struct Literal {
    Value value;

    template <class T>
    Literal(const T& item) {
        if constexpr (Enumeration<T>) {
            value = ToValue(item);
        } else if constexpr (std::same_as<T, LayerMask>) {
            value = item.value;
        } else if constexpr (!OneOf<T, std::nullptr_t, std::nullopt_t>) {
            value = Value(item);
        }
    }
};

/// The values of a function's last parameters, for calls that leave them out.
using Defaults = std::initializer_list<Literal>;

/// Picks one of several C++ functions of a name by its parameters: `Overload<int, bool>(&Player::Play)`.
template <class... Parameters>
struct OverloadPicker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Parameters...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*function)(Parameters...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*function)(Parameters...) const) const {
        return function;
    }
};

template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload;

/// What `ClassBuilder` does once the types are out of the way.
class ScopeBuilder {
public:
    ScopeBuilder(Machine& machine, ScriptScope& scope) : machine_(machine), scope_(scope) {}

protected:
    ScriptFunction& AddFunction(std::string_view name, const Callable& callable, Defaults defaults = {});
    void AddHandWritten(std::string_view name, const Callable& callable, std::string_view annotation);
    ScriptVariable& AddVariable(std::string_view name, const Callable& getter, const Callable& setter);
    void AddConstant(std::string_view name, const Value& value);
    void AddIndexer(std::string_view name, const Callable& read);
    void AddDelegateConstructor(std::string_view name, const DelegateType& type);
    void DescribeLast(std::initializer_list<std::string_view> parameterNames, std::string_view note);

private:
    Machine& machine_;
    ScriptScope& scope_;
    ScriptFunction* lastFunction_ = nullptr;  ///< Whose last overload `DescribeLast` describes.
};

/// Lists what scripts see of a class, one line a member; docs/binding.md has examples.
/// T is void for a static library and for a module.
template <class T>
class ClassBuilder : public ScopeBuilder {
public:
    using ScopeBuilder::ScopeBuilder;

    /// A member function, static or not, or a free function. Giving a name again adds an overload; those
    /// that take the same number of arguments are tried in the order given.
    template <auto function>
    ClassBuilder& Method(std::string_view name, Defaults defaults = {}) {
        return Method(name, function, defaults);
    }

    /// A lambda, which is an instance method when its first parameter is `T&`.
    template <class F>
    ClassBuilder& Method(std::string_view name, F function, Defaults defaults = {}) {
        AddFunction(name, detail::Bind<T>(function), defaults);
        return *this;
    }

    /// Names the parameters of the member function just added, for the scripts' reference, and says there
    /// what its signature cannot, such as the errors it raises.
    ClassBuilder& Describe(std::initializer_list<std::string_view> parameterNames,
                           std::string_view note = {}) {
        DescribeLast(parameterNames, note);
        return *this;
    }

    /// A hand-written `int(LuaStack&)`. The annotation is its signature for the scripts' reference.
    template <class F>
    requires std::is_invocable_r_v<int, F, LuaStack&> ClassBuilder& Function(
        std::string_view name, F function, std::string_view annotation = {}) {
        AddHandWritten(name, detail::Bind<T>(function), annotation);
        return *this;
    }

    /// A form of "New".
    template <class... Parameters>
    ClassBuilder& Constructor(Defaults defaults = {}) {
        return Method("New", &Construct<Parameters...>, defaults);
    }

    /// A field, static or not, or a getter alone.
    template <auto member>
    ClassBuilder& Variable(std::string_view name) {
        if constexpr (isStorage<decltype(member)>) {
            return Field(name, member);
        } else {
            return Variable(name, member);
        }
    }

    template <auto getter, auto setter>
    ClassBuilder& Variable(std::string_view name) {
        return Variable(name, getter, setter);
    }

    /// With lambdas: `(T&)` and `(T&, value)`, or `()` and `(value)` for a static.
    template <class Getter, class Setter>
    ClassBuilder& Variable(std::string_view name, Getter getter, Setter setter) {
        AddVariable(name, detail::Bind<T>(getter), detail::Bind<T>(setter));
        return *this;
    }

    template <class Getter>
    ClassBuilder& Variable(std::string_view name, Getter getter) {
        AddVariable(name, detail::Bind<T>(getter), {});
        return *this;
    }

    /// Storage that a function or lambda returns a reference to, such as a field of a `PerRun`.
    template <class Access>
    ClassBuilder& Field(std::string_view name, Access access) {
        using Thunk = decltype(detail::FieldOf<T>(access));
        AddVariable(name, Thunk::Getter(access), Thunk::Setter(access));
        return *this;
    }

    /// A field that scripts may not assign.
    template <auto field>
    ClassBuilder& ReadOnly(std::string_view name) {
        AddVariable(name, decltype(detail::FieldOf<T>(field))::Getter(field), {});
        return *this;
    }

    template <auto setter>
    ClassBuilder& WriteOnly(std::string_view name) {
        AddVariable(name, {}, detail::Bind<T>(setter));
        return *this;
    }

    ClassBuilder& Constant(std::string_view name, const Literal& constant) {
        AddConstant(name, constant.value);
        return *this;
    }

    /// A delegate that scripts may only add to and subtract from: a field, or a function that returns it.
    template <auto access>
    ClassBuilder& Event(std::string_view name) {
        return Event(name, access);
    }

    template <class Access>
    ClassBuilder& Event(std::string_view name, Access access) {
        using Storage = decltype(detail::FieldOf<T>(access));
        using Thunk = detail::EventThunk<Storage>;
        const typename Storage::AccessType pointer = access;
        AddVariable(name, {&Thunk::Read, &Storage::getterSignature, pointer},
                    {&Thunk::Write, nullptr, pointer})
            .isEvent = true;
        return *this;
    }

    /// Registers the read accessor under its name, and the variable "this": `object.this[key]` calls it.
    template <auto read>
    ClassBuilder& Indexer(std::string_view accessorName) {
        AddIndexer(accessorName, detail::Bind<T>(read));
        return *this;
    }

    /// A function that makes a delegate of type D from a script function and an optional self table.
    template <class D>
    ClassBuilder& DelegateConstructor(std::string_view name) {
        return DelegateConstructor(name, delegateTypeOf<D>);
    }

    ClassBuilder& DelegateConstructor(std::string_view name, const DelegateType& type) {
        AddDelegateConstructor(name, type);
        return *this;
    }

private:
    template <class Pointer>
    static constexpr bool isStorage = std::is_member_object_pointer_v<Pointer> ||
                                      (std::is_pointer_v<Pointer> &&
                                       std::is_object_v<std::remove_pointer_t<Pointer>>);

    template <class... Parameters>
    static auto Construct(Parameters... arguments) {
        if constexpr (std::derived_from<T, Object>) {
            return New<T>(std::forward<Parameters>(arguments)...);
        } else {
            return T(std::forward<Parameters>(arguments)...);
        }
    }
};

}  // namespace zorb
