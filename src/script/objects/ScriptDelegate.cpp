/*
 * Implements delegates as script objects: immutable lists of entries that scripts add, subtract
 * and call. Operands pass through ScriptDelegate::Check, which turns nil, a function or a delegate
 * into entries of the wanted type. Results go through Of, which gives none for an empty list. An
 * entry is an untyped pointer, so it may be used only with the signature it was made for;
 * EntriesAs keeps that rule when types differ.
 */
#include "script/objects/ScriptDelegate.h"

#include "engine/base/PerRun.h"
#include "script/State.h"
#include "script/machine/Machine.h"

namespace zorb {
namespace {

PerRun<std::unordered_map<const DelegateType*, Ref<ScriptDelegate>>> doNothingDelegates;

Ref<ScriptDelegate> DoNothing(const DelegateType& type) {
    // The map keeps a reference, so later calls for the type get the same delegate. Its one entry
    // has no function.
    Ref<ScriptDelegate>& delegate = (*doNothingDelegates)[&type];
    if (!delegate) delegate = ScriptDelegate::Of(type, {type.makeEntry({})});
    return delegate;
}

/// Two C++ signatures may read alike to a script, as those with a string and a string view do.
std::optional<DelegateEntries> EntriesAs(const ScriptDelegate& delegate, const DelegateType& type) {
    // The same C++ signature means the same entry class, so the entries can be shared as they are.
    if (delegate.type.signature == type.signature) return delegate.entries;
    if (delegate.type.Name() != type.Name()) return std::nullopt;

    DelegateEntries entries;
    for (const auto& entry : delegate.entries) {
        // An entry cannot be cast to another signature, so it is made anew from its script
        // callback. One from C++ has no callback, and then the whole conversion fails.
        const ScriptCallback* callback = delegate.type.callbackOf(entry.get());
        if (!callback) return std::nullopt;
        entries.push_back(ScriptDelegate::Create(type, *callback)->entries.front());
    }
    return entries;
}

int Add(LuaStack& stack) {
    const auto* right = ExactlyAt<ScriptDelegate>(stack.Lua(), 2);
    // The left operand sets the type unless just the right one is a delegate, as in `f + d` with a
    // function `f`.
    const DelegateType& type =
        (right && !stack.Is<ScriptDelegate>(1) ? *right : stack.Get<ScriptDelegate>(1)).type;
    DelegateEntries entries = ScriptDelegate::Check(stack, 1, type);
    std::ranges::copy(ScriptDelegate::Check(stack, 2, type), std::back_inserter(entries));
    return stack.Return(ScriptDelegate::Of(type, std::move(entries)));
}

int Subtract(LuaStack& stack) {
    const ScriptDelegate& delegate = stack.Get<ScriptDelegate>(1);
    return stack.Return(delegate.Without(ScriptDelegate::Check(stack, 2, delegate.type)));
}

int Invoke(LuaStack& stack) {
    // Holds the delegate during the call, since removing it from the stack may drop the last
    // reference. The arguments then start at 1.
    const Ref<ScriptDelegate> delegate = &stack.Get<ScriptDelegate>(1);
    lua_remove(stack.Lua(), 1);
    stack.ExpectCount(static_cast<int>(delegate->type.scriptSignature.parameters.size()));
    return delegate->type.invoke(stack, delegate->entries);
}

}  // namespace

detail::LentNumbers::LentNumbers(LuaStack& stack, std::span<float> numbers) : numbers_(numbers) {
    auto* copy = new std::vector<float>(numbers.begin(), numbers.end());
    copy_ = copy;
    ScriptList::PushCopy(stack, listTypeOf<std::vector<float>>, Erase(copy));
    // Keeps the array, and with it the vector behind `copy_`, alive until the destructor has read
    // it.
    array_ = stack.ObjectOrNone(-1);
}

detail::LentNumbers::~LentNumbers() {
    // The script may have resized the array, so the shorter length counts.
    if (array_) std::copy_n(copy_->begin(), std::min(copy_->size(), numbers_.size()), numbers_.begin());
}

void ScriptCallback::Begin(LuaStack& stack) const {
    // A Lua call needs the function first; self and then the arguments follow.
    stack.Push(function);
    if (withSelf) stack.Push(self);
}

std::string DelegateType::Name() const {
    return ToString(scriptSignature);
}

void ScriptDelegate::Register(State& state) {
    state.Class<ScriptDelegate>("Delegate")
        .Function("__add", &Add)
        .Function("__sub", &Subtract)
        .Function("__call", &Invoke)
        .Method("__tostring", [](ScriptDelegate& self) { return "Delegate " + self.type.Name(); })
        .Variable("Count", [](ScriptDelegate& self) { return self.entries.size(); });
}

Ref<ScriptDelegate> ScriptDelegate::Of(const DelegateType& type, DelegateEntries entries) {
    return entries.empty() ? nullptr : New<ScriptDelegate>(type, std::move(entries));
}

Ref<ScriptDelegate> ScriptDelegate::Create(const DelegateType& type, const ScriptCallback& callback) {
    if (!callback.function) return DoNothing(type);
    return Of(type, {callback.function.GetState().GetMachine().delegates.EntryFor(type, callback)});
}

DelegateEntries ScriptDelegate::Check(LuaStack& stack, int index, const DelegateType& type) {
    if (stack.IsNil(index)) return {};
    // Going through Create lets a function that is passed again share its earlier entry.
    if (stack.Kind(index) == LuaKind::Function) return Create(type, {stack.Get<LuaFunction>(index)})->entries;

    const auto* delegate = ExactlyAt<ScriptDelegate>(stack.Lua(), index);
    if (!delegate) stack.ThrowNot(index, "function");
    if (auto entries = EntriesAs(*delegate, type)) return *std::move(entries);
    throw Error(ErrorKind::InvalidCast, "{} expected, got {}", type.Name(), delegate->type.Name());
}

bool ScriptDelegate::IsExactly(LuaStack& stack, int index, const DelegateType& type) {
    const auto* delegate = ExactlyAt<ScriptDelegate>(stack.Lua(), index);
    // Stricter than Check, which also converts a delegate whose signature merely reads alike.
    return delegate ? &delegate->type == &type : stack.IsNil(index);
}

Ref<ScriptDelegate> ScriptDelegate::Without(const LuaFunction& function) const {
    DelegateEntries rest = entries;
    const auto found = std::ranges::find_if(rest, [&](const auto& entry) {
        const ScriptCallback* callback = type.callbackOf(entry.get());
        // Entries without a function are passed over, so an empty one cannot match them.
        return callback && callback->function && callback->function == function;
    });
    if (found != rest.end()) rest.erase(found);
    return Of(type, std::move(rest));
}

Ref<ScriptDelegate> ScriptDelegate::Without(const DelegateEntries& other) const {
    const ScriptCallback* callback = other.empty() ? nullptr : type.callbackOf(other.back().get());
    if (callback && callback->function) return Without(callback->function);

    DelegateEntries rest = entries;
    // Entries are compared by address. Taking [A, B] from [A, B, C, A, B] leaves [A, B, C]; an
    // empty or absent list removes nothing.
    const auto found = std::ranges::find_end(rest, other);
    rest.erase(found.begin(), found.end());
    return Of(type, std::move(rest));
}

}  // namespace zorb
