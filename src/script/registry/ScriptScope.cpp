/*
 * Picks and calls the overload that fits a script's arguments, and builds the names and signature
 * texts of registered members. A call enters at `ScriptFunction::Call`, which runs a sole overload
 * directly when its argument count matches and otherwise goes through `CallOverloaded`. There
 * `Choose` selects by count and then by type, `PushDefaults` fills in the missing tail, and the
 * callable runs on the same stack. A call that no overload takes ends in an error.
 */
#include "script/registry/ScriptScope.h"

#include <fmt/ranges.h>

namespace zorb {
namespace {

using Overloads = std::span<const ScriptOverload>;

/// Counted from 0. A hand-written overload has no types.
const ScriptType* TypeAt(const ScriptOverload& overload, size_t position) {
    const ScriptSignature* signature = overload.callable.Signature();
    if (!signature) return nullptr;
    // Positions past the end use the last parameter, so rest arguments share its type: with 2
    // parameters, position 4 reads index 1. The list must not be empty, or `size() - 1` wraps
    // round.
    return signature->parameters[std::min(position, signature->parameters.size() - 1)];
}

/// Where the overloads that take `count` arguments first differ; `count` when they never do.
int FirstDifference(Overloads overloads, const ScriptOverload& first, int count) {
    // Types are compared by address, and a hand-written overload's null differs from any real
    // type. If (integer, string) and (integer, boolean) share the integer type, 2 arguments give
    // position 1.
    for (int position = 0; position < count; ++position) {
        for (const ScriptOverload& other : overloads) {
            if (other.Takes(count) && TypeAt(other, position) != TypeAt(first, position)) return position;
        }
    }
    return count;
}

// Tests from the first differing position on; earlier arguments cannot decide the choice and are
// not tested. With `position == count` it is true at once, so a sole candidate is chosen by count
// alone.
bool Fits(const ScriptOverload& overload, LuaStack& stack, int position, int count) {
    for (; position < count; ++position) {
        const ScriptType* type = TypeAt(overload, position);
        // Stack slots count from 1, positions from 0. A null type accepts anything.
        if (type && !type->test(stack, position + 1)) return false;
    }
    return true;
}

const ScriptOverload* Choose(Overloads overloads, LuaStack& stack, int count) {
    const auto first = std::ranges::find_if(overloads, [&](auto& overload) { return overload.Takes(count); });
    if (first == overloads.end()) return nullptr;

    const int position = FirstDifference(overloads, *first, count);
    const auto chosen = std::find_if(first, overloads.end(), [&](const ScriptOverload& overload) {
        return overload.Takes(count) && Fits(overload, stack, position, count);
    });
    return chosen == overloads.end() ? nullptr : &*chosen;
}

void PushDefaults(const ScriptOverload& overload, LuaStack& stack, int count) {
    if (overload.defaults.empty()) return;
    // `Takes` has bounded the gap for a plain signature. With 4 parameters, 2 defaults and 3
    // arguments, 1 is missing and only the last default is pushed; with 2 arguments both are, in
    // parameter order.
    const size_t missing = overload.callable.Signature()->parameters.size() - count;
    for (const Value& value : std::span(overload.defaults).last(missing)) stack.Push(value);
}

[[gnu::noinline]] int CallOverloaded(const ScriptFunction& function, LuaStack& stack, int count) {
    if (const ScriptOverload* overload = Choose(function.overloads, stack, count)) {
        PushDefaults(*overload, stack, count);
        return overload->callable(stack);
    }
    if (function.name == "New") {
        throw Error(ErrorKind::Argument, "invalid arguments to ctor method: {}", function.fullName);
    }
    const ScriptOverload& first = function.overloads.front();
    // A sole hand-written overload never gets this far, because `Call` runs it directly, so the
    // signature is not null here.
    if (function.overloads.size() == 1 && first.defaults.empty()) {
        stack.ExpectCount(static_cast<int>(first.callable.Signature()->parameters.size()));
    }
    throw Error(ErrorKind::Argument, "invalid arguments to method: {}", function.fullName);
}

template <class Item>
const Item* FindNamed(const std::list<Item>& items, std::string_view name) {
    // The first of equal names wins. List nodes do not move, so the pointer outlives later
    // additions.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::string detail::JoinNames(std::initializer_list<std::string> names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string ToString(const ScriptSignature& signature, size_t optionalCount) {
    const size_t count = signature.parameters.size();
    std::vector<std::string> parameters;
    for (size_t i = 0; i < count; ++i) {
        const std::string name = signature.takesRest && i + 1 == count ? "..." : std::string(1, 'a' + i);
        // With 3 parameters and 1 optional, only index 2 reaches 3 and gets the question mark.
        parameters.push_back(name + (i + optionalCount >= count ? "?: " : ": ") +
                             signature.parameters[i]->name());
    }
    return fmt::format("fun({}){}", fmt::join(parameters, ", "),
                       signature.results ? ": " + signature.results() : "");
}

bool ScriptOverload::Takes(int argumentCount) const {
    const ScriptSignature* signature = callable.Signature();
    if (!signature) return true;
    const auto most = std::ssize(signature->parameters);
    // The rest parameter may match nothing, so 3 parameters take 2 or more arguments.
    if (signature->takesRest) return argumentCount >= most - 1;
    return argumentCount <= most && argumentCount >= most - std::ssize(defaults);
}

int ScriptFunction::Call(LuaStack& stack) const {
    const int count = stack.Count();
    if (overloads.size() == 1) {
        const Callable& only = overloads.front().callable;
        // No argument type is tested on this path, and no defaults are needed.
        if (!only.Signature() || std::ssize(only.Signature()->parameters) == count) return only(stack);
    }
    return CallOverloaded(*this, stack, count);
}

std::vector<std::string> ScriptFunction::Signatures() const {
    std::vector<std::string> signatures;
    for (const ScriptOverload& overload : overloads) {
        const std::string handWritten = annotation.empty() ? "fun(...: any): any" : annotation;
        const ScriptSignature* signature = overload.callable.Signature();
        signatures.push_back(signature ? ToString(*signature, overload.defaults.size()) : handWritten);
    }
    return signatures;
}

std::string ScriptVariable::TypeName() const {
    // The assigned value is the setter's last parameter. Without a getter, the setter must have a
    // signature.
    if (!getter) return setter.Signature()->parameters.back()->name();
    return getter.Signature() ? getter.Signature()->results() : "any";
}

void ScriptScope::RequireAvailable() const {
    if (!available) throw Error(ErrorKind::NotSupported, "{} is not available in this build", name);
}

std::string ScriptScope::NameOf(std::string_view member) const {
    return name.empty() ? std::string(member) : fmt::format("{}.{}", name, member);
}

const ScriptFunction* ScriptScope::FindFunction(std::string_view member) const {
    return FindNamed(functions, member);
}

const ScriptVariable* ScriptScope::FindVariable(std::string_view member) const {
    return FindNamed(variables, member);
}

}  // namespace zorb
