#include "script/objects/ScriptList.h"

#include "script/State.h"
#include "script/machine/Machine.h"
#include "script/machine/NativeStack.h"

namespace zorb {
namespace {

size_t CheckedIndex(long long item, size_t count) {
    if (item < 0 || static_cast<size_t>(item) >= count) ThrowOutOfRange(item, count);
    return item;
}

ScriptList& ListOf(LuaStack& stack, int argumentCount) {
    stack.ExpectCount(argumentCount);
    return stack.Get<ScriptList>(1);
}

}  // namespace

void ScriptList::Register(State& state) {
    state.Class<ScriptList>("List")
        .Function("__index", &Read)
        .Function("__newindex", &Write)
        .Method("__len", [](ScriptList& list, Rest<Value>) { return list.Size(); })
        .Method<&ScriptList::ToString>("__tostring")
        .Function("Add", &Add, "fun(self: List, item: any)")
        .Function("Insert", &Insert, "fun(self: List, index: integer, item: any)")
        .Function("Remove", &Remove, "fun(self: List, item: any): boolean")
        .Method<&ScriptList::RemoveAt>("RemoveAt")
        .Method<&ScriptList::Clear>("Clear")
        .Function("IndexOf", &IndexOf, "fun(self: List, item: any): integer")
        .Function("Contains", &Contains, "fun(self: List, item: any): boolean")
        .Function("ToTable", &ToTable, "fun(self: List): any[]")
        .Variable<&ScriptList::Size>("Length")
        .Variable<&ScriptList::Size>("Count");
}

void ScriptList::PushCopy(LuaStack& stack, const ListType& type, ErasedPointer list) {
    stack.PushObject(New<ScriptList>(type, std::move(list), nullptr).Get());
}

void ScriptList::PushView(LuaStack& stack, const ListType& type, void* list) {
    stack.PushObject(New<ScriptList>(type, ErasedPointer(list, [](void*) {}), stack.ObjectOrNone(1)).Get());
}

void ScriptList::PushItem(LuaStack& stack, size_t item) const {
    type_.push(stack, list_.get(), CheckedIndex(item, Size()));
}

int ScriptList::Read(LuaStack& stack) {
    ListOf(stack, 2).PushItem(stack, stack.Get<int>(2));
    return 1;
}

int ScriptList::Write(LuaStack& stack) {
    const ScriptList& list = ListOf(stack, 3);
    list.type_.assign(stack, list.list_.get(), CheckedIndex(stack.Get<int>(2), list.Size()));
    return 0;
}

int ScriptList::Add(LuaStack& stack) {
    const ScriptList& list = ListOf(stack, 2);
    list.Resizable().insert(stack, list.list_.get(), list.Size());
    return 0;
}

int ScriptList::Insert(LuaStack& stack) {
    const ScriptList& list = ListOf(stack, 3);
    list.Resizable().insert(stack, list.list_.get(), CheckedIndex(stack.Get<int>(2), list.Size() + 1));
    return 0;
}

int ScriptList::Remove(LuaStack& stack) {
    ScriptList& list = ListOf(stack, 2);
    const int item = list.Find(stack);
    if (item >= 0) list.RemoveAt(item);
    return stack.Return(item >= 0);
}

int ScriptList::IndexOf(LuaStack& stack) {
    return stack.Return(ListOf(stack, 2).Find(stack));
}

int ScriptList::Contains(LuaStack& stack) {
    return stack.Return(ListOf(stack, 2).Find(stack) >= 0);
}

int ScriptList::ToTable(LuaStack& stack) {
    const ScriptList& list = ListOf(stack, 1);
    stack.PushNewTable();
    for (size_t item = 0; item < list.Size(); ++item) {
        list.PushItem(stack, item);
        lua_rawseti(stack.Lua(), -2, static_cast<int>(item + 1));
    }
    return 1;
}

void ScriptList::RemoveAt(int item) {
    Resizable().erase(list_.get(), CheckedIndex(item, Size()), 1);
}

void ScriptList::Clear() {
    Resizable().erase(list_.get(), 0, Size());
}

std::string ScriptList::ToString() const {
    return AsBytes() ? std::string(AsText(*AsBytes())) : fmt::format("List[{}]", Size());
}

int ScriptList::Find(LuaStack& stack) const {
    // An item's `__eq` may search again.
    if (!NativeStack::HasRoom())
        throw Error(ErrorKind::InvalidOperation, "C stack overflow in a list's search");
    for (size_t item = 0; item < Size(); ++item) {
        PushItem(stack, item);
        const bool found = lua_equal(stack.Lua(), -1, -2);
        stack.Pop();
        if (found) return static_cast<int>(item);
    }
    return -1;
}

const ListType& ScriptList::Resizable() const {
    if (!type_.insert) throw Error(ErrorKind::NotSupported, "the array has a fixed size");
    return type_;
}

}  // namespace zorb
