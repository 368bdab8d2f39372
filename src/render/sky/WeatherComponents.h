#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace zorb {

class PostProcessingBehaviour;
class SkyManager;

/// Draws a cloud dome each frame, shaded between the sky's near and far colours.
class SkyCloud final : public Component {
public:
    Ref<Material> CloudMaterial;
    float brightness = 1;  ///< 0 is the sky colour, 1 the horizon colour.
    bool RenderCloudsDome = true;
    Ref<Mesh> m_CloudMesh;

    static void Describe(Type<SkyCloud>& type);

    /// Keeps the dome from ever being culled.
    void OnValidate();
    void OnEnabled() override { OnValidate(); }
    void OnStarted() override;
    void OnFrame() override;

private:
    int cloudLayer = 1;
    Ref<SkyManager> skyManager;
};

/// Slides a cloud sideways along its right axis and wraps it between two limits of its local x.
class CloudBox final : public Component {
public:
    float MinX = 0;
    float MaxX = 0;
    float Speed = 1;  ///< Units per second.

    static void Describe(Type<CloudBox>& type);
    void OnFrame() override;
};

/// A rain switch of its own: the rain keyword and ripples, and thunder flashes through the bloom's tone
/// mapping whether it rains or not.
class RainController final : public Component {
public:
    Ref<Texture> rainTexture;
    Ref<AudioSource> thunderSound;
    bool RainOn = false;
    float thunderTime = 60;  ///< Seconds between chances of thunder.

    static void Describe(Type<RainController>& type);
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override { post = nullptr; }

private:
    float passTime = 0;
    float thunderCurve = 0;
    Ref<PostProcessingBehaviour> post;
};

/// A fixed scene fog, and optionally a sky box material, applied when it is enabled.
class FogSetting final : public Component {
public:
    Color fogColor = Color::white;
    float fogStartDistance = 10;
    float fogEndDistance = 100;
    Ref<Material> skyMat;

    static void Describe(Type<FogSetting>& type);
    void OnEnabled() override;
};

}  // namespace zorb
