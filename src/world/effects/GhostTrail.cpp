/*
 * Takes timed snapshots of a skinned mesh and draws them until they have faded. The late frame
 * step counts up to the next snapshot, then fades and removes old entries, and last draws the
 * remaining ones, which also ages them. New entries go to the back of the list, so the front is
 * the oldest. An entry's mesh and material copy are destroyed explicitly wherever the entry is
 * removed.
 */
#include "world/effects/GhostTrail.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

void GhostTrail::Describe(Type<GhostTrail>& type) {
    type.Field("openGhostTrail", &GhostTrail::openGhostTrail)
        .Field("ghostMaterial", &GhostTrail::ghostMaterial)
        .Field("tintColor", &GhostTrail::tintColor)
        .Field("intervalTime", &GhostTrail::intervalTime)
        .Field("lifeTime", &GhostTrail::lifeTime)
        .Field("fadeTime", &GhostTrail::fadeTime);
}

void GhostTrail::SetTimeParams(float interval, float life, float fade) {
    intervalTime = interval;
    lifeTime = life;
    fadeTime = fade;
}

void GhostTrail::OnStarted() {
    skinnedMesh = GetComponent<SkinnedMeshRenderer>();
    // The reference may stay null when no child has a renderer either; MakeGhost then does
    // nothing.
    if (!skinnedMesh) skinnedMesh = GetSceneObject().GetComponentInChildren<SkinnedMeshRenderer>();
}

void GhostTrail::OnLateFrame() {
    const float deltaTime = Time::DeltaTime();
    if (openGhostTrail) {
        updateTime += deltaTime;
        if (updateTime >= intervalTime) {
            // Starting again from 0 drops the overshoot, so at most one ghost is made a frame:
            // with an interval of 0.2 and frames of 0.15 seconds, one appears every 0.3 seconds.
            updateTime = 0;
            MakeGhost();
        }
    }
    if (ghostList.empty()) return;
    Fade(deltaTime);
    Draw(deltaTime);
}

void GhostTrail::MakeGhost() {
    if (!skinnedMesh || !ghostMaterial) return;
    // The oldest makes room, so that an interval of 0 with a long life cannot pile up copies without end.
    if (ghostList.size() >= mostGhosts) {
        EngineObject::DestroyImmediate(ghostList.front().Mesh);
        EngineObject::DestroyImmediate(ghostList.front().Mat);
        ghostList.erase(ghostList.begin());
    }
    GhostItem item;
    item.Mesh = New<zorb::Mesh>();
    skinnedMesh->BakeMesh(*item.Mesh);
    item.Matrix = skinnedMesh->GetTransform().LocalToWorld();
    item.Mat = ghostMaterial->Copy();
    ghostList.push_back(std::move(item));
}

void GhostTrail::Fade(float deltaTime) {
    static const ShaderId opacity("_Opacity");
    // Runs backwards, so that an erase shifts only entries already visited.
    for (size_t i = ghostList.size(); i-- > 0;) {
        GhostItem& item = ghostList[i];
        // Draw advances Age after this pass, so the age tested here is the one reached in the
        // previous frame.
        if (item.Age <= lifeTime) continue;
        // A fade of 0.3 seconds with frames of 0.03 adds 0.1 each time, so alpha goes 0.9, 0.8 and
        // so on. A fadeTime of 0 or less steps past 1 at once and the ghost is removed in this
        // pass.
        item.FadeLerp += fadeTime > 0 ? deltaTime / fadeTime : infinity;
        item.Alpha = Lerp(1.0f, 0.0f, item.FadeLerp);
        if (item.FadeLerp > 1) {
            EngineObject::DestroyImmediate(item.Mesh);
            EngineObject::DestroyImmediate(item.Mat);
            ghostList.erase(ghostList.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (item.Mat) {
            item.Mat->SetFloat(opacity, item.Alpha);
        }
    }
}

void GhostTrail::Draw(float deltaTime) {
    const int layer = GetSceneObject().Layer();
    for (GhostItem& item : ghostList) {
        item.Age += deltaTime;
        if (item.Mesh && item.Mat) Graphics::DrawMesh(*item.Mesh, item.Matrix, *item.Mat, layer);
    }
}

void GhostTrail::OnDestroyed() {
    // Only the reference to the shared material is dropped; the copies made from it belong to the
    // ghosts and are destroyed below.
    ghostMaterial = nullptr;
    for (GhostItem& item : ghostList) {
        EngineObject::DestroyImmediate(item.Mesh);
        EngineObject::DestroyImmediate(item.Mat);
    }
    ghostList.clear();
    ghostList.shrink_to_fit();
    skinnedMesh = nullptr;
}

}  // namespace zorb
