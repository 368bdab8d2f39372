/*
 * Moves structs into script objects and gets their address back after a type check.
 */
#include "script/objects/BoxedRecord.h"

#include "script/machine/ObjectPool.h"

namespace zorb {

void BoxedRecord::Push(LuaStack& stack, const RecordType& type, ErasedPointer record) {
    stack.PushObject(New<BoxedRecord>(type, std::move(record)).Get());
}

void* BoxedRecord::Find(LuaStack& stack, int index, const RecordType& type) {
    const auto* box = ExactlyAt<BoxedRecord>(stack.Lua(), index);
    // `recordTypeOf` is one object for each struct type, so equal addresses mean the same type and
    // the untyped pointer may be cast to it.
    return box && &box->type_ == &type ? box->Address() : nullptr;
}

void* BoxedRecord::Check(LuaStack& stack, int index, const RecordType& type) {
    void* record = Find(stack, index, type);
    if (!record) stack.ThrowNot(index, ShortName(type.type));
    return record;
}

}  // namespace zorb
