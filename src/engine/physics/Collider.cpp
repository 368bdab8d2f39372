/*
 * Describes colliders as shapes and answers questions about them. The box, sphere and capsule
 * types supply Shape, which AppendTriangles turns into world-space triangles by kind. Enabling a
 * collider adds it to the physics world and disabling takes it out; GetBounds and Raycast ask that
 * world, and give an empty answer when the collider is not in it. AttachedRigidBody finds the body
 * a collider belongs to by climbing the transforms.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace zorb {
namespace {

/// Turns every triangle from `first` on to face away from the centre: for shapes that are convex.
void FaceOutward(std::vector<Vector3>& vertices, std::vector<int>& triangles, size_t first,
                 const Vector3& center) {
    for (size_t i = first; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = vertices[triangles[i]];
        const Vector3& b = vertices[triangles[i + 1]];
        const Vector3& c = vertices[triangles[i + 2]];
        // The cross product is the face's normal; a negative dot with the way from the centre to
        // the face's middle means that it points inward, and swapping two corners reverses it.
        // Done after the matrix is applied, this also holds under a mirrored scale, which turns
        // the winding round.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - center) < 0)
            std::swap(triangles[i + 1], triangles[i + 2]);
    }
}

/// A ring-and-band ball, stretched along its axis by `stretch` on each side of the middle.
void AppendRoundShape(const Matrix4& matrix, const ColliderShape& shape, float radius, float stretch,
                      std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    constexpr int sides = 12;
    constexpr int bands = 8;  // Even, so that the middle splits the rings into two caps.
    const int axis = shape.kind == ColliderShape::Kind::Capsule ? Clamp(shape.axis, 0, 2) : 1;
    const int first = static_cast<int>(vertices.size());
    const size_t firstTriangle = triangles.size();
    for (int band = 0; band <= bands; ++band) {
        const float polar = glm::pi<float>() * static_cast<float>(band) / bands;
        // Shifts the rings on either side of the middle outward and leaves the middle ring at the
        // centre. For a radius and stretch of 0.5, band 0 lies at 1, band 3 at about 0.69, band 4
        // at 0 and band 5 at about -0.69.
        const float along = std::cos(polar) * radius + (band < bands / 2   ? stretch
                                                        : band > bands / 2 ? -stretch
                                                                           : 0);
        for (int side = 0; side < sides; ++side) {
            const float azimuth = 2 * glm::pi<float>() * static_cast<float>(side) / sides;
            Vector3 local;
            local[axis] = along;
            local[(axis + 1) % 3] = std::sin(polar) * std::cos(azimuth) * radius;
            local[(axis + 2) % 3] = std::sin(polar) * std::sin(azimuth) * radius;
            vertices.push_back(MultiplyPoint(matrix, shape.center + local));
        }
    }
    // The middle ring is given twice for a capsule, once on each cylinder end.
    for (int band = 0; band < bands; ++band) {
        for (int side = 0; side < sides; ++side) {
            const int a = first + band * sides + side;
            // The modulo closes the ring: side 11 joins side 0, not the first vertex of the next
            // ring.
            const int b = first + band * sides + (side + 1) % sides;
            triangles.insert(triangles.end(), {a, b, a + sides, b, b + sides, a + sides});
        }
    }
    FaceOutward(vertices, triangles, firstTriangle, MultiplyPoint(matrix, shape.center));
}

}  // namespace

Ref<RigidBody> RaycastHit::RigidBodyOf() const {
    return collider ? collider->AttachedRigidBody() : nullptr;
}

Ref<Transform> RaycastHit::TransformOf() const {
    return collider ? &collider->GetTransform() : nullptr;
}

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

Ref<RigidBody> Collider::AttachedRigidBody() const {
    // Starts at the collider's own object, so a body there wins over one on a parent; bodies that
    // are not running are passed over.
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        for (const auto& body : at->GetSceneObject().GetComponents<RigidBody>()) {
            if (body->IsActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    PhysicsWorld* world = PhysicsWorld::IfMade();
    if (!world || !world->Find(*this)) return {};
    if (!world->Sync()) return {};
    const PhysicsWorld::ColliderProxy& proxy = *world->Find(*this);
    if (!proxy.built) return {};
    const Transform& transform = GetTransform();
    Vector3 min, max;
    proxy.solid->Bounds({transform.TransformPoint(proxy.shape.center), transform.Rotation()}, min, max);
    return Bounds::FromCorners(min, max);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // The self-comparison is true only for NaN. An infinite distance passes, and is cut to 1e6
    // below.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || maxDistance != maxDistance)
        throw Error(ErrorKind::Argument, "the ray is not finite");
    PhysicsWorld* world = PhysicsWorld::IfMade();
    const Vector3 direction = Normalized(ray.direction);
    if (!world || !world->Find(*this) || direction == Vector3()) return std::nullopt;
    PhysicsWorld::Query query;
    // Limits the test to this collider, so that another one in front cannot hide it.
    query.only = this;
    auto hits = world->RayTest(ray.origin, direction, Clamp(maxDistance, 0, 1e6f), query);
    if (hits.empty()) return std::nullopt;
    return hits[0];
}

void Collider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    using Kind = ColliderShape::Kind;
    const ColliderShape shape = Shape();
    const Matrix4& matrix = GetTransform().LocalToWorld();
    const int first = static_cast<int>(vertices.size());
    switch (shape.kind) {
        case Kind::Box: {
            const Vector3 half = shape.size * 0.5f;
            for (int axis = 0; axis < 3; ++axis) {
                for (const float sign : {1.0f, -1.0f}) {
                    // u and v follow axis in cyclic order, so u cross v points along +axis and the
                    // corners run counterclockwise seen from that side. The face with sign -1
                    // takes the opposite winding to look outward too. Each face has four vertices
                    // of its own, 24 for the box.
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    const int base = static_cast<int>(vertices.size());
                    for (const auto& [du, dv] : {std::pair(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
                        Vector3 corner;
                        corner[axis] = sign * half[axis];
                        corner[u] = static_cast<float>(du) * half[u];
                        corner[v] = static_cast<float>(dv) * half[v];
                        vertices.push_back(MultiplyPoint(matrix, shape.center + corner));
                    }
                    if (sign > 0) {
                        triangles.insert(triangles.end(),
                                         {base, base + 1, base + 2, base, base + 2, base + 3});
                    } else {
                        triangles.insert(triangles.end(),
                                         {base, base + 2, base + 1, base, base + 3, base + 2});
                    }
                }
            }
            return;
        }
        case Kind::Sphere: return AppendRoundShape(matrix, shape, shape.radius, 0, vertices, triangles);
        case Kind::Capsule:
            // The height runs end to end, so the round ends come off it: height 2 and radius 0.5
            // leave a stretch of 0.5. A height below the diameter leaves 0, a plain ball.
            return AppendRoundShape(matrix, shape, shape.radius,
                                    std::max(0.0f, shape.height / 2 - shape.radius), vertices, triangles);
        case Kind::Mesh:
        case Kind::ConvexMesh: break;
    }
    if (!shape.vertices || !shape.triangles) return;
    for (const Vector3& vertex : *shape.vertices) vertices.push_back(MultiplyPoint(matrix, vertex));
    const int count = static_cast<int>(shape.vertices->size());
    for (const int index : *shape.triangles) {
        // Checked against this shape's own vertex count. The throw comes after its vertices were
        // appended, so the lists then hold part of the shape.
        if (index < 0 || index >= count) ThrowOutOfRange(index, shape.vertices->size());
        // Indices count from the shape's first vertex: with 24 vertices already in the list, index
        // 2 becomes 26.
        triangles.push_back(first + index);
    }
}

void Collider::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) world->Remove(*this);
}

void Collider::OnParentChanged() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) world->Reattach();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Box, .center = center, .size = size};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

// The height is raised to the diameter: radius 0.5 and height 0.4 give 1. The direction is passed
// on as it is; AppendRoundShape clamps it to 0 to 2.
ColliderShape CapsuleCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = center,
            .radius = radius,
            .height = std::max(height, 2 * radius),
            .axis = direction};
}

}  // namespace zorb
