#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Value.h"

namespace zorb {

class TypeInfo;
class EnumInfo;

/// What a file writes for a member.
struct FieldKind {
    std::string name;                       ///< As "number", "list of vector3" or "Texture2D".
    const EnumInfo* enumeration = nullptr;  ///< The enumeration whose names it takes, if any.
    const TypeInfo* record = nullptr;       ///< The plain record it holds, if any, written field by field.
};

/// Decides what a reference becomes when a field is written: loading looks names up, cloning remaps.
class Resolver {
public:
    virtual ~Resolver() = default;

    /// By default an object stands for itself, and a record makes a new object: of the class that its
    /// "type" entry names, or else of the wanted one. The caller checks the result's class.
    virtual Ref<Object> Resolve(const Value& value, const TypeInfo& wanted);

    static Resolver& Default();
};

/// A field or property of a described class.
/// An instance is the `Object*` of an object, or the address of a plain record.
class Member {
public:
    std::string name;
    bool saved = true;  ///< Whether scene files and clones carry it.
    bool writable = true;
    Value attributes;  ///< A record of free-form notes, or none.

    virtual ~Member() = default;

    Value Get(const Object& object) const { return Read(&object); }
    void Set(Object& object, const Value& value) const { Write(&object, value, Resolver::Default()); }

    /// True for a plain field, false for a value behind a getter and a setter.
    virtual bool IsField() const = 0;

    /// The form of its value in a file.
    virtual FieldKind Kind() const = 0;

    /// The class whose description lists the member; a subclass shares it.
    virtual const TypeInfo& DeclaringType() const = 0;

    virtual Value Read(const void* instance) const = 0;
    virtual void Write(void* instance, const Value& value, Resolver& resolver) const = 0;

    /// Lets go of the objects that the field holds.
    virtual void Release(void*) const {}
};

/// An operation that messages and scripts can call by name.
class Method {
public:
    std::string name;
    size_t parameterCount = 0;
    Value attributes;

    virtual ~Method() = default;

    /// Throws when the number or the kinds of the arguments do not fit.
    Value Call(Object& object, std::span<const Value> arguments) const;

private:
    virtual Value Invoke(Object& object, std::span<const Value> arguments) const = 0;
};

/// The one description of a class. Loading, cloning, messages and animated properties all read it.
class TypeInfo {
public:
    /// Null when no such class is registered.
    static const TypeInfo* Find(std::string_view name);

    /// Throws when no such class is registered.
    static const TypeInfo& Get(std::string_view name);

    /// Every registered class, in the order of registration.
    static const std::vector<const TypeInfo*>& All();

    /// Makes the class and its bases findable by name. Main thread only.
    void Register() const;

    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return bases_.empty() ? nullptr : bases_.back(); }

    /// True for the class itself and for its bases, in constant time.
    bool IsA(const TypeInfo& other) const {
        return this == &other ||
               (other.bases_.size() < bases_.size() && bases_[other.bases_.size()] == &other);
    }

    /// True when `Create` cannot make one.
    bool IsAbstract() const { return !create_; }
    Ref<Object> Create() const;

    // Inherited ones come first in the lists; the most derived one wins a search.
    std::span<const std::shared_ptr<Member>> Members() const { return members_; }
    std::span<const std::shared_ptr<Method>> Methods() const { return methods_; }
    const Member* FindMember(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
    /// Among methods of one name, the one that takes that many arguments.
    const Method* FindMethod(std::string_view name, size_t parameterCount) const;

    /// The failure of a file that names a member the class lacks: it suggests the nearest one and lists
    /// the members that a file can write, nearest first.
    Error NoSuchField(std::string_view name) const;

    /// Null when the class (and with `inherited`, every base) lacks it.
    const Value* FindAttribute(std::string_view key, bool inherited = true) const;

    /// The components that must sit beside one of this class.
    std::vector<const TypeInfo*> Requirements() const;

    /// Which engine callbacks a component class overrides, as bits.
    unsigned Callbacks() const { return callbacks_; }

    /// The saved members, as a record.
    Value Save(const void* instance) const;

    /// The saved members of a fresh plain record, or none for a class of objects, which `Create` makes.
    Value Defaults() const { return defaults_ ? defaults_() : Value(); }

    /// Writes each entry of the record to the member of its name. A failure names the member.
    /// An entry "type" that is no member is skipped: it chose the class.
    void Load(void* instance, const Value& record, Resolver& resolver) const;

    /// Copies the saved members between two objects of this class.
    void Copy(const Object& from, Object& to, Resolver& resolver) const;

    /// Empties the fields that hold objects, which breaks the cycles among destroyed ones.
    void ReleaseReferences(Object& object) const;

private:
    template <class T>
    friend class Type;

    TypeInfo(const std::type_info& type, const TypeInfo* base);

    std::string name_;
    std::vector<const TypeInfo*> bases_;  ///< The root first.
    std::vector<std::shared_ptr<Member>> members_;
    std::vector<std::shared_ptr<Method>> methods_;
    std::vector<const TypeInfo& (*)()> requirements_;
    Value attributes_;
    Ref<Object> (*create_)() = nullptr;
    Value (*defaults_)() = nullptr;
    unsigned callbacks_ = 0;
};

template <class T>
const TypeInfo& TypeOf();

}  // namespace zorb
