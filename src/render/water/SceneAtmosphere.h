#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"

namespace zorb {

/// Caustic light on the ground: cycles texture frames through the planar-shadow slot ("CLOUD_ON").
class CausticModule final : public Component {
public:
    float causticIntensity = 0.01f;  ///< Seconds a frame.
    std::vector<Ref<Texture>> causticFrames;
    Ref<Texture> useTex;
    int frameIndex = 0;
    float causticsTime = 0;
    Vector4 ShadowParams{5, 2, -0.1f, 0.1f};  ///< x is scaled by the shadow distance when published.

    static void Describe(Type<CausticModule>& type);
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void PublishParams() const;
};

enum class GrassMode { Middle = 1, High = 2 };

/// The grass shader's quality, and in high quality the position of the object that bends the grass.
class DynamicGrass final : public Component, public CameraListener {
public:
    GrassMode m_GrassMode = GrassMode::Middle;

    static void Describe(Type<DynamicGrass>& type);
    void OnCreated() override { applied_ = m_GrassMode; }
    void OnFrame() override;
    /// Cameras on this object apply a changed mode after they render.
    void OnAfterRender() override { ApplyMode(); }
    void ApplyMode();

private:
    GrassMode applied_ = GrassMode::Middle;
};

/// The shape of light beams, an asset that several beams share. Radii and length in metres.
class LightbeamSettings final : public DataAsset {
public:
    float RadiusTop = 1;
    float RadiusBottom = 5;
    float Length = 10;
    int Subdivisions = 25;       ///< Quads around the cone.
    int SubdivisionsHeight = 6;  ///< Rings of quads along it.

    static void Describe(Type<LightbeamSettings>& type);
};

/// A fake volumetric light: an open cone down the object's -y axis, seen from inside and out.
class Lightbeam final : public Component {
public:
    bool IsModifyingMesh = false;
    Ref<Material> DefaultMaterial;
    Ref<LightbeamSettings> Settings;  ///< Shared; a beam made without one gets its own.

    static void Describe(Type<Lightbeam>& type);

    // These read and write the shared settings, so they change every beam that uses them.
    float RadiusTop() const { return Settings->RadiusTop; }
    void SetRadiusTop(float value) { Settings->RadiusTop = value; }
    float RadiusBottom() const { return Settings->RadiusBottom; }
    void SetRadiusBottom(float value) { Settings->RadiusBottom = value; }
    float Length() const { return Settings->Length; }
    void SetLength(float value) { Settings->Length = value; }
    int Subdivisions() const { return Settings->Subdivisions; }
    void SetSubdivisions(int value) { Settings->Subdivisions = value; }
    int SubdivisionsHeight() const { return Settings->SubdivisionsHeight; }
    void SetSubdivisionsHeight(int value) { Settings->SubdivisionsHeight = value; }

    void OnCreated() override;
    /// Builds the beam when its object has no mesh yet, and gives it a renderer with `DefaultMaterial` (or
    /// one of "Scene/LightBeam") when it has none, so that a beam placed by a scene draws.
    void OnEnabled() override;
    /// Rebuilds the mesh of the object's mesh filter, making one when it has none.
    void GenerateBeam();

    /// Both sides of the cone for these settings.
    static Ref<Mesh> BeamMesh(const LightbeamSettings& settings);
};

/// A box of rain that falls and wraps back up, so that the rain never ends.
class RainBox final : public Component {
public:
    float cachedMinY = 0;
    float cachedAreaHeight = 10;
    float cachedFallingSpeed = 10;

    static void Describe(Type<RainBox>& type);
    void OnFrame() override;
};

}  // namespace zorb
