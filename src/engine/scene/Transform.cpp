/*
 * Keeps an object's local pose and its place in the tree, and works out the world pose only when
 * it is read. A setter changes the local fields and marks the object and all below it stale; the
 * next read refreshes the ancestors first, then this object. World-space setters convert into the
 * parent's space and go through the local ones. A move to another parent checks first, then
 * relinks, and runs callbacks last.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

void RequireFinite(const Transform& transform, std::string_view what, const auto& value) {
    if (!IsFinite(value))
        throw Error(ErrorKind::Argument, "the {} given to \"{}\" is not finite", what, transform.Name());
}

// A factor of zero, or very near it, gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0,
// 0.25). The inverse functions rely on this to stay finite.
Vector3 Reciprocal(const Vector3& scale) {
    const auto one = [](float factor) { return std::abs(factor) > 1e-12f ? 1 / factor : 0; };
    return {one(scale.x), one(scale.y), one(scale.z)};
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Unsaved();
    type.Property("position", &Transform::Position, &Transform::SetPosition).Unsaved();
    type.Property("rotation", &Transform::Rotation, &Transform::SetRotation).Unsaved();
    type.Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles).Unsaved();
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (position == localPosition_) return;
    RequireFinite(*this, "position", position);
    localPosition_ = position;
    Invalidate();
    OnLocalPositionChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation_) return;
    RequireFinite(*this, "rotation", rotation);
    // A rotation that was read from here comes back bit for bit.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale == localScale_) return;
    RequireFinite(*this, "scale", scale);
    localScale_ = scale;
    Invalidate();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    LocalToWorld();
    return rotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

// Takes the world rotation back out of the world matrix and reads the scale off the diagonal. With
// no rotation, a parent scaled by 2 and a child scaled (1, 3, 1) give (2, 6, 2). What lies off the
// diagonal, such as shear, is dropped.
Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

const Matrix4& Transform::LocalToWorld() const {
    if (!stale_) return localToWorld_;
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_) {
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        // The line above has just refreshed the parent, so its cached rotation can be read
        // directly; the order of the two matters.
        rotation_ = parent_->rotation_ * rotation_;
    }
    ++version_;
    stale_ = false;
    return localToWorld_;
}

// The local matrix scales first and moves last, so the inverse undoes the move, then the rotation,
// then the scale. Nothing is cached: each call climbs to the root.
Matrix4 Transform::WorldToLocal() const {
    const Matrix4 inverse = Compose({}, {}, Reciprocal(localScale_)) *
                            glm::mat4_cast(glm::conjugate(localRotation_)) *
                            Compose(-localPosition_, {}, Vector3(1));
    return parent_ ? inverse * parent_->WorldToLocal() : inverse;
}

uint32_t Transform::Version() const {
    LocalToWorld();
    return version_;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return glm::conjugate(localRotation_) * (inParent - localPosition_) * Reciprocal(localScale_);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return MultiplyVector(WorldToLocal(), vector);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::conjugate(Rotation()) * direction;
}

void Transform::Translate(const Vector3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    if (space == Space::Self) return SetLocalRotation(localRotation_ * FromEuler(eulerDegrees));
    SetRotation(FromEuler(eulerDegrees) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Transform& Transform::Root() {
    return parent_ ? parent_->Root() : *this;
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    Transform* const newParent = parent.Get();
    if (newParent == parent_) return;
    SceneObject& object = GetSceneObject();
    object.RequireAlive();
    if (newParent) RequireValidParent(*newParent);

    // All world values are read while the old parent is still linked, and stored only after the
    // check. An object at (12, 0, 0) put below an unscaled, unrotated parent at (10, 0, 0) gets
    // the local position (2, 0, 0).
    if (worldPositionStays) {
        const Vector3 position = newParent ? newParent->InverseTransformPoint(Position()) : Position();
        const Quaternion rotation =
            newParent ? glm::conjugate(newParent->Rotation()) * Rotation() : Rotation();
        const Vector3 scale = LossyScale() * (newParent ? Reciprocal(newParent->LossyScale()) : Vector3(1));
        RequireFinite(*this, "pose", position + scale);
        localPosition_ = position;
        localRotation_ = Normalized(rotation);
        localScale_ = scale;
    }

    Transform* const oldParent = parent_;
    // Siblings() chooses its list by parent_: here it must still give the old list, and after the
    // assignment the new one.
    Unlink();
    parent_ = newParent;
    Siblings().push_back(this);
    // Also keeps the rule that nothing fresh hangs below a stale transform, as the new parent may
    // be stale.
    Invalidate();
    if (newParent) object.SetScene(newParent->GetSceneObject().GetScene());
    OnAttached(worldPositionStays);

    object.RefreshActivity();
    Notify(&Component::OnParentChanged, true);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged, false);
    if (newParent) newParent->Notify(&Component::OnChildrenChanged, false);
}

// Searches depth first: "a/b" goes into a child named a and looks for b there. When that fails the
// loop goes on, so a second child named a gets its turn.
Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Transform*>(this);
    const size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts places after the removal: with a, b, c, moving a to 2 leaves b, c and
    // inserts at the end. The clamp to size - 1 keeps that insertion in range.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    Unlink();
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->Notify(&Component::OnChildrenChanged, false);
}

void Transform::Invalidate() {
    // A stale transform has only stale ones below it, so the walk can stop here. Posing an object
    // repeatedly before a read walks its subtree once.
    if (std::exchange(stale_, true)) return;
    for (Transform* child : children_) child->Invalidate();
}

int Transform::Height() const {
    int below = 0;
    for (const Transform* child : children_) below = std::max(below, child->Height());
    return below + 1;
}

void Transform::RequireValidParent(const Transform& parent) const {
    parent.GetSceneObject().RequireAlive();
    if (parent.IsChildOf(*this)) {
        throw Error(ErrorKind::InvalidOperation, "\"{}\" cannot be put below itself", Name());
    }
    // Adds the levels of the moved subtree to the new parent and its ancestors: a subtree of 3
    // fits below a parent on level 509, which makes 512, but not on level 510.
    int depth = Height();
    for (const Transform* ancestor = &parent; ancestor; ancestor = ancestor->parent_) ++depth;
    if (depth > maxDepth)
        throw Error(ErrorKind::InvalidOperation, "a hierarchy has at most {} levels", maxDepth);
}

std::vector<Transform*>& Transform::Siblings() const {
    if (IsDestroyed()) ThrowNullReference(typeid(Transform), true);
    return parent_ ? parent_->children_ : GetSceneObject().GetScene().roots_;
}

void Transform::Unlink() {
    // From the back, where the objects are that were just made.
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

// The old slot is reused, so the order of siblings stays; it has to be found before the old parent
// is cleared, because the lookup goes through it. The version carries on, so the next
// recomputation still looks like a change to whoever remembers the old number.
void Transform::TakePlaceOf(Transform& old) {
    *std::ranges::find(old.Siblings(), &old) = this;
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    version_ = old.version_;
    parent_ = std::exchange(old.parent_, nullptr);
    children_ = std::exchange(old.children_, {});
    for (Transform* child : children_) {
        child->parent_ = this;
        child->Invalidate();
    }
}

void Transform::Notify(void (Component::*callback)(), bool descendants) {
    if (IsDestroyed() || GetSceneObject().IsDying()) return;
    // An earlier callback may destroy a component that is still to come, so each is tested just
    // before its call.
    for (const auto& component : GetSceneObject().Collect(descendants, true)) {
        if (component && component->created_) Guarded([&] { (*component.*callback)(); });
    }
}

}  // namespace zorb
