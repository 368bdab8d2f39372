#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/LightProbes.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/Renderer.h"

namespace zorb {

/// Samples the scene's light probes at its object every frame and writes the coefficients, with the scene's
/// fog density and colour, into the materials of the renderers under it ("Custom_SHAr" ... "Custom_SHC",
/// "_FogExponential", "_FogColor"), for shaders that light and fog themselves.
class LightProbeUtility final : public Component {
public:
    std::array<Vector4, 3> _SHA{};  ///< Constant and linear terms, red, green, blue.
    std::array<Vector4, 3> _SHB{};  ///< The first four quadratic terms.
    Vector4 _SHC;                   ///< The last quadratic term: red, blue, green.
    std::vector<Ref<Material>> mats;

    static void Describe(Type<LightProbeUtility>& type);

    void SetSHCoefficients(const Vector3& position);
    static void SetSHCoefficients(const Vector3& position, Material& material);

    void OnEnabled() override;
    void OnFrame() override;
};

/// Keeps a reflection probe mirrored under the rendering camera and renders it again.
class ProbeController final : public Component {
public:
    float offset = 0;  ///< Height of the mirror plane, doubled.
    bool lockX = false;
    bool lockY = true;
    bool lockZ = false;

    static void Describe(Type<ProbeController>& type);

    /// For the camera that is rendering.
    void Follow(const Camera& camera);

    void OnStarted() override { probe_ = GetComponent<ReflectionProbe>(); }
    void OnFrame() override;

private:
    Ref<ReflectionProbe> probe_;
};

/// The renderers whose lightmaps travel with an object template. Data only.
class PrefabLightmapData final : public Component {
public:
    std::vector<Ref<Renderer>> renders;

    static void Describe(Type<PrefabLightmapData>& type) {
        type.Field("renders", &PrefabLightmapData::renders);
    }
};

/// Marks the object that keeps the lighting lookup texture in a scene. Data only.
class BRDFLookupTexture final : public Component {
public:
    static void Describe(Type<BRDFLookupTexture>&) {}
};

}  // namespace zorb
