#pragma once

#include <list>

#include "script/registry/Callable.h"

namespace zorb {

struct DelegateType;

/// As in "fun(a: integer, b?: string): boolean", where that many of the last parameters may be left out.
std::string ToString(const ScriptSignature& signature, size_t optionalCount = 0);

/// One form of a registered function.
struct ScriptOverload {
    Callable callable;
    std::vector<Value> defaults;  ///< Of the last parameters.

    // For the scripts' reference only.
    std::vector<std::string> parameterNames;  ///< Without an instance method's object; empty when not given.
    std::string note;                         ///< What the signature cannot say, such as the errors raised.

    bool Takes(int argumentCount) const;
};

/// A registered name that scripts call.
struct ScriptFunction {
    Machine& machine;
    std::string name;
    std::string fullName;                        ///< With its modules and class.
    std::vector<ScriptOverload> overloads;       ///< In the order in which they are tried.
    std::string annotation;                      ///< The signature of a hand-written one, if it was given.
    const DelegateType* delegateType = nullptr;  ///< Set for a delegate constructor.

    /// Chooses the overload by the number and then the types of the arguments, and calls it.
    int Call(LuaStack& stack) const;

    /// One for each overload.
    std::vector<std::string> Signatures() const;
};

/// A registered name that scripts read or assign. One of the two sides may be missing.
struct ScriptVariable {
    std::string name;
    Callable getter;
    Callable setter;
    Value constant;
    bool isStatic = false;
    bool isEvent = false;

    std::string TypeName() const;
};

enum class ScopeKind { Module, Class, Library, Enumeration };

/// A table of the registry with all that was registered in it, in order.
struct ScriptScope {
    std::string name;  ///< With its modules, joined by dots; empty for the global module.
    ScopeKind kind = ScopeKind::Module;
    const TypeInfo* type = nullptr;         ///< Of a class of objects.
    const RecordType* record = nullptr;     ///< Of a class of boxed records.
    const EnumInfo* enumeration = nullptr;  ///< Of a table of an enumeration's values.
    bool available = true;                  ///< False for a class that this build lacks.
    bool builtIn = false;                   ///< One of the binding layer's own, which no module lists.
    std::list<ScriptFunction> functions;
    std::list<ScriptVariable> variables;
    int table = 0;  ///< Where the script machine keeps it.

    void RequireAvailable() const;
    std::string NameOf(std::string_view member) const;
    const ScriptFunction* FindFunction(std::string_view member) const;
    const ScriptVariable* FindVariable(std::string_view member) const;
};

}  // namespace zorb
