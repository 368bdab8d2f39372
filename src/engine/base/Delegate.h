#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace zorb {

/// One entry of a delegate's invocation list.
template <class Signature>
class DelegateTarget;

template <class Result, class... Args>
class DelegateTarget<Result(Args...)> {
public:
    virtual ~DelegateTarget() = default;

    virtual Result Call(Args... args) = 0;

    /// An expired target is skipped, and dropped when the list next changes.
    virtual bool IsExpired() const { return false; }
    virtual bool BelongsTo(const Object&) const { return false; }
};

template <class Signature, class Tag = void>
class Delegate;

/// A list of functions called as one. Copies are cheap and independent, and the list may change during a
/// call. `Tag` tells apart delegate types that share a signature. Main thread only.
template <class Result, class... Args, class Tag>
class Delegate<Result(Args...), Tag> {
public:
    using Signature = Result(Args...);
    using Function = std::function<Signature>;
    using Target = std::shared_ptr<DelegateTarget<Signature>>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    explicit Delegate(std::vector<Target> targets) { Store(std::move(targets)); }

    template <class F>
    requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>) Delegate(F function) {
        Append(std::make_shared<NativeTarget>(std::move(function)));
    }

    explicit operator bool() const {
        return std::ranges::any_of(Targets(), [](const Target& target) { return !target->IsExpired(); });
    }

    std::span<const Target> Targets() const {
        return targets_ ? std::span<const Target>(*targets_) : std::span<const Target>();
    }

    /// Listens for as long as `owner` lives, without keeping it alive.
    void Add(Object& owner, Function function) {
        Append(std::make_shared<OwnedTarget>(owner, std::move(function)));
    }

    template <class Owner>
    void Add(Owner& owner, Result (Owner::*method)(Args...)) {
        Add(owner, std::bind_front(method, &owner));
    }

    /// Takes out everything that `owner` added.
    void Remove(const Object& owner) {
        std::vector<Target> targets = Copy();
        std::erase_if(targets, [&](const Target& target) { return target->BelongsTo(owner); });
        Store(std::move(targets));
    }

    Delegate& operator+=(const Delegate& other) {
        for (const Target& target : other.Copy()) Append(target);
        return *this;
    }

    /// Takes out the last occurrence of the other's whole list.
    Delegate& operator-=(const Delegate& other) {
        std::vector<Target> targets = Copy();
        const auto found = std::ranges::find_end(targets, other.Targets());
        targets.erase(found.begin(), found.end());
        Store(std::move(targets));
        return *this;
    }

    /// Calls each target in order and gives the last result. A failure ends the call.
    Result operator()(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            ForEach([&](DelegateTarget<Signature>& target) { target.Call(args...); });
        } else {
            Result result{};
            ForEach([&](DelegateTarget<Signature>& target) { result = target.Call(args...); });
            return result;
        }
    }

    /// Calls each target in order. A failure is logged and the others still hear of the event.
    void Notify(Args... args) const {
        ForEach([&](DelegateTarget<Signature>& target) { Guarded([&] { target.Call(args...); }); });
    }

private:
    struct NativeTarget : DelegateTarget<Signature> {
        Function function;

        explicit NativeTarget(Function function) : function(std::move(function)) {}
        Result Call(Args... args) override { return function(args...); }
        bool IsExpired() const override { return !function; }
    };

    struct OwnedTarget final : NativeTarget {
        Weak<Object> owner;

        OwnedTarget(Object& owner, Function function) : NativeTarget(std::move(function)), owner(&owner) {}
        bool IsExpired() const override { return !owner; }
        bool BelongsTo(const Object& object) const override { return owner.Lock() == &object; }

        Result Call(Args... args) override {
            const Ref<Object> keep = owner.Lock();
            return this->function(args...);
        }
    };

    void ForEach(auto visit) const {
        const auto targets = targets_;  // A target may change or delete this delegate.
        if (!targets) return;
        for (const Target& target : *targets) {
            if (!target->IsExpired()) visit(*target);
        }
    }

    std::vector<Target> Copy() const { return targets_ ? *targets_ : std::vector<Target>(); }

    void Append(Target target) {
        std::vector<Target> targets = Copy();
        targets.push_back(std::move(target));
        Store(std::move(targets));
    }

    void Store(std::vector<Target> targets) {
        std::erase_if(targets, [](const Target& target) { return target->IsExpired(); });
        targets_ =
            targets.empty() ? nullptr : std::make_shared<const std::vector<Target>>(std::move(targets));
    }

    std::shared_ptr<const std::vector<Target>> targets_;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace zorb
