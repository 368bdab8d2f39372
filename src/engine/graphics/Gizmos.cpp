/*
 * Draws solid spheres as markers by queueing them with `Graphics::DrawMesh`. In the layout phase
 * of each frame, while markers are shown, the active objects' `GizmoDrawer` components are asked
 * to draw, and their calls come back through `DrawSphere`. One per-run system holds the switch,
 * the material and the colour block that these calls share.
 */
#include "engine/graphics/Gizmos.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

struct GizmoSystem {
    bool shown = false;
    Ref<Material> material;
    MaterialPropertyBlock values;

    GizmoSystem() {
        // After the late frame, so that the markers sit where their objects ended up, and before the cameras.
        Engine::Schedule(FramePhase::Layout, [this] { AskDrawers(); });
    }

    void AskDrawers() {
        if (!shown) return;
        for (const Ref<SceneObject>& object : EngineObject::All<SceneObject>()) {
            if (object && object->ActiveInHierarchy())
                object->ForEach<GizmoDrawer>([](GizmoDrawer& drawer) { drawer.OnDrawGizmos(); });
        }
    }

    // Made at the first marker, so a run without any never looks up the shader.
    Material& Solid() {
        if (!material) {
            material = New<Material>(*Shader::Find("Unlit/Color"));
            material->SetName("Gizmo");
        }
        return *material;
    }
};

PerRun<GizmoSystem> gizmos;

}  // namespace

bool Gizmos::Shown() {
    return gizmos->shown;
}

void Gizmos::SetShown(bool shown) {
    gizmos->shown = shown;
}

void Gizmos::DrawSphere(const Vector3& center, float radius, const Color& color) {
    static const ShaderId tint = "_Color";
    GizmoSystem& system = *gizmos;
    // One block serves each sphere in turn, since `DrawMesh` copies it into the queue.
    system.values.SetColor(tint, color);
    // The primitive sphere is one metre across.
    const Matrix4 matrix = Compose(center, Quaternion(1, 0, 0, 0), Vector3(radius * 2));
    Graphics::DrawMesh(*Primitives::GetMesh(PrimitiveType::Sphere), matrix, system.Solid(), 0, nullptr, 0,
                       &system.values);
}

}  // namespace zorb
