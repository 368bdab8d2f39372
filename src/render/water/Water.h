#pragma once

#include <map>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace zorb {

enum class WaterMode { Simple = 0, Reflective = 1 };

/// A planar reflection for a water surface: each time a camera is about to draw the water, a mirrored camera
/// renders the scene above the surface into "_ReflectionTex" ("WATER_REFLECTIVE"); the simple mode draws
/// without it ("WATER_SIMPLE"). Owns a reflection camera per viewing camera and the reflection texture.
class Water final : public Component, public RendererListener {
public:
    WaterMode m_WaterMode = WaterMode::Simple;
    int m_TextureSize = 512;          ///< Pixels a side of the reflection.
    float m_ClipPlaneOffset = 0.07f;  ///< Metres below the surface where the reflection is cut.
    LayerMask m_ReflectLayers = allLayers;
    Ref<Material> mat;

    static void Describe(Type<Water>& type);

    /// Whether a reflection is being rendered now.
    static bool InsideWater();
    const Ref<RenderTexture>& ReflectionTexture() const { return m_ReflectionTexture; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override { OnDisabled(); }
    void OnWillRender(Camera& camera) override;

private:
    Ref<Camera> ReflectionCameraFor(Camera& camera);
    void RenderReflection(Camera& camera);

    std::map<Object*, Ref<Camera>> m_ReflectionCameras;  ///< By viewing camera.
    Ref<RenderTexture> m_ReflectionTexture;
};

}  // namespace zorb
