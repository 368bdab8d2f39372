#pragma once

#include <cstring>
#include <functional>

#include "script/Convert.h"

namespace zorb {

/// One parameter's type.
struct ScriptType {
    std::string (*name)();
    bool (*test)(LuaStack&, int index);
};

/// What a bound function takes and gives. An instance method's first parameter is its object.
struct ScriptSignature {
    std::span<const ScriptType* const> parameters;
    std::string (*results)() = nullptr;  ///< Their names with commas between; null when there are none.
    bool takesRest = false;              ///< The last parameter stands for any number of arguments.
};

/// A C++ function with its conversions. The code is shared by all functions of one C++ type, and what
/// tells them apart is data, so that a bound member costs next to nothing to compile.
class Callable {
public:
    using Invoker = int (*)(const Callable&, LuaStack&);

    Callable() = default;

    /// Without a signature the function reads the stack by hand.
    template <class Target>
    Callable(Invoker invoker, const ScriptSignature* signature, const Target& target)
        : invoker_(invoker), signature_(signature) {
        static_assert(std::is_trivially_copyable_v<Target> && sizeof(Target) <= sizeof(target_),
                      "a bound lambda may capture two pointers at most");
        std::memcpy(target_, &target, sizeof(Target));
    }

    explicit operator bool() const { return invoker_; }
    const ScriptSignature* Signature() const { return signature_; }

    /// Gives the number of results pushed. The caller has checked the number of arguments.
    int operator()(LuaStack& stack) const { return invoker_(*this, stack); }

    template <class Target>
    const Target& As() const {
        return *std::launder(reinterpret_cast<const Target*>(target_));
    }

private:
    Invoker invoker_ = nullptr;
    const ScriptSignature* signature_ = nullptr;
    alignas(void*) std::byte target_[2 * sizeof(void*)] = {};
};

namespace detail {

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
using Converted = decltype(Convert<Bare<T>>::Get(std::declval<LuaStack&>(), 0));

template <class T>
inline constexpr ScriptType scriptTypeOf{&Convert<T>::Name, &Convert<T>::Test};

template <class T>
inline constexpr bool isRest = false;
template <class T>
inline constexpr bool isRest<Rest<T>> = true;

std::string JoinNames(std::initializer_list<std::string> names);

/// A tuple or a pair is several results.
template <class T>
struct Results {
    static int Push(LuaStack& stack, const T& result) { return stack.Return(result); }
    static constexpr auto names = &Convert<T>::Name;
};

template <>
struct Results<void> {
    static constexpr std::string (*names)() = nullptr;
};

template <class... Ts>
struct Results<std::tuple<Ts...>> {
    static int Push(LuaStack& stack, const std::tuple<Ts...>& results) {
        return std::apply([&](const auto&... result) { return stack.Return(result...); }, results);
    }
    static std::string Names() { return JoinNames({Convert<Bare<Ts>>::Name()...}); }
    static constexpr auto names = &Names;
};

template <class First, class Second>
struct Results<std::pair<First, Second>> : Results<std::tuple<First, Second>> {};

template <class... Parameters>
inline constexpr const ScriptType* parameterTypes[] = {&scriptTypeOf<Parameters>..., nullptr};

template <class Result, class... Parameters>
inline constexpr ScriptSignature signatureOf{{parameterTypes<Parameters...>, sizeof...(Parameters)},
                                             Results<Result>::names,
                                             (isRest<Parameters> || ...)};

template <class Function, class Result, class... Parameters>
struct Thunk {
    /// A constructor, because braces are what makes the conversions run from left to right.
    struct Call {
        int results = 0;

        Call(const Function& function, [[maybe_unused]] LuaStack& stack,
             Converted<Parameters>&&... arguments) {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(function, arguments...);
            } else {
                results = Results<Bare<Result>>::Push(stack, std::invoke(function, arguments...));
            }
        }
    };

    template <int... offsets>
    static int Run(const Function& function, LuaStack& stack, std::integer_sequence<int, offsets...>) {
        return Call{function, stack, Convert<Bare<Parameters>>::Get(stack, offsets + 1)...}.results;
    }

    static int Run(const Function& function, LuaStack& stack) {
        return Run(function, stack, std::make_integer_sequence<int, sizeof...(Parameters)>());
    }

    static int Invoke(const Callable& self, LuaStack& stack) { return Run(self.As<Function>(), stack); }

    static Callable Of(Function function) {
        return {&Invoke, &signatureOf<Bare<Result>, Bare<Parameters>...>, function};
    }
};

template <class Function>
struct Thunk<Function, int, LuaStack&> {
    static int Invoke(const Callable& self, LuaStack& stack) { return self.As<Function>()(stack); }
    static Callable Of(Function function) { return {&Invoke, nullptr, function}; }
};

// `Self` is the class being bound, which a member function may have inherited.

template <class Self, class Result, class... Parameters>
Callable Bind(Result (*function)(Parameters...)) {
    return Thunk<decltype(function), Result, Parameters...>::Of(function);
}

template <class Self, class Result, class Owner, class... Parameters>
Callable Bind(Result (Owner::*function)(Parameters...)) {
    return Thunk<decltype(function), Result, Self&, Parameters...>::Of(function);
}

template <class Self, class Result, class Owner, class... Parameters>
Callable Bind(Result (Owner::*function)(Parameters...) const) {
    return Thunk<decltype(function), Result, Self&, Parameters...>::Of(function);
}

template <class Lambda, class Result, class... Parameters>
Callable BindLambda(Lambda lambda, Result (Lambda::*)(Parameters...) const) {
    if constexpr (std::is_empty_v<Lambda>) {
        return Bind<void>(+lambda);
    } else {
        return Thunk<Lambda, Result, Parameters...>::Of(lambda);
    }
}

template <class Self, class Lambda>
requires std::is_class_v<Lambda> Callable Bind(Lambda lambda) {
    return BindLambda(lambda, &Lambda::operator());
}

/// The getter and setter of storage that `Access` leads to. `Self` is the class, or nothing for a static.
template <class Access, class Stored, class... Self>
struct FieldThunk {
    using AccessType = Access;
    using Type = Bare<Stored>;

    static constexpr const ScriptSignature& getterSignature = signatureOf<Type, Self...>;

    static Stored& Locate(const Callable& self, [[maybe_unused]] LuaStack& stack) {
        if constexpr (std::is_same_v<Access, Stored*>) {
            return *self.As<Access>();
        } else {
            return std::invoke(self.As<Access>(), Convert<Self>::Get(stack, 1)...);
        }
    }

    static int Read(const Callable& self, LuaStack& stack) {
        Stored& field = Locate(self, stack);
        if constexpr (requires { Convert<Type>::PushView(stack, field); }) {
            Convert<Type>::PushView(stack, field);
        } else {
            Convert<Type>::Push(stack, field);
        }
        return 1;
    }

    static int Write(const Callable& self, LuaStack& stack) {
        Stored& field = Locate(self, stack);
        field = Convert<Type>::Get(stack, sizeof...(Self) + 1);
        return 0;
    }

    static Callable Getter(Access access) { return {&Read, &getterSignature, access}; }

    static Callable Setter([[maybe_unused]] Access access) {
        if constexpr (std::is_const_v<Stored>) {
            return {};
        } else {
            return {&Write, &signatureOf<void, Self..., Type>, access};
        }
    }
};

// The thunk for each way to name storage; only the types of these calls matter.

template <class Self, class Stored, class Owner>
requires(!std::is_function_v<Stored>) FieldThunk<Stored Owner::*, Stored, Self> FieldOf(Stored Owner::*);

template <class Self, class Stored>
requires(!std::is_function_v<Stored>) FieldThunk<Stored*, Stored> FieldOf(Stored*);

template <class Self, class Stored, class... Parameters>
FieldThunk<Stored& (*)(Parameters&...), Stored, Parameters...> FieldOf(Stored& (*)(Parameters&...));

template <class Self, class Stored, class Owner>
FieldThunk<Stored& (Owner::*)(), Stored, Self> FieldOf(Stored& (Owner::*)());

template <class Self, class Lambda>
requires std::is_class_v<Lambda>
auto FieldOf(Lambda lambda) -> decltype(FieldOf<Self>(+lambda));

}  // namespace detail
}  // namespace zorb
