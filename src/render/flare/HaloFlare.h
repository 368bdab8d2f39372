#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"

namespace zorb {

class HaloFlareLight;
class HaloFlareImportantOccluder;

/// How a flare camera finds hidden sources: rays from the camera toward each source's core.
struct HaloFlareConfig {
    bool forceCPU = true;
    bool debugMode = false;
    float rayDistanceFudge = 0.25f;
    float rayDensity = 100;  ///< Rays per unit of the core's size on the screen.
    float distanceCull = 1000;
    int maxRaysPerFlare = 7;
    float maxRayLength = 1000;
    float guardBandAngle = 10;
    float smoothTime = 0.1f;  ///< How much of the last frame's occlusion stays.

    static void Describe(Type<HaloFlareConfig>& type);
};

struct HaloFlareInnerModifier {
    float regionSize = 0.1f;
    float flareScale = 1;
    float intensity = 1;
    Color color = Color::white;

    static void Describe(Type<HaloFlareInnerModifier>& type);
};

struct HaloFlareOuterModifier {
    float regionSize = -1;
    float flareScale = 0;
    float intensity = 1;
    Color color = Color::white;

    static void Describe(Type<HaloFlareOuterModifier>& type);
};

/// One layer of the flare stack: a glow at the source, or a ghost along the axis through the screen centre.
struct HaloFlareLayer {
    bool primary = false;
    bool anamorphic = false;  ///< A wide streak.
    bool cull = false;
    bool dirt = true;
    float scale = 0.1f;
    float aspect = 1;
    float distance = 0;  ///< Along the flare axis: 0 at the source, 1 at the centre of the screen.
    HaloFlareInnerModifier inner;
    HaloFlareOuterModifier outer;
    Vector2 offset;
    Ref<Texture> texture;
    Color color = Color::white;
    bool enabled = true;

    static void Describe(Type<HaloFlareLayer>& type);
};

/// Lens flares for a camera: after it renders, a stack of layers is drawn at every registered source as
/// camera-facing quads through one shared material. Sources hidden behind colliders fade, found by ray casts
/// smoothed over frames.
class HaloFlare final : public Component, public CameraListener {
public:
    HaloFlareConfig configuration;
    LayerMask onlyInLayer = 0;
    Ref<Texture> defaultIrisTexture;
    Ref<Texture> dirtTexture;
    float lightCoreScale = 0.1f;
    float lightCoreAspect = 1;
    Color primaryColor = Color::white, secondaryColor = Color::white;
    float primaryScale = 1, secondaryScale = 1;
    float innerCullSize = 0.3f;
    float innerCullAspect = 1;
    float innerCullByDistance = 0.33f;
    Color innerColor = Color::white, outerColor = Color::white;
    bool ignoreCullOnPrimary = true;
    bool ignoreDirtOnSecondary = true;
    bool mirrorAnamorphicLayers = false;
    std::vector<HaloFlareLayer> layers{HaloFlareLayer{}};
    std::vector<Vector2> occlusionCache{Vector2(0)};
    Ref<Shader> haloFlareOnCPUShader;
    Ref<Material> haloFlareMaterial;

    static void Describe(Type<HaloFlare>& type);

    static void AddFlare(HaloFlareLight& light);
    static void RemoveFlare(HaloFlareLight& light);
    static void AddImportantOccluder(HaloFlareImportantOccluder& occluder);
    static void RemoveImportantOccluder(HaloFlareImportantOccluder& occluder);

    /// The sources on `onlyInLayer`, in registration order.
    const std::vector<Ref<Transform>>& flares();

    void DrawFlares(const std::vector<HaloFlareLayer>& stack, const std::vector<Ref<Transform>>& xforms,
                    Material* material);
    void DoCPUOcclusion(const Camera* camera, const std::vector<Ref<Transform>>& xforms);

    void OnStarted() override;
    void OnAfterRender() override;

private:
    std::vector<Ref<Transform>> cachedFlares;
    int64_t cachedFlaresAt = -1;  ///< The registration change the list was built after.
    Ref<Mesh> quads_;
};

/// Marks its object as a flare source while it is enabled.
class HaloFlareLight final : public Component {
public:
    void OnEnabled() override { HaloFlare::AddFlare(*this); }
    void OnDisabled() override { HaloFlare::RemoveFlare(*this); }
};

/// Marks its object's collider as tested first for every source.
class HaloFlareImportantOccluder final : public Component {
public:
    void OnEnabled() override { HaloFlare::AddImportantOccluder(*this); }
    void OnDisabled() override { HaloFlare::RemoveImportantOccluder(*this); }
};

}  // namespace zorb
