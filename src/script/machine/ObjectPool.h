#pragma once

#include "script/machine/Lua.h"

namespace zorb {

struct PooledObject;

/// The content of the userdata through which scripts hold an object.
struct ObjectHandle {
    /// Its address tells our userdata from that of other modules.
    static constexpr char ourMark = 0;

    const char* mark;
    Ref<Object> object;  ///< Empty once the pool has let go.
    int index;
};

/// Null unless one of our userdata is at the position.
inline ObjectHandle* HandleAt(lua_State* lua, int index) {
    auto* handle = static_cast<ObjectHandle*>(lua_touserdata(lua, index));
    const bool ours =
        handle && lua_objlen(lua, index) == sizeof(ObjectHandle) && handle->mark == &ObjectHandle::ourMark;
    return ours ? handle : nullptr;
}

template <class T>
T* Exactly(Object* object) {
    return object && &object->GetType() == &TypeOf<T>() ? static_cast<T*>(object) : nullptr;
}

/// Null unless an object of exactly that class is at the position.
template <class T>
T* ExactlyAt(lua_State* lua, int index) {
    const ObjectHandle* handle = HandleAt(lua, index);
    return handle ? Exactly<T>(handle->object.Get()) : nullptr;
}

/// The name of the object's class, or of the record or enumeration that it stands for.
std::string ClassNameOf(Object& object);

/// What `tostring` gives unless the class says otherwise; "null" for none.
std::string DefaultText(const Ref<Object>& object);

/// The objects that scripts hold. Each has one userdata, which keeps it in memory until it is collected.
class ObjectPool {
public:
    explicit ObjectPool(Machine& machine);

    void Push(lua_State* lua, Object& object);

    /// The "__gc" of every object.
    static int Collect(LuaStack& stack);

    void ClearDestroyed();
    std::vector<PooledObject> List() const;

    /// Call when no script runs: until then a cleared object may still be in use further up the stack.
    void ReleaseCleared() { cleared_.clear(); }

private:
    std::vector<ObjectHandle*> Handles() const;

    Machine& machine_;
    int backMap_;  ///< A table with weak values, from an object's address to its userdata.
    int lastIndex_ = 0;
    std::vector<Ref<Object>> cleared_;
};

}  // namespace zorb
