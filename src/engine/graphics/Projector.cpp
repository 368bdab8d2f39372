/*
 * Draws a projector's material over the opaque things in its view. Enabled projectors stand in one
 * list. Whenever a camera collects its draw calls, each projector with a material computes its
 * matrix, tests the calls already in the list against the matching frustum, and adds a copy of
 * each one it hits with its own material and values.
 */
#include "engine/graphics/Projector.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawCall.h"
#include "engine/graphics/Material.h"
#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// The enabled projectors, which add their calls to every camera's list.
struct ProjectorSystem {
    std::vector<Projector*> running;

    ProjectorSystem() {
        Camera::GetEvents().collecting += [this](Camera&, DrawList& list) { Collect(list); };
    }

    void Collect(DrawList& list) {
        static const ShaderId worldToProjector = "u_worldToProjector";
        for (Projector* projector : running) {
            if (!projector->material) continue;
            const Matrix4 matrix = projector->WorldToProjector();
            projector->values_.SetMatrix(worldToProjector, matrix);
            CastOnto(*projector, Frustum::FromMatrix(matrix), list);
        }
    }

    /// Adds a call for each opaque renderer's call in view. The list grows meanwhile: it is indexed afresh.
    static void CastOnto(Projector& projector, const Frustum& frustum, DrawList& list) {
        // Counted before the first addition, so a projector does not go over the calls it adds
        // itself.
        const size_t count = list.Items().size();
        for (size_t i = 0; i < count; ++i) {
            const DrawList::Item& item = list.Items()[i];
            if (!item.call.renderer || !item.call.mesh || !item.IsOpaque()) continue;
            if (projector.ignoreLayers.Contains(item.call.layer)) continue;
            // Bounds given with the call are used as they stand, in world space; otherwise the
            // mesh's own are moved there by the call's matrix.
            const Bounds bounds = item.call.bounds
                                      ? *item.call.bounds
                                      : item.call.mesh->GetBounds().Transformed(item.call.matrix);
            if (!frustum.Intersects(bounds)) continue;
            // Call and order are copied before Add, since growing the list may move its items and
            // leave `item` dangling.
            DrawCall call = item.call;
            call.material = projector.material;
            call.properties = &projector.values_;
            DrawOrder order = item.order;
            // Only the queue changes, so the copy is sorted by the projector's material and keeps
            // the rest of the original's order.
            order.queue = projector.material->GetRenderQueue();
            list.Add(std::move(call), order);
        }
    }
};

namespace {
PerRun<ProjectorSystem> projectors;
}  // namespace

void Projector::Describe(Type<Projector>& type) {
    type.Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("ignoreLayers", &Projector::ignoreLayers)
        .Field("material", &Projector::material);
}

Matrix4 Projector::WorldToProjector() const {
    // Keeps some depth between the planes, or the projection would divide by zero: near 5 and far
    // 2 become 5 and 5.001.
    const float near = std::max(nearClipPlane, 1e-5f), far = std::max(farClipPlane, near + 1e-3f);
    const float aspect = Clamp(aspectRatio, 1e-5f, 1e5f);  // NaN too, which std::max would pass on
    const Matrix4 projection =
        orthographic
            ? glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                              orthographicSize, near, far)
            : glm::perspectiveLH_NO(Clamp(fieldOfView, 1e-3f, 179.9f) * degreesToRadians, aspect, near, far);
    // Like a camera's view, scale plays no part.
    const Transform& transform = GetTransform();
    return projection * glm::inverse(Compose(transform.Position(), transform.Rotation(), Vector3(1)));
}

void Projector::OnEnabled() {
    // The list holds a plain pointer, which OnDisabled must take out before the projector goes
    // away.
    projectors->running.push_back(this);
}

void Projector::OnDisabled() {
    std::erase(projectors->running, this);
}

}  // namespace zorb
