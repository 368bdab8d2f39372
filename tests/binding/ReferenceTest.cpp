// The script reference in docs/reference is written from the live registry, one annotation file a
// module, in the form that Lua editors read; Values.lua holds the value types and helpers of the start
// script. This test writes it again and fails when the committed
// copy differs; `make reference` (ZORB_UPDATE_REFERENCE=1) replaces the committed copy.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "BindingTest.h"
#include "ValuesReference.h"
#include "script/objects/BoxedRecord.h"
#include "script/objects/ScriptDelegate.h"
#include "support/Paths.h"

namespace zorb {
namespace {

namespace fs = std::filesystem;

/// The module a scope belongs to: its first name, or "_G" for a global one.
std::string ModuleOf(const std::string& scopeName, const std::set<std::string>& modules) {
    const std::string first = scopeName.substr(0, scopeName.find('.'));
    return modules.contains(first) ? first : "_G";
}

std::string LastName(const std::string& name) {
    return name.substr(name.rfind('.') + 1);
}

/// Lua identifiers the editor cannot take as a field name after a dot.
bool IsIdentifier(std::string_view name) {
    static const std::set<std::string_view> keywords{
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return !keywords.contains(name);
}

/// Writes the annotations. Type names in signatures are the short names of classes; they are
/// rewritten to the full names under which the classes are declared, where that is unambiguous.
class ReferenceWriter {
public:
    /// An instance method takes its object first.
    static bool IsMethod(const ScriptScope& scope, const ScriptSignature& signature) {
        if (scope.kind != ScopeKind::Class || signature.parameters.empty()) return false;
        return signature.parameters[0]->name() == LastName(scope.name) ||
               (scope.type && signature.parameters[0]->name() == scope.type->Name());
    }

    ReferenceWriter(const std::list<ScriptScope>& scopes, const std::vector<std::string>& preloads)
        : scopes_(scopes), preloads_(preloads.begin(), preloads.end()) {
        std::map<std::string, int> uses;
        for (const ScriptScope& scope : scopes) {
            // The utility table is a library, but scripts use it as a module of its own.
            if ((scope.kind == ScopeKind::Module && !scope.name.empty()) || scope.name == "ZorbUtils") {
                modules_.insert(scope.name);
            }
            if (scope.kind == ScopeKind::Module || scope.name.empty()) continue;
            ++uses[LastName(scope.name)];
            fullNames_[LastName(scope.name)] = scope.name;
            if (scope.type) typeScopes_.emplace(scope.type, scope.name);
        }
        for (const auto& [name, count] : uses) {
            if (count > 1) fullNames_.erase(name);
        }
        // Signatures spell a class or an enumeration by its C++ name, which the script name may not share.
        std::map<std::string, int> cppUses;
        for (const ScriptScope& scope : scopes) {
            if (scope.builtIn) continue;
            std::string cppName = scope.type          ? scope.type->Name()
                                  : scope.record      ? ShortName(scope.record->type)
                                  : scope.enumeration ? scope.enumeration->Name()
                                                      : "";
            if (cppName.empty()) continue;
            ++cppUses[cppName];
            cppNames_[cppName] = scope.name;
        }
        for (const auto& [name, count] : cppUses) {
            if (count > 1) cppNames_.erase(name);
        }
    }

    /// File name (as "Engine.lua") to its text.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const ScriptScope& scope : scopes_) {
            if (scope.builtIn) continue;
            const std::string module = ModuleOf(scope.name, modules_);
            std::string& text = files[module + ".lua"];
            if (text.empty()) text = fmt::format("---@meta {}\n", module);
            text += Scope(scope);
        }
        return files;
    }

private:
    std::string Qualified(const std::string& typeName) const {
        std::string result;
        std::string word;
        const auto flush = [&] {
            if (const auto found = fullNames_.find(word); found != fullNames_.end()) {
                result += found->second;
            } else if (const auto named = cppNames_.find(word); named != cppNames_.end()) {
                result += named->second;
            } else {
                result += word;
            }
            word.clear();
        };
        if (typeName.find("::") != std::string::npos) return "any";
        for (const char c : typeName) {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.') {
                word += c;
            } else {
                flush();
                result += c;
            }
        }
        flush();
        return result;
    }

    std::string Scope(const ScriptScope& scope) const {
        const std::string table = scope.name.empty() ? "_G" : scope.name;
        std::string text = "\n";
        if (preloads_.contains(scope.name)) {
            text += fmt::format(
                "--- Registered when a script first requires \"{}\" or meets an object of it.\n", scope.name);
        }
        if (scope.kind == ScopeKind::Class && !scope.available) {
            text += "--- Registered, but not available in this build: using it raises an error.\n";
        }
        if (scope.kind == ScopeKind::Module) {
            if (!scope.name.empty()) text += fmt::format("---@class {}\n", scope.name);
        } else {
            text += fmt::format("---@class {}{}\n", scope.name, BaseOf(scope));
        }
        for (const ScriptVariable& variable : scope.variables) {
            if (!IsIdentifier(variable.name)) continue;
            const std::string type =
                scope.kind == ScopeKind::Enumeration ? scope.name : VariableType(variable);
            text += fmt::format("---@field {} {}{}\n", variable.name, type, VariableNote(variable));
        }
        if (!scope.name.empty()) text += fmt::format("{} = {{}}\n", table);
        for (const ScriptFunction& function : scope.functions) text += Function(scope, table, function);
        return text;
    }

    std::string BaseOf(const ScriptScope& scope) const {
        if (!scope.type) return "";
        for (const TypeInfo* base = scope.type->Base(); base; base = base->Base()) {
            const auto found = typeScopes_.find(base);
            if (found != typeScopes_.end()) return ": " + found->second;
        }
        return "";
    }

    std::string VariableType(const ScriptVariable& variable) const {
        if (!variable.getter && !variable.setter) return "any";
        return Qualified(variable.TypeName());
    }

    static std::string VariableNote(const ScriptVariable& variable) {
        if (variable.isEvent) return " An event: add and remove handlers with + and -.";
        if (!variable.getter) return " Write-only.";
        if (!variable.setter && !variable.constant.IsNone()) return " A constant.";
        if (!variable.setter) return " Read-only.";
        return "";
    }

    /// The parameters of a signature, leaving out an instance method's object.
    struct Form {
        std::vector<std::pair<std::string, std::string>> parameters;
        std::string results;
    };

    Form FormOf(const ScriptOverload& overload, bool method) const {
        const ScriptSignature& signature = *overload.callable.Signature();
        const size_t optionalCount = overload.defaults.size();
        Form form;
        const size_t count = signature.parameters.size();
        const size_t first = method ? 1 : 0;
        // Names given by the wrapper, when there is one for each parameter; otherwise letters in order.
        const bool named = overload.parameterNames.size() == count - first;
        for (size_t i = first; i < count; ++i) {
            const bool rest = signature.takesRest && i + 1 == count;
            const std::string given = named ? overload.parameterNames[i - first]
                                            : std::string(1, static_cast<char>('a' + i - first));
            std::string name =
                rest ? "..." : fmt::format("{}{}", given, i + optionalCount >= count ? "?" : "");
            form.parameters.emplace_back(std::move(name), Qualified(signature.parameters[i]->name()));
        }
        if (signature.results) form.results = Qualified(signature.results());
        return form;
    }

    /// Splits at the commas that are not inside brackets of a type such as "table<string, any>".
    static std::vector<std::string> SplitTopLevel(std::string_view text) {
        std::vector<std::string> parts;
        std::string part;
        int depth = 0;
        for (const char c : text) {
            depth += (c == '(' || c == '<' || c == '{') - (c == ')' || c == '>' || c == '}');
            if (c == ',' && depth == 0) {
                parts.push_back(std::move(part));
                part.clear();
            } else if (!(c == ' ' && part.empty())) {
                part += c;
            }
        }
        if (!part.empty()) parts.push_back(std::move(part));
        return parts;
    }

    /// The form of a hand-written function's signature, "fun(a: T, b?: U): R, S".
    std::optional<Form> FormOf(std::string_view annotation) const {
        if (!annotation.starts_with("fun(")) return std::nullopt;
        int depth = 0;
        size_t close = std::string_view::npos;
        for (size_t i = 3; i < annotation.size(); ++i) {
            depth += (annotation[i] == '(') - (annotation[i] == ')');
            if (depth == 0) {
                close = i;
                break;
            }
        }
        if (close == std::string_view::npos) return std::nullopt;
        Form form;
        for (const std::string& parameter : SplitTopLevel(annotation.substr(4, close - 4))) {
            const size_t colon = parameter.find(':');
            if (colon == std::string::npos) return std::nullopt;
            const size_t start = parameter.find_first_not_of(' ', colon + 1);
            form.parameters.emplace_back(parameter.substr(0, colon), Qualified(parameter.substr(start)));
        }
        std::string_view rest = annotation.substr(close + 1);
        if (rest.starts_with(":")) {
            rest.remove_prefix(1);
            while (rest.starts_with(' ')) rest.remove_prefix(1);
            form.results = Qualified(std::string(rest));
        }
        return form;
    }

    static std::string FunctionType(const Form& form) {
        std::vector<std::string> parameters;
        for (const auto& [name, type] : form.parameters) parameters.push_back(name + ": " + type);
        return fmt::format("fun({}){}", fmt::join(parameters, ", "),
                           form.results.empty() ? "" : ": " + form.results);
    }

    std::string Function(const ScriptScope& scope, const std::string& table,
                         const ScriptFunction& function) const {
        if (!IsIdentifier(function.name)) return "";
        std::string text;
        std::vector<std::string> overloads;
        std::vector<std::string> notes;
        std::optional<Form> first;
        bool method = false;
        for (const ScriptOverload& overload : function.overloads) {
            const ScriptSignature* signature = overload.callable.Signature();
            if (!signature && !first && !function.delegateType) {
                if (auto form = FormOf(function.annotation)) {
                    first = std::move(form);
                    continue;
                }
            }
            if (!signature) {
                overloads.push_back(HandWritten(function));
                continue;
            }
            const Form form = FormOf(overload, IsMethod(scope, *signature));
            if (!overload.note.empty()) notes.push_back(overload.note);
            if (!first) {
                first = form;
                method = IsMethod(scope, *signature);
            } else {
                overloads.push_back(FunctionType(form));
            }
        }
        for (const std::string& note : notes) text += fmt::format("--- {}\n", note);
        std::vector<std::string> names;
        if (first) {
            for (const auto& [name, type] : first->parameters) {
                text += fmt::format("---@param {} {}\n", name, type);
                names.push_back(name.back() == '?' ? name.substr(0, name.size() - 1) : name);
            }
            for (const std::string& result : SplitTopLevel(first->results)) {
                text += fmt::format("---@return {}\n", result);
            }
        } else {
            names.push_back("...");
            // Reads its arguments by hand and gave no signature: say only what is sure.
            std::erase(overloads, "fun(...: any): any");
            if (overloads.empty()) text += "---@param ... any\n---@return any\n";
        }
        for (const std::string& overload : overloads) text += fmt::format("---@overload {}\n", overload);
        text += fmt::format("function {}{}{}({}) end\n", table, method ? ":" : ".", function.name,
                            fmt::join(names, ", "));
        return text;
    }

    std::string HandWritten(const ScriptFunction& function) const {
        if (function.delegateType) {
            return fmt::format("fun(callback: {}, self?: table): {}",
                               Qualified(function.delegateType->Name()), function.name);
        }
        return function.annotation.empty() ? "fun(...: any): any" : Qualified(function.annotation);
    }

    const std::list<ScriptScope>& scopes_;
    std::set<std::string> preloads_;
    std::set<std::string> modules_;
    std::map<std::string, std::string> fullNames_;
    std::map<const TypeInfo*, std::string> typeScopes_;
    std::map<std::string, std::string>
        cppNames_;  ///< Of classes and enumerations that scripts name otherwise.
};

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ReferenceTest : public BindingTest {};

TEST_F(ReferenceTest, CommittedReferenceMatchesTheRegistry) {
    const fs::path folder = fs::path(SourcePath("docs/reference"));
    // Classes that are put off until first use are opened, in a fixed order, so that they are listed too.
    const std::vector<std::string> preloads = state->Preloads();
    for (const std::string& name : preloads) state->DoString(fmt::format("require \"{}\"", name));
    auto files = ReferenceWriter(state->Scopes(), preloads).Files();
    files.emplace("Values.lua", ValuesReference(*state));
    ASSERT_TRUE(files.contains("Engine.lua"));
    ASSERT_TRUE(files.contains("ZorbUtils.lua"));

    if (std::getenv("ZORB_UPDATE_REFERENCE")) {
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".lua" && !files.contains(entry.path().filename().string())) {
                fs::remove(entry.path());
            }
        }
        for (const auto& [name, text] : files) std::ofstream(folder / name, std::ios::binary) << text;
    }

    // Editors read the files as Lua, so each must compile.
    for (const auto& [name, text] : files) EXPECT_NO_THROW(state->Load(text, name)) << name;

    for (const auto& [name, text] : files) {
        // Only the name: the whole text of a large file would bury it.
        EXPECT_TRUE(ReadText(folder / name) == text)
            << "docs/reference/" << name << " is out of date: run `make reference`";
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(files.contains(entry.path().filename().string()))
            << "docs/reference/" << entry.path().filename().string()
            << " names no module: run `make reference`";
    }
}

// A parameter the reference can only call "a" or "b" tells the author nothing: every bound member with
// parameters names them, so that a new one without names is caught here rather than in review.
TEST_F(ReferenceTest, EveryBoundMemberNamesItsParameters) {
    for (const std::string& name : state->Preloads()) state->DoString(fmt::format("require \"{}\"", name));
    std::vector<std::string> unnamed;
    for (const ScriptScope& scope : state->Scopes()) {
        if (scope.builtIn) continue;  // The runtime's own helpers, which the reference leaves out.
        for (const ScriptFunction& function : scope.functions) {
            for (const ScriptOverload& overload : function.overloads) {
                const ScriptSignature* signature = overload.callable.Signature();
                if (!signature || function.delegateType) continue;
                const size_t first = ReferenceWriter::IsMethod(scope, *signature) ? 1 : 0;
                const size_t count = signature->parameters.size() - first;
                if (count > 0 && overload.parameterNames.size() != count)
                    unnamed.push_back(function.fullName);
            }
        }
    }
    EXPECT_THAT(unnamed, testing::IsEmpty()) << "name them with .Describe({...}) after the member";
}

}  // namespace
}  // namespace zorb
