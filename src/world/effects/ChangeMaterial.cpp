/*
 * Gathers small, separate visual components: a timed image dissolve, shader values set per
 * renderer, a random material, an object turned to the camera, particles that move during a pause,
 * and a cube map capture. They share no state. What they work on is set through fields or found
 * when they are created, enabled or started, and they do nothing where a needed object is absent.
 * The dissolve, the turning and the particles go on from frame to frame in OnFrame, while the
 * others act once per call.
 */
#include "world/effects/ChangeMaterial.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/visuals/Image.h"

namespace zorb {

namespace {
const ShaderId& Cutoff() {
    // Made on first use and kept, so that the name is not resolved again each frame.
    static const ShaderId id("_Cutoff");
    return id;
}
}  // namespace

void ChangeMaterial::Describe(Type<ChangeMaterial>& type) {
    type.Field("baseMaterial", &ChangeMaterial::baseMaterial)
        .Field("dissolveMaterial", &ChangeMaterial::dissolveMaterial);
}

void ChangeMaterial::OnCreated() {
    image = GetComponent<Image>();
}

// Also cancels a running dissolve: with no time left OnFrame returns early, and the waiting
// callback is not called.
void ChangeMaterial::RevertImage() {
    dissolveTime = 0;
    if (dissolveMaterial) dissolveMaterial->SetFloat(Cutoff(), 1);
    if (image) image->SetMaterial(baseMaterial);
}

void ChangeMaterial::DissolveImage(float time, const LuaFunction& cb) {
    if (image) image->SetMaterial(dissolveMaterial);
    // A call during a dissolve starts the clock again and replaces the callback, so the earlier
    // one is not called.
    dissolveTime = totalTime = time;
    callBack = cb;
}

void ChangeMaterial::OnFrame() {
    if (dissolveTime <= 0) return;
    dissolveTime = std::max(0.0f, dissolveTime - Time::DeltaTime());
    // With 0.5 s left of 2 the cutoff is 0.25. The clamp above makes the last value exactly 0.
    if (dissolveMaterial) dissolveMaterial->SetFloat(Cutoff(), dissolveTime / totalTime);
    if (dissolveTime > 0) return;
    // The field is emptied before the call, so a callback may start another dissolve without
    // losing the new callback it sets.
    std::exchange(callBack, LuaFunction()).CallIfSet();
}

void ChangeMaterial::OnDestroyed() {
    baseMaterial = dissolveMaterial = nullptr;
    image = nullptr;
    callBack = LuaFunction();
}

void ResetShaderStartTime::OnEnabled() {
    render_ = GetComponent<Renderer>();
    if (!render_) return;
    material_ = render_->SharedMaterial();
    static const ShaderId startTime("_StartTime");
    if (material_ && material_->HasProperty(startTime)) {
        render_->PropertyBlock().SetFloat(startTime, Time::SinceSceneLoad());
    }
}

// Does nothing until OnEnabled has found the renderer and its material.
void ResetShaderStartTime::SetTexture(const std::string& texName, const Ref<Texture>& tex) {
    if (render_ && material_ && material_->HasProperty(texName))
        render_->PropertyBlock().SetTexture(texName, tex);
}

void ResetShaderStartTime::SetFloat(const std::string& keyName, float value) {
    if (render_ && material_ && material_->HasProperty(keyName))
        render_->PropertyBlock().SetFloat(keyName, value);
}

void RandomMaterial::Describe(Type<RandomMaterial>& type) {
    type.Field("targetRenderer", &RandomMaterial::targetRenderer)
        .Field("materials", &RandomMaterial::materials);
}

void RandomMaterial::OnStarted() {
    // Without materials there is nothing to pick.
    if (!targetRenderer || materials.empty()) return;
    const int index = Random::Range(0, static_cast<int>(materials.size()));
    targetRenderer->SetSharedMaterial(materials[index]);
}

void LookAtCamera::Describe(Type<LookAtCamera>& type) {
    type.Field("lookAtCamera", &LookAtCamera::lookAtCamera)
        .Field("lookOnlyOnAwake", &LookAtCamera::lookOnlyOnAwake);
}

void LookAtCamera::LookCam() {
    if (lookAtCamera) GetTransform().LookAt(lookAtCamera->GetTransform().Position());
}

void LookAtCamera::OnStarted() {
    // Looked up only here; while there is no camera, LookCam does nothing.
    if (!lookAtCamera) lookAtCamera = Camera::Main();
    if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::OnFrame() {
    if (!lookOnlyOnAwake) LookCam();
}

void RealTimeParticle::OnCreated() {
    particle_ = GetComponent<ParticleSystem>();
    timeAtLastFrame_ = Time::RealTimeSinceStartup();
}

void RealTimeParticle::OnFrame() {
    if (!particle_) return;
    const double now = Time::RealTimeSinceStartup();
    deltaTime_ = static_cast<float>(now - timeAtLastFrame_);
    // Moved on in unpaused frames too, so that the first paused frame simulates one frame's time
    // and not all the time since creation.
    timeAtLastFrame_ = now;
    if (std::abs(Time::TimeScale()) < 0.000001f) {
        particle_->Simulate(deltaTime_);
        if (!particle_->IsPlaying()) particle_->Play();
    }
}

void GrabCubeMap::Describe(Type<GrabCubeMap>& type) {
    type.Field("cubmapSize", &GrabCubeMap::cubmapSize)
        .Field("cubmap", &GrabCubeMap::cubmap)
        .Field("mat", &GrabCubeMap::mat);
}

void GrabCubeMap::OnStarted() {
    // A cube map that is already set is drawn into but not owned, so OnDesdroy leaves it alone.
    if (!cubmap) {
        RenderTextureDescriptor descriptor{cubmapSize, cubmapSize, 0};
        descriptor.cube = true;
        cubmap = New<RenderTexture>(descriptor);
        ownsCubemap_ = true;
    }
    const auto holder = New<SceneObject>("CubemapCamera");
    holder->GetTransform().SetPosition(GetTransform().Position());
    const Ref<Camera> camera = holder->AddComponent<Camera>();
    camera->farClipPlane = 50;
    if (!mat) {
        // The search does not stop at a match, so the last matching renderer supplies the
        // material. It is a shared one, so other renderers using it get the cube map too.
        for (const Ref<Renderer>& renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
            const Ref<Material> shared = renderer->SharedMaterial();
            if (shared && shared->GetShader() && shared->GetShader()->Name() == "Custom/ObjectFrozenEffect")
                mat = shared;
        }
        if (mat) mat->SetTexture("_Cube", cubmap);
    }
    camera->RenderToCubemap(*cubmap);
    // The camera serves this one capture and is not left in the scene.
    SceneObject::DestroyImmediate(holder);
}

void GrabCubeMap::OnDesdroy() {
    if (ownsCubemap_ && cubmap) EngineObject::DestroyImmediate(cubmap);
    if (ownsCubemap_) cubmap = nullptr;
    // With the flag cleared, a second call, such as the one from OnDestroyed, does nothing.
    ownsCubemap_ = false;
}

}  // namespace zorb
