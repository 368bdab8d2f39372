#pragma once

#include "script/ScriptCall.h"

namespace zorb {

/// Keeps one script value from being collected. A state has one of these a value, however many hold it.
class PinnedValue final : public Object {
public:
    /// None for nil, and in a closed state.
    static Ref<PinnedValue> At(LuaStack& stack, int index);

    PinnedValue(LuaStack& stack, int index);
    ~PinnedValue() override;

    /// None once the state is closed.
    Ref<State> GetState() const;
    bool IsAlive() const { return static_cast<bool>(state_); }
    LuaKind Kind() const { return kind_; }

    /// Pushes nil into any state but its own.
    void Push(LuaStack& stack) const;

private:
    Weak<State> state_;
    const void* address_;
    LuaKind kind_;
    int slot_;
};

/// A counted handle to a script value. One into a closed state counts as none, and using none throws.
/// Main thread only.
class LuaReference {
public:
    explicit operator bool() const { return pinned_ && pinned_->IsAlive(); }

    /// Equal when both are none or both hold the same script value.
    bool operator==(const LuaReference& other) const { return Identity() == other.Identity(); }

    /// Lets go. Other holders of the same value keep theirs.
    void Release() { pinned_ = nullptr; }

    State& GetState() const;

    /// What the script's `tostring` makes of it.
    std::string ToString() const;

    /// The same script value, for what takes any value.
    Value AsValue() const { return pinned_; }

    /// A key for maps; null for none.
    const PinnedValue* Identity() const { return *this ? pinned_.Get() : nullptr; }

protected:
    LuaReference() = default;

    /// None unless the value is a script value of that kind.
    LuaReference(const Value& value, LuaKind kind);

private:
    Ref<PinnedValue> pinned_;
};

}  // namespace zorb
