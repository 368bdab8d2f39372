#pragma once

#include <concepts>
#include <memory>

#include "script/LuaStack.h"

namespace zorb {

/// Storage whose type only its deleter knows.
using ErasedPointer = std::unique_ptr<void, void (*)(void*)>;

template <class T>
ErasedPointer Erase(T* owned) {
    return {owned, [](void* pointer) { delete static_cast<T*>(pointer); }};
}

/// What the binding layer knows of a copyable struct.
struct RecordType {
    const std::type_info& type;
    const TypeInfo& (*description)() = nullptr;         ///< Null without a `Describe`.
    bool (*equal)(const void*, const void*) = nullptr;  ///< Null without an `operator==`.
};

template <class T>
inline constexpr RecordType recordTypeOf = [] {
    RecordType record{typeid(T)};
    if constexpr (DescribedRecord<T>) record.description = &TypeOf<T>;
    if constexpr (std::equality_comparable<T>) {
        record.equal = [](const void* a, const void* b) -> bool {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
    return record;
}();

/// The copy of a struct that a script holds as an object.
class BoxedRecord final : public Object {
public:
    BoxedRecord(const RecordType& type, ErasedPointer record) : type_(type), record_(std::move(record)) {}

    static void Push(LuaStack& stack, const RecordType& type, ErasedPointer record);

    /// Null unless a record of that type is at the position.
    static void* Find(LuaStack& stack, int index, const RecordType& type);
    static void* Check(LuaStack& stack, int index, const RecordType& type);

    const RecordType& Type() const { return type_; }
    void* Address() const { return record_.get(); }

private:
    const RecordType& type_;
    ErasedPointer record_;
};

}  // namespace zorb
