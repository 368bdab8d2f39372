#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"

namespace zorb {

/// Darkens the sun on a character when something stands between it and the sun: a few rays toward the light
/// from along the character, smoothed over frames, become a per-renderer "_LightColor0" that blends toward
/// `sunColorInShadow`.
class SunOcclusion final : public Component {
public:
    Ref<Light> sun;  ///< The light on the object tagged "MainLight" when unset.
    Color sunColorInShadow{27 / 255.0f, 28 / 255.0f, 34 / 255.0f, 1};
    LayerMask occlusionLayers = allLayers;  ///< What blocks the sun; all layers become "Occlusion" at start.
    LayerMask characterLayers = allLayers;  ///< Who is darkened; all layers become "MainPlayer" at start.
    float near = 2;                         ///< Metres from the receiver where the rays start.
    float far = 1000;                       ///< Ray reach toward a directional light.
    int rayCount = 5;
    float receiverLength = 5;  ///< Spread of the ray origins along the receiver's forward axis.
    float occlusionDistanceFade = 0.75f;
    bool debug = false;
    std::vector<Ref<Renderer>> affected;
    float prevOcclusion = 0;
    bool perRendererOcclusionApplied = false;

    static void Describe(Type<SunOcclusion>& type);

    /// Every renderer of the scene for none, else the active ones under the object.
    static std::vector<Ref<Renderer>> CollectRenderers(const Ref<SceneObject>& root);

    /// From 0 in full sun to 1 fully hidden.
    float GetOcclusion(const Transform& from, const Light& light) const;
    void ApplyOcclusion(const std::vector<Ref<Renderer>>& renderers, const Light& light, float occlusion);
    void ResetOcclusion(const std::vector<Ref<Renderer>>& renderers);

    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override { ResetOcclusion(affected); }
    void OnDestroyed() override;
};

}  // namespace zorb
