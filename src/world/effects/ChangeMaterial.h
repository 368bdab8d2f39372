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

}  // namespace zorb
