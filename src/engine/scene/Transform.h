#pragma once

#include <span>

#include "engine/base/Prefetch.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace zorb {

class Scene;

/// An object's pose and its place in the hierarchy. Every scene object has exactly one.
/// A position, rotation or scale that is not finite is refused with an error.
class Transform : public Component {
public:
    /// Deeper hierarchies are refused, so that walking one cannot overflow the stack.
    static constexpr int maxDepth = 512;

    static void Describe(Type<Transform>& type);

    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }

    /// The scale in the world; only near the truth below a rotated, unevenly scaled parent.
    Vector3 LossyScale() const;

    Vector3 Right() const { return TransformDirection(Axis::right); }
    Vector3 Up() const { return TransformDirection(Axis::up); }
    Vector3 Forward() const { return TransformDirection(Axis::forward); }
    void SetForward(const Vector3& direction) { SetRotation(LookRotation(direction)); }

    const Matrix4& LocalToWorld() const;

    /// An axis scaled to zero stays zero, so this is always finite.
    Matrix4 WorldToLocal() const;

    /// Differs from its earlier readings once the world pose has changed.
    uint32_t Version() const;

    // Between local and world space. Directions only rotate; vectors scale too; points also move.
    Vector3 TransformPoint(const Vector3& point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 TransformVector(const Vector3& vector) const { return MultiplyVector(LocalToWorld(), vector); }
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    enum class Space { World, Self };
    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& point, const Vector3& up = Axis::up);

    /// Starts fetching what setting the local pose reads and writes, for a caller that poses many objects.
    void PrefetchLocalPose() const {
        zorb::Prefetch(this, 1);  // Whether it is destroyed.
        zorb::Prefetch(&localPosition_, reinterpret_cast<const char*>(&version_ + 1) -
                                            reinterpret_cast<const char*>(&localPosition_));
    }

    /// Null for a root.
    Transform* Parent() const { return parent_; }
    Transform& Root();

    /// Becomes the parent's last child, or a root for none. Throws for a cycle.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);

    /// Copy it first when the loop can run callbacks: they may change the hierarchy.
    std::span<Transform* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *At(children_, index); }

    /// A descendant by its slash-separated path of names, active or not; none when there is none.
    Ref<Transform> Find(std::string_view path) const;

    /// True for the ancestor itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int SiblingIndex() const;

    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    // For derived transforms. Unlike the callbacks, these also run on inactive objects and templates.
    virtual void OnLocalPositionChanged() {}

    /// It has a new parent, or has just taken the place of the object's plain transform.
    virtual void OnAttached(bool /*worldPositionStays*/) {}

private:
    friend class SceneObject;

    void Invalidate();
    int Height() const;
    void RequireValidParent(const Transform& parent) const;
    std::vector<Transform*>& Siblings() const;
    void Unlink();
    void TakePlaceOf(Transform& old);
    void Notify(void (Component::*callback)(), bool descendants);

    // Setting the local pose writes it and the flag beside it, and reads the children only while the world
    // pose is up to date.
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};
    mutable bool stale_ = true;  ///< When a transform is stale, so are all below it.
    mutable uint32_t version_ = 0;
    std::vector<Transform*> children_;
    Transform* parent_ = nullptr;

    // Worked out on demand.
    mutable Matrix4 localToWorld_;
    mutable Quaternion rotation_;
};

}  // namespace zorb
