#include "script/registry/ClassBuilder.h"

#include <algorithm>

#include "script/machine/Machine.h"
#include "script/objects/IndexerProxy.h"

namespace zorb {
namespace {

int ReadConstant(const Callable& self, LuaStack& stack) {
    return stack.Return(*self.As<const Value*>());
}

int ReadIndexer(const Callable& self, LuaStack& stack) {
    return stack.Return(New<IndexerProxy>(&stack.Get<Object>(1), *self.As<const ScriptFunction*>()));
}

int ConstructDelegate(const Callable& self, LuaStack& stack) {
    ScriptCallback callback{stack.Get<LuaFunction>(1)};
    callback.withSelf = stack.Count() > 1;
    if (callback.withSelf) callback.self = stack.Get<LuaTable>(2);
    return stack.Return(ScriptDelegate::Create(*self.As<const DelegateType*>(), callback));
}

}  // namespace

ScriptFunction& ScopeBuilder::AddFunction(std::string_view name, const Callable& callable,
                                          Defaults defaults) {
    const ScriptSignature* signature = callable.Signature();
    if (defaults.size() > (signature && !signature->takesRest ? signature->parameters.size() : 0)) {
        throw Error(ErrorKind::Argument, "{} has too many default arguments", scope_.NameOf(name));
    }
    ScriptFunction& function = machine_.registry.AddOverload(scope_, name, callable);
    for (const Literal& literal : defaults) function.overloads.back().defaults.push_back(literal.value);
    lastFunction_ = &function;
    return function;
}

void ScopeBuilder::DescribeLast(std::initializer_list<std::string_view> parameterNames,
                                std::string_view note) {
    if (!lastFunction_) throw Error(ErrorKind::InvalidOperation, "there is no function to describe");
    ScriptOverload& overload = lastFunction_->overloads.back();
    // An instance method's object is not named, so either count will do; any other is a slip.
    const ScriptSignature* signature = overload.callable.Signature();
    const size_t count = signature ? signature->parameters.size() : 0;
    if (parameterNames.size() != count && parameterNames.size() + 1 != count) {
        throw Error(ErrorKind::Argument, "{} is described with {} parameter names for {} parameters",
                    lastFunction_->fullName, parameterNames.size(), count);
    }
    // The reference writes the names as Lua parameters, where a reserved word does not parse.
    static constexpr std::string_view reserved[] = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    for (const std::string_view parameter : parameterNames) {
        if (std::ranges::find(reserved, parameter) != std::end(reserved))
            throw Error(ErrorKind::Argument, "{} names a parameter \"{}\", which is a word Lua reserves",
                        lastFunction_->fullName, parameter);
    }
    overload.parameterNames.assign(parameterNames.begin(), parameterNames.end());
    overload.note = note;
}

void ScopeBuilder::AddHandWritten(std::string_view name, const Callable& callable,
                                  std::string_view annotation) {
    AddFunction(name, callable).annotation = annotation;
}

ScriptVariable& ScopeBuilder::AddVariable(std::string_view name, const Callable& getter,
                                          const Callable& setter) {
    if (scope_.FindVariable(name))
        throw Error(ErrorKind::Argument, "{} is registered twice", scope_.NameOf(name));
    ScriptVariable& variable = scope_.variables.emplace_back(std::string(name), getter, setter);
    const ScriptSignature* signature = getter ? getter.Signature() : setter.Signature();
    variable.isStatic = signature && signature->parameters.size() == (getter ? 0 : 1);
    machine_.registry.ForgetLookups();
    return variable;
}

void ScopeBuilder::AddConstant(std::string_view name, const Value& value) {
    ScriptVariable& variable = AddVariable(name, {}, {});
    variable.constant = value;
    variable.getter = {&ReadConstant, nullptr, static_cast<const Value*>(&variable.constant)};
    variable.isStatic = true;
}

void ScopeBuilder::AddIndexer(std::string_view name, const Callable& read) {
    const ScriptFunction* accessor = &AddFunction(name, read);
    AddVariable("this", {&ReadIndexer, nullptr, accessor}, {});
}

void ScopeBuilder::AddDelegateConstructor(std::string_view name, const DelegateType& type) {
    if (scope_.FindFunction(name)) return;  // A class and the module of its name may both list it.
    ScriptFunction& function = AddFunction(name, {&ConstructDelegate, nullptr, &type});
    function.delegateType = &type;
    function.annotation = fmt::format("fun(callback: ({})|nil, self?: table): Delegate", type.Name());
}

}  // namespace zorb
