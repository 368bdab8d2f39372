#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

enum class ReflectionProbeMode { Baked, Realtime };

/// When a real-time probe renders: before the cameras of every frame, or only when asked.
enum class ReflectionProbeRefreshMode { EveryFrame, ViaScripting };

/// A picture of all directions around a point, which the renderers within its box reflect. A baked probe
/// renders when it is first enabled and when asked; a real-time one as its `refreshMode` says.
class ReflectionProbe final : public Component {
public:
    ReflectionProbeMode mode = ReflectionProbeMode::Baked;
    ReflectionProbeRefreshMode refreshMode = ReflectionProbeRefreshMode::EveryFrame;
    Vector3 size{10, 10, 10};  ///< Of its box, in metres.
    Vector3 center;            ///< Of its box and its view, from its object.
    int resolution = 128;      ///< Pixels along a side of each face.
    float intensity = 1;
    int importance = 1;  ///< Where boxes overlap, the higher one wins, then the smaller.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    LayerMask cullingMask = allLayers;

    static void Describe(Type<ReflectionProbe>& type);

    /// The one that holds the point, or null.
    static ReflectionProbe* Around(const Vector3& point);

    /// Draws the surroundings into its cube now.
    void RenderProbe();

    /// None until it has rendered.
    const Ref<RenderTexture>& Texture() const { return texture_; }
    Bounds GetBounds() const { return {GetTransform().TransformPoint(center), size * 0.5f}; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { texture_ = nullptr; }

    Ref<RenderTexture> texture_;
    bool rendering_ = false;
};

}  // namespace zorb
