#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"

namespace zorb {

/// Distance and height fog drawn as a large sphere around the main camera with "Hidden/FogWar", which reads
/// the camera's depth. While the camera renders no depth texture, the sphere is off and the engine's scene
/// fog stands in with the same colour. Needs a mesh filter and a renderer on its object, which it fills.
class FogWar final : public Component {
public:
    float fogIntensity = 1;
    Ref<Light> sunLight;
    Color lightColor{0.05f, 0.1f, 0.2f, 1};
    float fogDistanceStart = 0;
    float fogDistanceEnd = 30;
    float fogHeightStart = 0;
    float fogHeightEnd = 5;
    Color fogColor{0.5f, 0.75f, 1, 1};
    float fogStartDistance = 10;  ///< Of the scene fog that stands in.
    float fogEndDistance = 30;
    float skyboxFogHeight = 0.5f;
    float skyboxFogFill = 0;

    static void Describe(Type<FogWar>& type);

    const Ref<Material>& LocalMaterial() const { return localMaterial; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void ApplyMaterial();
    void SizeSphere();

    Ref<Material> localMaterial;
    Vector3 scaleValue{1};
    Ref<MeshRenderer> meshRenderer;
    Ref<Camera> cam;
};

}  // namespace zorb
