#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "script/LuaStack.h"

namespace zorb {

/// Scripts hold a hit as a table of its own: collider, point, normal, distance, triangleIndex, transform
/// and rigidbody. A miss is the same table with no collider.
template <>
struct Convert<RaycastHit> {
    static void Push(LuaStack& stack, const RaycastHit& hit) {
        stack.PushNewTable();
        const int table = stack.Count();
        const auto set = [&](std::string_view key, const auto& value) {
            stack.PushText(key);
            stack.Push(value);
            stack.SetEntry(table);
        };
        set("collider", hit.collider);
        set("point", hit.point);
        set("normal", hit.normal);
        set("distance", hit.distance);
        set("triangleIndex", hit.triangleIndex);
        set("transform", hit.TransformOf());
        set("rigidbody", hit.RigidBodyOf());
    }
    static std::string Name() { return "RaycastHit"; }
};

}  // namespace zorb
