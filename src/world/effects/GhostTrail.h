#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace zorb {

class Material;
class Mesh;
class SkinnedMeshRenderer;

/// Leaves fading afterimages of a skinned character: while on, it bakes the current pose into a mesh every
/// `intervalTime` seconds, draws each where it was taken with its own copy of the ghost material, and fades
/// it out through "_Opacity" after `lifeTime` seconds. Each afterimage owns its mesh and material.
class GhostTrail : public Component {
public:
    /// One afterimage.
    struct GhostItem {
        Ref<zorb::Mesh> Mesh;
        Matrix4 Matrix{1};  ///< The renderer's local-to-world matrix when it was baked.
        Ref<Material> Mat;
        float Age = 0;
        float FadeLerp = 0;
        float Alpha = 1;
    };

    /// Afterimages alive at once, whatever the times say; each holds a copy of the baked mesh.
    static constexpr size_t mostGhosts = 64;

    bool openGhostTrail = false;
    Ref<Material> ghostMaterial;              ///< Each afterimage gets its own copy.
    Color tintColor{0.5f, 0.5f, 0.5f, 0.5f};  ///< For the scripts; the trail does not apply it.
    float intervalTime = 0.2f;                ///< Seconds between two afterimages.
    float lifeTime = 0.5f;                    ///< Seconds an afterimage stays fully visible.
    float fadeTime = 0.3f;                    ///< Seconds of the fade-out.
    float updateTime = 0;                     ///< Seconds since the last afterimage.
    std::vector<GhostItem> ghostList;         ///< Oldest first; at most `mostGhosts`.
    Ref<SkinnedMeshRenderer> skinnedMesh;

    static void Describe(Type<GhostTrail>& type);

    void SetMaterial(const Ref<Material>& material) { ghostMaterial = material; }
    void SetTimeParams(float interval, float life, float fade);
    /// Afterimages already made keep fading when it is switched off.
    void SetIsShow(bool show) { openGhostTrail = show; }

    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void MakeGhost();
    void Fade(float deltaTime);
    void Draw(float deltaTime);
};

}  // namespace zorb
