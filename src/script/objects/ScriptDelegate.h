#pragma once

#include "engine/base/Delegate.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "script/registry/Callable.h"

namespace zorb {

/// A script function as an entry of a delegate.
struct ScriptCallback {
    LuaFunction function;
    LuaTable self;
    bool withSelf = false;  ///< Calls pass `self` first, even when it is none.

    /// Pushes the function and, if it is wanted, the self table.
    void Begin(LuaStack& stack) const;
};

/// A delegate's invocation list; each entry is a `DelegateTarget` of the delegate's signature.
using DelegateEntries = std::vector<std::shared_ptr<void>>;

/// What the binding layer knows of one `Delegate` type.
struct DelegateType {
    const std::type_info& signature;
    const ScriptSignature& scriptSignature;
    std::shared_ptr<void> (*makeEntry)(const ScriptCallback& callback);
    /// Null for an entry that is not a script's.
    const ScriptCallback* (*callbackOf)(void* entry);
    /// Calls the entries with the arguments on the stack.
    int (*invoke)(LuaStack& stack, const DelegateEntries& entries);

    /// As in "fun(a: integer): boolean".
    std::string Name() const;
};

/// A delegate as scripts hold it. It never changes: `+` and `-` make new ones. None is the empty one.
class ScriptDelegate final : public Object {
public:
    const DelegateType& type;
    const DelegateEntries entries;

    ScriptDelegate(const DelegateType& type, DelegateEntries entries)
        : type(type), entries(std::move(entries)) {}

    static void Register(State& state);

    /// None for no entries.
    static Ref<ScriptDelegate> Of(const DelegateType& type, DelegateEntries entries);

    /// Reuses the entry that was last made for the same callback while any delegate holds it. Without a
    /// function this is the type's shared do-nothing delegate.
    static Ref<ScriptDelegate> Create(const DelegateType& type, const ScriptCallback& callback);

    /// The entries of the function or delegate at the position; none for nil.
    static DelegateEntries Check(LuaStack& stack, int index, const DelegateType& type);

    /// True for nil and for a delegate of exactly that type.
    static bool IsExactly(LuaStack& stack, int index, const DelegateType& type);

    /// Without the first entry that calls the function, whatever its self table.
    Ref<ScriptDelegate> Without(const LuaFunction& function) const;

    /// Goes by the function of the other's last entry when that is a script's; otherwise takes out the
    /// last occurrence of the other's whole list.
    Ref<ScriptDelegate> Without(const DelegateEntries& other) const;
};

namespace detail {

/// Pushes numbers for a script to fill in, as an array object, and copies them back when it goes. The script
/// may keep the array, so it cannot be a view.
class LentNumbers {
public:
    LentNumbers(LuaStack& stack, std::span<float> numbers);
    LentNumbers(LentNumbers&&) = default;
    ~LentNumbers();

private:
    std::span<float> numbers_;
    const std::vector<float>* copy_;
    Ref<Object> array_;
};

template <class Signature>
class ScriptTarget;

/// Runs a script function for a delegate. One made without a function does nothing.
template <class Result, class... Args>
class ScriptTarget<Result(Args...)> final : public DelegateTarget<Result(Args...)> {
public:
    using Base = DelegateTarget<Result(Args...)>;

    explicit ScriptTarget(const ScriptCallback& callback) : callback_(callback), idle_(!callback.function) {}

    Result Call(Args... args) override {
        if (idle_) return Result();
        ScriptCall call(callback_.function.GetState());
        callback_.Begin(call.Stack());
        [[maybe_unused]] const std::tuple<decltype(PushArgument(call.Stack(), args))...> lent{
            PushArgument(call.Stack(), args)...};
        return call.Finish<Result>();
    }

    bool IsExpired() const override { return !idle_ && !callback_.function; }

    static std::shared_ptr<void> Make(const ScriptCallback& callback) {
        return std::shared_ptr<Base>(new ScriptTarget(callback));
    }

    static const ScriptCallback* CallbackOf(void* entry) {
        const auto* target = dynamic_cast<const ScriptTarget*>(static_cast<Base*>(entry));
        return target ? &target->callback_ : nullptr;
    }

    static std::vector<std::shared_ptr<Base>> Restore(const DelegateEntries& entries) {
        std::vector<std::shared_ptr<Base>> targets;
        for (const auto& entry : entries) targets.push_back(std::static_pointer_cast<Base>(entry));
        return targets;
    }

    static int Invoke(LuaStack& stack, const DelegateEntries& entries) {
        using Plain = Delegate<Result(Args...)>;
        return Thunk<Plain, Result, Args...>::Run(Plain(Restore(entries)), stack);
    }

    static constexpr const ScriptSignature& signature = signatureOf<Bare<Result>, Bare<Args>...>;

private:
    template <class T>
    static bool PushArgument(LuaStack& stack, const T& argument) {
        if constexpr (OneOf<T, Bytes, ByteView>) {
            stack.Push(ByteArray{{argument.begin(), argument.end()}});
        } else {
            stack.Push(argument);
        }
        return true;
    }

    static LentNumbers PushArgument(LuaStack& stack, const std::span<float>& numbers) {
        return {stack, numbers};
    }

    ScriptCallback callback_;
    bool idle_;
};

}  // namespace detail

template <class D, class Target = detail::ScriptTarget<typename D::Signature>>
inline constexpr DelegateType delegateTypeOf{typeid(typename D::Signature), Target::signature, &Target::Make,
                                             &Target::CallbackOf, &Target::Invoke};

/// Taken from a script function, a delegate object or nil.
template <class Signature, class Tag>
struct Convert<Delegate<Signature, Tag>> {
    using D = Delegate<Signature, Tag>;

    static D Restore(const DelegateEntries& entries) {
        return D(detail::ScriptTarget<Signature>::Restore(entries));
    }

    static Ref<ScriptDelegate> Wrap(const D& delegate) {
        return ScriptDelegate::Of(delegateTypeOf<D>, {delegate.Targets().begin(), delegate.Targets().end()});
    }

    static D Get(LuaStack& stack, int index) {
        return Restore(ScriptDelegate::Check(stack, index, delegateTypeOf<D>));
    }
    static bool Test(LuaStack& stack, int index) {
        return stack.Kind(index) == LuaKind::Function ||
               ScriptDelegate::IsExactly(stack, index, delegateTypeOf<D>);
    }
    static void Push(LuaStack& stack, const D& delegate) { stack.Push(delegate ? Wrap(delegate) : nullptr); }
    static std::string Name() { return delegateTypeOf<D>.Name(); }
};

}  // namespace zorb
