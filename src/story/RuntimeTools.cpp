/*
 * Answers questions about classes, members and notes from the engine's registered type
 * descriptions, and looks up blend shapes on a mesh. Name lookups go through `typeMap`, which
 * remembers the types already found, while the member queries read the description anew at each
 * call. The returned type and member pointers refer to the descriptions themselves and are not the
 * caller's to delete.
 */
#include "story/RuntimeTools.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"

namespace zorb::StoryEditor::RuntimeTools {
namespace {

// The transparent comparison lets GetType look up a string_view without building a string first.
PerRun<std::map<std::string, const TypeInfo*, std::less<>>> typeMap;

/// The last word of "StoryEditor.Cutscene" or "zorb::StoryEditor::Cutscene".
std::string_view ShortNameOf(std::string_view name) {
    // Looking for a single ':' also handles "::", because the last colon of the pair is the one
    // found.
    const size_t dot = name.find_last_of(".:");
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// Goes from the most exact match to the loosest: the name as given, then its last word as a
// registered name, then a type whose own last word is the same. "Game.Cutscene" can thus find
// "StoryEditor.Cutscene". If several types share that last word, the first in TypeInfo::All()
// wins.
const TypeInfo* Search(std::string_view typeName) {
    if (const TypeInfo* type = TypeInfo::Find(typeName)) return type;
    const std::string_view shortName = ShortNameOf(typeName);
    if (const TypeInfo* type = TypeInfo::Find(shortName)) return type;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (ShortNameOf(type->Name()) == shortName) return type;
    }
    return nullptr;
}

std::vector<const Member*> MembersOfKind(const TypeInfo& type, bool fields) {
    std::vector<const Member*> members;
    for (const auto& member : type.Members()) {
        if (member->IsField() == fields) members.push_back(member.get());
    }
    return members;
}

/// The most derived member of that name and kind: a subclass may list a name again.
const Member* FindOfKind(const TypeInfo& type, std::string_view name, bool fields) {
    const auto members = type.Members();
    // Inherited members come first in the list, so walking it from the back meets the most derived
    // one before those it hides.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if ((*member)->name == name && (*member)->IsField() == fields) return member->get();
    }
    return nullptr;
}

}  // namespace

const TypeInfo* GetType(std::string_view typeName) {
    if (const auto known = typeMap->find(typeName); known != typeMap->end()) return known->second;
    const TypeInfo* type = Search(typeName);
    // A miss is not stored, so asking again searches and logs again, and a type registered in the
    // meantime can be found.
    if (!type) {
        Log::Error("Requested Type with name '{}', could not be loaded", typeName);
        return nullptr;
    }
    // The key is the name as it was asked for; two spellings of one type take two entries.
    typeMap->emplace(std::string(typeName), type);
    return type;
}

std::vector<const TypeInfo*> GetAllTypes() {
    return TypeInfo::All();
}

std::vector<const TypeInfo*> GetDerivedTypesOf(const TypeInfo& baseType) {
    std::vector<const TypeInfo*> derived;
    for (const TypeInfo* type : TypeInfo::All()) {
        // The strict subclass test leaves out `baseType` itself, even when it is concrete.
        if (RTIsSubclassOf(*type, baseType) && !type->IsAbstract()) derived.push_back(type);
    }
    return derived;
}

std::vector<const TypeInfo*> RTGetExportedTypes() {
    return TypeInfo::All();
}

const Method* RTGetMethod(const TypeInfo& type, std::string_view name) {
    return type.FindMethod(name);
}

bool RTIsAbstract(const TypeInfo& type) {
    return type.IsAbstract();
}

bool RTIsSubclassOf(const TypeInfo& type, const TypeInfo& baseType) {
    return &type != &baseType && type.IsA(baseType);
}

bool RTIsAssignableFrom(const TypeInfo& type, const TypeInfo& from) {
    // The roles swap here: the question is put to `from`, which has to be `type` or derive from
    // it.
    return from.IsA(type);
}

const Member* RTGetField(const TypeInfo& type, std::string_view name) {
    return FindOfKind(type, name, true);
}

const Member* RTGetProperty(const TypeInfo& type, std::string_view name) {
    return FindOfKind(type, name, false);
}

std::vector<const Member*> RTGetFields(const TypeInfo& type) {
    return MembersOfKind(type, true);
}

std::vector<const Member*> RTGetProperties(const TypeInfo& type) {
    return MembersOfKind(type, false);
}

std::vector<const Member*> RTGetPropsAndFields(const TypeInfo& type) {
    std::vector<const Member*> members = RTGetFields(type);
    std::ranges::copy(RTGetProperties(type), std::back_inserter(members));
    return members;
}

std::function<Value(const Object&)> RTGetGetMethod(const Member& property) {
    // An empty function comes back for a field, so callers must test the result; calling an empty
    // std::function throws std::bad_function_call.
    if (property.IsField()) return {};
    // The lambda holds the member by reference, so the function must not outlive the member's
    // description. The setter below has the same limit.
    return [&property](const Object& object) { return property.Get(object); };
}

std::function<void(Object&, const Value&)> RTGetSetMethod(const Member& property) {
    if (property.IsField() || !property.writable) return {};
    return [&property](Object& object, const Value& value) { property.Set(object, value); };
}

const TypeInfo& RTReflectedType(const Member& member) {
    return member.DeclaringType();
}

const Value* RTGetAttribute(const TypeInfo& type, std::string_view key, bool inherited) {
    return type.FindAttribute(key, inherited);
}

const Value* RTGetAttribute(const Member& member, std::string_view key, bool) {
    return member.attributes.Find(key);
}

Texture2D& whiteTexture() {
    return Texture2D::White();
}

std::vector<std::string> GetBlendShapeNames(const SkinnedMeshRenderer* skinnedMesh) {
    std::vector<std::string> names;
    if (!skinnedMesh || !skinnedMesh->sharedMesh) return names;
    for (const BlendShape& shape : skinnedMesh->sharedMesh->BlendShapes()) names.push_back(shape.name);
    return names;
}

int GetBlendShapeIndex(const SkinnedMeshRenderer* skinnedMesh, std::string_view name) {
    if (!skinnedMesh || !skinnedMesh->sharedMesh) return -1;
    // Counts in the same order as GetBlendShapeNames, so an index found here also fits that list.
    const auto& shapes = skinnedMesh->sharedMesh->BlendShapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace zorb::StoryEditor::RuntimeTools
