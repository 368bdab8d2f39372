#include "world/effects/ChangeMaterial.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/visuals/Image.h"

namespace zorb {

namespace {
const ShaderId& Cutoff() {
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

void ChangeMaterial::RevertImage() {
    dissolveTime = 0;
    if (dissolveMaterial) dissolveMaterial->SetFloat(Cutoff(), 1);
    if (image) image->SetMaterial(baseMaterial);
}

void ChangeMaterial::DissolveImage(float time, const LuaFunction& cb) {
    if (image) image->SetMaterial(dissolveMaterial);
    dissolveTime = totalTime = time;
    callBack = cb;
}

void ChangeMaterial::OnFrame() {
    if (dissolveTime <= 0) return;
    dissolveTime = std::max(0.0f, dissolveTime - Time::DeltaTime());
    if (dissolveMaterial) dissolveMaterial->SetFloat(Cutoff(), dissolveTime / totalTime);
    if (dissolveTime > 0) return;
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
        for (const Ref<Renderer>& renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
            const Ref<Material> shared = renderer->SharedMaterial();
            if (shared && shared->GetShader() && shared->GetShader()->Name() == "Custom/ObjectFrozenEffect")
                mat = shared;
        }
        if (mat) mat->SetTexture("_Cube", cubmap);
    }
    camera->RenderToCubemap(*cubmap);
    SceneObject::DestroyImmediate(holder);
}

void GrabCubeMap::OnDesdroy() {
    if (ownsCubemap_ && cubmap) EngineObject::DestroyImmediate(cubmap);
    if (ownsCubemap_) cubmap = nullptr;
    ownsCubemap_ = false;
}

void ShinyShadingLookupTexture::Describe(Type<ShinyShadingLookupTexture>& type) {
    using S = ShinyShadingLookupTexture;
    type.Field("reflectivityAt0", &S::reflectivityAt0)
        .Field("reflectivityAt90", &S::reflectivityAt90)
        .Field("reflectivityFalloff", &S::reflectivityFalloff)
        .Field("specularIntensity", &S::specularIntensity)
        .Field("specularShininess", &S::specularShininess)
        .Field("specularIntensity2", &S::specularIntensity2)
        .Field("specularShininess2", &S::specularShininess2)
        .Field("lookupTextureWidth", &S::lookupTextureWidth)
        .Field("lookupTextureHeight", &S::lookupTextureHeight)
        .Field("lookupTexture", &S::lookupTexture);
}

namespace {
/// A Beckmann distribution, with 4 in place of pi.
float Beckmann(float c, float m) {
    const float c2 = c * c, m2 = m * m;
    return std::exp((c2 - 1) / (m2 * c2 + 0.00001f)) / (4 * m2 * c2 * c2 + 0.00001f);
}
}  // namespace

Color ShinyShadingLookupTexture::ColorRGB(int r, int g, int b) {
    return Color(static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 0);
}

Color ShinyShadingLookupTexture::PixelColor(float u, float s) const {
    const float shininess = Clamp(specularShininess, 0.01f, 1.0f);
    const float shininess2 = Clamp(specularShininess2, 0.01f, 1.0f);
    const float f = Clamp01(std::pow(std::abs(1 - u), reflectivityFalloff));
    const float r = reflectivityAt0 * (1 - f) + reflectivityAt90 * f;
    const float n1 = Clamp(2 * Beckmann(1, shininess), 0.25f, 2.0f);
    const float n2 = Clamp(2 * Beckmann(1, shininess2), 0.25f, 2.0f);
    return Color(1 - r, r * Beckmann(s, shininess) / n1, r * Beckmann(s, shininess2) / n2, r);
}

void ShinyShadingLookupTexture::Bake(int width, int height) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    specularIntensity = std::max(specularIntensity, 0.0f);
    specularIntensity2 = std::max(specularIntensity2, 0.0f);
    specularShininess = Clamp(specularShininess, 0.01f, 1.0f);
    specularShininess2 = Clamp(specularShininess2, 0.01f, 1.0f);
    Ref<Texture2D> texture = lookupTexture;
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture = New<Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture->SetPixel(
                x, y, PixelColor(static_cast<float>(x) / (width - 1), static_cast<float>(y) / (height - 1)));
        }
    }
    texture->Apply();
    texture->wrapMode = TextureWrapMode::Clamp;
    if (lookupTexture && lookupTexture != texture) EngineObject::DestroyImmediate(lookupTexture);
    lookupTexture = texture;
}

void ShinyShadingLookupTexture::SetParameters(Material& material) const {
    material.SetVector("_ShinyReflectivityMod",
                       {Clamp(Beckmann(1, specularShininess), 0.25f, 2.0f) * specularIntensity * 2,
                        Clamp(Beckmann(1, specularShininess2), 0.25f, 2.0f) * specularIntensity2 * 2, 0, 0});
}

}  // namespace zorb
