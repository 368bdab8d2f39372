/*
 * Describes classes at run time and uses the descriptions to create, save, load, copy and release
 * instances. A description starts from its base's lists, and Register enters it in one shared
 * registry, which must happen before Get or Find can see it. Resolve turns a record into an object
 * by picking a class, creating it and calling Load. Load passes each value to a member with the
 * same resolver, so nested references follow the same policy.
 */
#include "engine/base/TypeInfo.h"

#include <algorithm>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::vector<const TypeInfo*> inOrder;
};

Registry& TheRegistry() {
    // Built on the first call, so registration works even while other files' statics are still
    // being initialised.
    static Registry registry;
    return registry;
}

template <class T>
const T* FindLast(const std::vector<std::shared_ptr<T>>& items, std::string_view name) {
    // Inherited entries come first, so searching from the back lets a subclass's entry hide its
    // base's entry of the same name.
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return item->name == name; });
    return found == items.rend() ? nullptr : found->get();
}

}  // namespace

Ref<Object> Resolver::Resolve(const Value& value, const TypeInfo& wanted) {
    // A held object is returned without a class check; detail::UnpackObject makes that check
    // afterwards.
    if (const auto* object = value.If<Ref<Object>>()) return *object;
    if (!value.If<Value::Record>()) value.ThrowNot(wanted.Name());

    // If the wanted class has its own member "type", the entry is data and cannot choose a class.
    const Value* name = wanted.FindMember("type") ? nullptr : value.Find("type");
    const TypeInfo& type = name ? TypeInfo::Get(name->AsText()) : wanted;
    // Checked before Create, so a record naming an unrelated class makes no object.
    if (!type.IsA(wanted))
        throw Error(ErrorKind::InvalidCast, "{} expected, got {}", wanted.Name(), type.Name());
    Ref<Object> object = type.Create();
    type.Load(object.Get(), value, *this);
    return object;
}

Resolver& Resolver::Default() {
    static Resolver resolver;
    return resolver;
}

Value Method::Call(Object& object, std::span<const Value> arguments) const {
    if (arguments.size() != parameterCount) {
        throw Error(ErrorKind::Argument, "{} takes {} arguments, not {}", name, parameterCount,
                    arguments.size());
    }
    return Invoke(object, arguments);
}

TypeInfo::TypeInfo(const std::type_info& type, const TypeInfo* base) : name_(ShortName(type)) {
    if (!base) return;
    // The position in bases_ equals depth: a class with two bases sits at index 2 in every
    // descendant, which lets IsA compare a single slot. Attributes, the create function and the
    // callback bits are not copied here; FindAttribute walks up the bases instead.
    bases_ = base->bases_;
    bases_.push_back(base);
    members_ = base->members_;
    methods_ = base->methods_;
    requirements_ = base->requirements_;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    return entry == TheRegistry().byName.end() ? nullptr : entry->second;
}

const TypeInfo& TypeInfo::Get(std::string_view name) {
    const TypeInfo* type = Find(name);
    if (!type) {
        std::vector<std::string> names;
        for (const TypeInfo* known : All()) names.push_back(known->Name());
        const auto suggestion = Suggestion(name, names);
        throw Error(ErrorKind::Argument, "there is no class named \"{}\"{}", name,
                    suggestion ? fmt::format("; did you mean \"{}\"?", *suggestion) : "");
    }
    return *type;
}

const std::vector<const TypeInfo*>& TypeInfo::All() {
    return TheRegistry().inOrder;
}

void TypeInfo::Register() const {
    // Bases go first, so All lists a base ahead of its subclasses.
    if (Base()) Base()->Register();
    // emplace keeps an existing entry, so registering a class again changes nothing. Names carry
    // no namespace, so two classes differing only in namespace collide and throw.
    const auto [entry, added] = TheRegistry().byName.emplace(name_, this);
    if (entry->second != this) throw Error(ErrorKind::InvalidOperation, "two classes are named {}", name_);
    if (added) TheRegistry().inOrder.push_back(this);
}

Ref<Object> TypeInfo::Create() const {
    if (!create_) throw Error(ErrorKind::InvalidOperation, "{} is abstract", name_);
    return create_();
}

const Member* TypeInfo::FindMember(std::string_view name) const {
    return FindLast(members_, name);
}

const Method* TypeInfo::FindMethod(std::string_view name) const {
    return FindLast(methods_, name);
}

const Method* TypeInfo::FindMethod(std::string_view name, size_t parameterCount) const {
    for (auto method = methods_.rbegin(); method != methods_.rend(); ++method) {
        // An overload with another count is passed over, so an inherited method can still match
        // behind a subclass's method of the same name.
        if ((*method)->name == name && (*method)->parameterCount == parameterCount) return method->get();
    }
    return nullptr;
}

Error TypeInfo::NoSuchField(std::string_view name) const {
    std::vector<std::string> names;
    for (const auto& member : members_) {
        // A redeclared member is in the list twice, once from the base, but should be suggested
        // once.
        if (member->writable && std::ranges::find(names, member->name) == names.end())
            names.push_back(member->name);
    }
    return Error(ErrorKind::Format, "{} has no field \"{}\"{}", name_, name,
                 SuggestionText(name, names, "fields"));
}

const Value* TypeInfo::FindAttribute(std::string_view key, bool inherited) const {
    if (const Value* attribute = attributes_.Find(key)) return attribute;
    return inherited && Base() ? Base()->FindAttribute(key) : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Requirements() const {
    std::vector<const TypeInfo*> types;
    // The list holds functions, so another class's description is fetched only when asked for
    // here.
    for (const auto typeOf : requirements_) types.push_back(&typeOf());
    return types;
}

Value TypeInfo::Save(const void* instance) const {
    Value::Record record;
    for (const auto& member : members_) {
        if (member->saved) record.emplace_back(member->name, member->Read(instance));
    }
    return record;
}

void TypeInfo::Load(void* instance, const Value& record, Resolver& resolver) const {
    for (const auto& [key, value] : record.AsRecord()) {
        // Fields without an entry keep their present value, and a failure leaves the entries
        // before it written.
        const Member* member = FindMember(key);
        // The entry "type" chose the class; a member of that name is given under another key in files.
        if (key == "type" && (!member || (value.If<std::string>() && Find(value.AsText())))) continue;
        if (!member) throw NoSuchField(key);
        try {
            member->Write(instance, value, resolver);
        } catch (const Error& error) {
            throw error.In(name_ + "." + key);
        }
    }
}

void TypeInfo::Copy(const Object& from, Object& to, Resolver& resolver) const {
    for (const auto& member : members_) {
        // Going through a Value lets the resolver replace references on the way.
        if (member->saved) member->Write(&to, member->Read(&from), resolver);
    }
}

void TypeInfo::ReleaseReferences(Object& object) const {
    // Unsaved members are included, since they can hold objects too.
    for (const auto& member : members_) member->Release(&object);
}

}  // namespace zorb
