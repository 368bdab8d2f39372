#pragma once

#include "engine/graphics/Camera.h"
#include "engine/math/AnimationCurve.h"

namespace zorb {

class CustomPointLight;

/// Publishes the four managed point lights that its camera sees best, as globals that the scene shaders read
/// themselves ("_PointColorArray", "_PointLightPosX", "_PointLightPosY", "_PointLightPosZ",
/// "_PointLightAttenSq"), at most once every `Frequency` seconds. The light list and slots are shared by
/// every manager.
class LightManager final : public Component, public CameraListener {
public:
    static constexpr int MAX_LIGHTS = 4;

    /// What every manager shares, for the run.
    struct Slots {
        std::vector<Ref<CustomPointLight>>
            allLight;  ///< Enabled lights, in the order they came or were sorted.
        std::array<Vector4, MAX_LIGHTS> lightColor{};  ///< Linear colour times intensity.
        Vector4 lightPosX, lightPosY, lightPosZ;       ///< One slot a component.
        Vector4 lightAttenSq;                          ///< 1 / range² a slot; 0 is empty.
    };
    static Slots& Shared();

    Ref<Camera> m_Camera;
    float Frequency = 0.1f;  ///< Seconds between updates.
    float passTime = 0;
    bool needSort = false;  ///< By importance, then nearness to the view, before each update.

    static void Describe(Type<LightManager>& type);

    /// One update, when `Frequency` seconds have gathered.
    void UpdateLight();

    void OnCreated() override { passTime = Frequency; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnBeforeCull() override { UpdateLight(); }
};

/// Marks its object as a managed point light. With `canUpdate`, its intensity follows a looping curve.
class CustomPointLight final : public Component {
public:
    int Importance = 1;                      ///< Higher wins a slot first when sorting.
    zorb::Color Color = zorb::Color::white;  ///< Gamma space.
    float Range = 10;
    float Intensity = 1;
    bool StaticLight = true;  ///< Bounds and attenuation are computed once.
    Bounds lightBounds;
    float atten = -1;               ///< 1 / range², once computed.
    float GraphTimeMultiplier = 1;  ///< Seconds of one pass of the curve.
    float GraphIntensityMultiplier = 1;
    AnimationCurve LightCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float startTime = 0;
    bool canUpdate = false;

    static void Describe(Type<CustomPointLight>& type);

    /// The attenuation 1 / range².
    float GetIntensity();
    /// From the light to a point 17 units ahead of the main camera.
    float GetDistance() const;
    Bounds GetBounds();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
};

/// One point light published through "_PointColor", "_PointRange" and "_PointPosition" every frame.
class SinglePointLight final : public Component {
public:
    zorb::Color Color = zorb::Color::white;
    float Range = 10;
    float Intensity = 1;
    float atten = -1;

    static void Describe(Type<SinglePointLight>& type);
    float GetIntensity();
    void OnFrame() override;
    void OnDisabled() override;
};

}  // namespace zorb

namespace zorb {

/// Keeps a light object turned toward a camera, with a fixed extra tilt.
class PointLightLookAt final : public Component {
public:
    Ref<SceneObject> lookAtCamera;  ///< The main camera's object when empty.
    float XRotate = 40;
    float YRotate = 0;

    static void Describe(Type<PointLightLookAt>& type);
    void LookCam();
    void OnStarted() override;
    void OnFrame() override { LookCam(); }

private:
    Quaternion targetCameraRotation{1, 0, 0, 0};
};

}  // namespace zorb
