#pragma once

#include <optional>

#include "engine/physics/PhysicsTypes.h"

namespace zorb {

/// The solid that a collider stands for, in its object's space before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh };

    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1};      ///< Box: full edge lengths.
    float radius = 0.5f;  ///< Sphere and capsule.
    float height = 2;     ///< Capsule: end to end, caps included.
    int axis = 1;         ///< Capsule: 0 x, 1 y, 2 z.

    // Meshes: borrowed from the collider, and only read while it lives.
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int>* triangles = nullptr;
    const void* meshIdentity = nullptr;
    uint32_t meshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

/// The base of the solids that take part in physics: on their own they stand still; below a rigid body
/// they move with it. A trigger only reports what enters it. Sizes are in metres, in the object's space.
class Collider : public Component {
public:
    bool isTrigger = false;

    static void Describe(Type<Collider>& type);

    /// The rigid body that moves it: the nearest running one on its object or above it.
    Ref<RigidBody> AttachedRigidBody() const;

    /// In the world; empty while the collider is not running.
    Bounds GetBounds() const;

    /// This collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    /// The shape's surface as triangles in the world, front faces outward. For nav mesh building.
    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;

    /// What the physics world builds; throws for a shape that cannot be built.
    virtual ColliderShape Shape() const = 0;

    /// A character controller moves by itself, never with a rigid body.
    virtual bool IsCharacterController() const { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
};

/// A box about `center`.
class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size{1};

    static void Describe(Type<BoxCollider>& type);
    ColliderShape Shape() const override;
};

/// A ball about `center`.
class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    static void Describe(Type<SphereCollider>& type);
    ColliderShape Shape() const override;
};

/// A cylinder with round ends along one axis of its object.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;   ///< End to end; never less than the diameter.
    int direction = 1;  ///< 0 x, 1 y, 2 z.

    static void Describe(Type<CapsuleCollider>& type);
    ColliderShape Shape() const override;
};

}  // namespace zorb
