#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Type.h"

namespace zorb {
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace zorb

namespace zorb::StoryEditor {

/// A class note that carries a record, read back as a C++ value. `A` names its key with `static constexpr
/// std::string_view key` and builds itself with `static A From(const Value&)`.
template <class A>
concept ClassAttribute = requires(const Value& value) {
    { A::key } -> std::convertible_to<std::string_view>;
    { A::From(value) } -> std::same_as<A>;
};

/// Finds classes by name, walks the subclasses of a class and reads class notes, all over the engine's class
/// descriptions: the registered classes stand for the loaded code.
namespace RuntimeTools {

/// A registered class by its name, or by the last word of a dotted or scoped name. Logs an error and gives
/// null when there is none. Hits are remembered for the run.
const TypeInfo* GetType(std::string_view typeName);

/// Every registered class, in the order of registration.
std::vector<const TypeInfo*> GetAllTypes();

/// The registered classes below `baseType` that can be made.
std::vector<const TypeInfo*> GetDerivedTypesOf(const TypeInfo& baseType);

bool RTIsAbstract(const TypeInfo& type);
/// True for a class strictly below `baseType`.
bool RTIsSubclassOf(const TypeInfo& type, const TypeInfo& baseType);
/// True when a `from` may be used where a `type` is wanted.
bool RTIsAssignableFrom(const TypeInfo& type, const TypeInfo& from);

/// A field or a property of the class or its bases by name, or null; the most derived one wins.
const Member* RTGetField(const TypeInfo& type, std::string_view name);
const Member* RTGetProperty(const TypeInfo& type, std::string_view name);

/// The fields, or the properties, of the class, inherited ones first.
std::vector<const Member*> RTGetFields(const TypeInfo& type);
std::vector<const Member*> RTGetProperties(const TypeInfo& type);

/// The fields followed by the properties.
std::vector<const Member*> RTGetPropsAndFields(const TypeInfo& type);

/// Reads a property of an object; none for a field.
std::function<Value(const Object&)> RTGetGetMethod(const Member& property);

/// Writes a property of an object; none for a field or a read-only property.
std::function<void(Object&, const Value&)> RTGetSetMethod(const Member& property);

/// The class whose description lists the member.
const TypeInfo& RTReflectedType(const Member& member);

/// The registered classes, as the loaded code offers them.
std::vector<const TypeInfo*> RTGetExportedTypes();

/// A described method of the class or its bases, or null.
const Method* RTGetMethod(const TypeInfo& type, std::string_view name);

/// A function that calls the described method on the instance, or none when the method takes another number
/// of arguments. It holds the instance weakly: once that is destroyed, calling it throws.
template <class Result, class... Args>
std::function<Result(Args...)> RTCreateDelegate(const Method& method, Object& instance) {
    if (method.parameterCount != sizeof...(Args)) return {};
    return [&method, target = Weak<Object>(&instance)](Args... args) -> Result {
        const Ref<Object> object = target.Lock();
        if (!object) ThrowNullReference(typeid(Object), true);
        const Value::List arguments = {ToValue(args)...};
        if constexpr (std::is_void_v<Result>) {
            method.Call(*object, arguments);
        } else {
            return FromValue<Result>(method.Call(*object, arguments));
        }
    };
}

/// The class note stored under `key`; with `inherited`, the bases are searched too.
const Value* RTGetAttribute(const TypeInfo& type, std::string_view key, bool inherited);

/// The note stored under `key` on a member; a member's notes are its own, so `inherited` changes nothing.
const Value* RTGetAttribute(const Member& member, std::string_view key, bool inherited);

template <ClassAttribute A, class Described>
std::optional<A> RTGetAttribute(const Described& described, bool inherited) {
    const Value* note = RTGetAttribute(described, A::key, inherited);
    if (!note) return std::nullopt;
    return A::From(*note);
}

/// A 1x1 white texture, made once.
Texture2D& whiteTexture();

/// The names of the blend shapes of the renderer's mesh, in order; empty for none.
std::vector<std::string> GetBlendShapeNames(const SkinnedMeshRenderer* skinnedMesh);

/// The index of the first blend shape of that exact name, or -1, also for none.
int GetBlendShapeIndex(const SkinnedMeshRenderer* skinnedMesh, std::string_view name);

}  // namespace RuntimeTools
}  // namespace zorb::StoryEditor
