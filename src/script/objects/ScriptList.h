#pragma once

#include "script/objects/BoxedRecord.h"

namespace zorb {

/// How to reach the items of one kind of list. Indexes are checked before these are called.
struct ListType {
    size_t (*size)(const void* list);
    void (*push)(LuaStack& stack, const void* list, size_t item);
    /// Takes the value at the top of the stack.
    void (*assign)(LuaStack& stack, void* list, size_t item);

    // Null for a list of fixed size.
    void (*insert)(LuaStack& stack, void* list, size_t item) = nullptr;
    void (*erase)(void* list, size_t first, size_t count) = nullptr;

    bool holdsBytes = false;
};

/// An array or list as scripts see it: an object with items from 0, `Length` and `Count`.
/// That of a field is a view, so a script's changes reach the field; any other is a copy.
class ScriptList final : public Object {
public:
    ScriptList(const ListType& type, ErasedPointer list, Ref<Object> owner)
        : type_(type), list_(std::move(list)), owner_(std::move(owner)) {}

    static void Register(State& state);

    static void PushCopy(LuaStack& stack, const ListType& type, ErasedPointer list);

    /// The object at position 1, if there is one, is what keeps the list in memory.
    static void PushView(LuaStack& stack, const ListType& type, void* list);

    size_t Size() const { return type_.size(list_.get()); }
    void PushItem(LuaStack& stack, size_t item) const;

    /// Null unless this is a byte array.
    const Bytes* AsBytes() const {
        return type_.holdsBytes ? static_cast<const Bytes*>(list_.get()) : nullptr;
    }

private:
    static int Read(LuaStack& stack);
    static int Write(LuaStack& stack);
    static int Add(LuaStack& stack);
    static int Insert(LuaStack& stack);
    static int Remove(LuaStack& stack);
    static int IndexOf(LuaStack& stack);
    static int Contains(LuaStack& stack);
    static int ToTable(LuaStack& stack);

    void RemoveAt(int item);
    void Clear();
    std::string ToString() const;

    /// Where the value at the top of the stack is; -1 when it is not in the list.
    int Find(LuaStack& stack) const;
    const ListType& Resizable() const;

    const ListType& type_;
    ErasedPointer list_;
    Ref<Object> owner_;
};

}  // namespace zorb
