/*
 * Gives a native object the one userdata through which scripts hold it, and lets go of it again.
 * Push looks the object's address up in a weak table and makes the userdata on a miss, while
 * Collect drops the reference when Lua collects that userdata. For objects destroyed while scripts
 * still hold them, ClearDestroyed takes the entry out and parks the reference in cleared_ until
 * ReleaseCleared.
 */
#include "script/machine/ObjectPool.h"

#include "engine/scene/EngineObject.h"
#include "script/State.h"
#include "script/machine/Machine.h"
#include "script/objects/EnumObject.h"

namespace zorb {

std::string ClassNameOf(Object& object) {
    if (const auto* box = Exactly<BoxedRecord>(&object)) return ShortName(box->Type().type);
    if (const auto* constant = Exactly<EnumObject>(&object)) return constant->value.type->Name();
    return object.GetType().Name();
}

// An engine object named Door of class Lamp gives "Door (Lamp)"; other objects give the class name
// alone.
std::string DefaultText(const Ref<Object>& object) {
    if (!object) return "null";
    const Ref<EngineObject> named = object.As<EngineObject>();
    return named ? fmt::format("{} ({})", named->Name(), named->GetType().Name()) : ClassNameOf(*object);
}

ObjectPool::ObjectPool(Machine& machine) : machine_(machine) {
    lua_State* lua = machine.lua;
    lua_newtable(lua);
    lua_newtable(lua);
    // A strong entry would keep the userdata reachable, and its object with it, for as long as the
    // table lives.
    lua_pushliteral(lua, "v");
    SetRawField(lua, "__mode");
    lua_setmetatable(lua, -2);
    backMap_ = KeepTop(lua);
}

void ObjectPool::Push(lua_State* lua, Object& object) {
    PushSlot(lua, backMap_);
    lua_pushlightuserdata(lua, &object);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        Ref<Object> held = &object;  // Making the userdata may collect whatever else held the object.
        const int metatable = machine_.registry.MetatableOf(object);
        new (lua_newuserdata(lua, sizeof(ObjectHandle)))
            ObjectHandle{&ObjectHandle::ourMark, std::move(held), ++lastIndex_};
        PushSlot(lua, metatable);
        lua_setmetatable(lua, -2);
        // The stack holds the map and the new userdata here, so after the key and the copied value
        // are pushed the map is at -4.
        lua_pushlightuserdata(lua, &object);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_replace(lua, -2);
}

int ObjectPool::Collect(LuaStack& stack) {
    ObjectHandle* handle = HandleAt(stack.Lua(), 1);
    if (!handle) return 0;
    if (stack.GetMachine().logCollection) {
        ScriptLog::Info(fmt::format("collected object {}: {}", handle->index, DefaultText(handle->object)));
    }
    // Lua frees the userdata's bytes without running a C++ destructor, so the reference has to be
    // dropped by hand.
    handle->object = nullptr;
    return 0;
}

void ObjectPool::ClearDestroyed() {
    lua_State* lua = machine_.lua;
    PushSlot(lua, backMap_);
    for (ObjectHandle* handle : Handles()) {
        if (handle->object) continue;
        // The address is read before the reference is moved away below. An entry left behind would
        // hand this old userdata to a new object made later at the same address.
        lua_pushlightuserdata(lua, handle->object.Identity());
        lua_pushnil(lua);
        lua_rawset(lua, -3);
        cleared_.push_back(std::move(handle->object));
    }
    lua_pop(lua, 1);
}

std::vector<PooledObject> ObjectPool::List() const {
    std::vector<PooledObject> objects;
    for (const ObjectHandle* handle : Handles()) {
        objects.push_back({handle->index, DefaultText(handle->object), static_cast<bool>(handle->object)});
    }
    std::ranges::sort(objects, {}, &PooledObject::index);
    return objects;
}

// The pointers keep nothing in memory: they are good only while the userdata are, so use them
// before Lua can collect again.
std::vector<ObjectHandle*> ObjectPool::Handles() const {
    lua_State* lua = machine_.lua;
    std::vector<ObjectHandle*> handles;
    PushSlot(lua, backMap_);
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) handles.push_back(HandleAt(lua, -1));
    lua_pop(lua, 1);
    return handles;
}

}  // namespace zorb
