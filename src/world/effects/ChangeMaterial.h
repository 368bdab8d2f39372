#pragma once

#include "engine/graphics/ShaderValues.h"
#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace zorb {

class Camera;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class RenderTexture;
class Texture2D;

/// Dissolves a UI image away through a material whose "_Cutoff" runs from 1 to 0, and calls the script once
/// at the end. The image keeps the dissolve material until it is reverted.
class ChangeMaterial : public Component {
public:
    Ref<Material> baseMaterial;
    Ref<Material> dissolveMaterial;
    Ref<Image> image;
    float dissolveTime = 0;  ///< Seconds left.
    float totalTime = 0;
    LuaFunction callBack;

    static void Describe(Type<ChangeMaterial>& type);

    /// A time of 0 or less swaps the material and never calls back.
    void DissolveImage(float time, const LuaFunction& cb);
    void RevertImage();

    void OnCreated() override;
    void OnEnabled() override { RevertImage(); }
    void OnFrame() override;
    void OnDestroyed() override;
};

/// Restarts the time-based animation of its renderer's shader on every enable through "_StartTime" in the
/// renderer's own property block, and sets other per-renderer values, leaving the shared material alone.
class ResetShaderStartTime : public Component {
public:
    static void Describe(Type<ResetShaderStartTime>& type) { (void)type; }

    /// Only names that the material has.
    void SetTexture(const std::string& texName, const Ref<Texture>& tex);
    void SetFloat(const std::string& keyName, float value);

    void OnEnabled() override;

private:
    Ref<Renderer> render_;
    Ref<Material> material_;
};

/// Gives its renderer one of the materials, picked at random when it starts. Nothing without materials.
class RandomMaterial : public Component {
public:
    Ref<Renderer> targetRenderer;
    std::vector<Ref<Material>> materials;

    static void Describe(Type<RandomMaterial>& type);

    void OnStarted() override;
};

/// Turns its object to look at a camera (the main one when none is set), every frame or once at start.
class LookAtCamera : public Component {
public:
    Ref<Camera> lookAtCamera;
    bool lookOnlyOnAwake = false;

    static void Describe(Type<LookAtCamera>& type);

    void LookCam();

    void OnStarted() override;
    void OnFrame() override;
};

/// Keeps its particles moving in real time while the game is paused by a time scale of 0.
class RealTimeParticle : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<ParticleSystem> particle_;
    float deltaTime_ = 0;
    double timeAtLastFrame_ = 0;
};

/// Captures its surroundings once into a cube map for a frozen-object shader's "_Cube". A cube map that it
/// made itself is released when it is destroyed.
class GrabCubeMap : public Component {
public:
    int cubmapSize = 128;
    Ref<RenderTexture> cubmap;
    Ref<Material> mat;

    static void Describe(Type<GrabCubeMap>& type);

    void OnStarted() override;
    void OnDestroyed() override { OnDesdroy(); }
    /// Releases the cube map it made.
    void OnDesdroy();

private:
    bool ownsCubemap_ = false;
};

/// Bakes the lookup texture of a shiny-shading shader: reflectivity by viewing angle and two specular lobes
/// by the half-vector angle. Owns the texture it bakes.
class ShinyShadingLookupTexture : public Component {
public:
    float reflectivityAt0 = 0.075f;
    float reflectivityAt90 = 0.55f;
    float reflectivityFalloff = 3.5f;
    float specularIntensity = 1, specularShininess = 0.7f;
    float specularIntensity2 = 1, specularShininess2 = 0.4f;
    int lookupTextureWidth = 32, lookupTextureHeight = 128;
    Ref<Texture2D> lookupTexture;

    static void Describe(Type<ShinyShadingLookupTexture>& type);

    void Bake() { Bake(lookupTextureWidth, lookupTextureHeight); }
    void Preview() { Bake(16, 128); }
    void SetParameters(Material& material) const;
    /// From 0..255 components, with alpha 0.
    static Color ColorRGB(int r, int g, int b);
    /// The colour at u, the cosine between normal and view, and s, between normal and half vector.
    Color PixelColor(float u, float s) const;

    void OnCreated() override {
        if (!lookupTexture) Bake();
    }

private:
    void Bake(int width, int height);
};

}  // namespace zorb
