/*
 * Supplies what the full-screen effects share: borrowed textures, a lazily made material and a
 * copy that works with or without one. The pool notes each texture it lends, so that whatever an
 * effect has not given back can be returned together. Switching an effect through SetActive runs
 * its hooks, and the base hook for going inactive frees the material, which _Material() makes
 * again on demand.
 */
#include "render/post/PostEffectBase.h"

#include <algorithm>

#include "core/graphics/ShaderFind.h"
#include "engine/scene/Application.h"

namespace zorb {

Ref<RenderTexture> RenderTexturePool::Get(const RenderTextureDescriptor& descriptor) {
    Ref<RenderTexture> texture = RenderTexture::GetTemporary(descriptor);
    texture->SetName("FactoryTempTexture");
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrapMode::Clamp;
    lent_.push_back(texture);
    return texture;
}

Ref<RenderTexture> RenderTexturePool::Get(const RenderTexture& like) {
    Ref<RenderTexture> texture = Get(like.Descriptor());
    // These replace the bilinear and clamp settings that the other overload has just applied.
    texture->filterMode = like.filterMode;
    texture->wrapMode = like.wrapMode;
    return texture;
}

void RenderTexturePool::Release(const Ref<RenderTexture>& texture) {
    const auto found = std::find(lent_.begin(), lent_.end(), texture);
    // Releasing the same texture twice stops here the second time, so the engine's pool does not
    // get it back twice.
    if (found == lent_.end()) return;
    RenderTexture::ReleaseTemporary(texture);
    lent_.erase(found);
}

void RenderTexturePool::ReleaseAll() {
    for (const Ref<RenderTexture>& texture : lent_) RenderTexture::ReleaseTemporary(texture);
    lent_.clear();
}

RenderTextureDescriptor HalfSize(const RenderTexture& texture) {
    RenderTextureDescriptor descriptor = texture.Descriptor();
    // A 5 x 1 texture gives 2 x 1: 5 / 2 drops the remainder, and 1 / 2 = 0 is raised to one.
    descriptor.width = std::max(1, descriptor.width / 2);
    descriptor.height = std::max(1, descriptor.height / 2);
    descriptor.depthBits = 0;
    descriptor.cube = false;
    return descriptor;
}

RenderTextureFormat DefaultHdrFormat() {
    const Platform platform = Application::GetPlatform();
    const bool phone = platform == Platform::Android || platform == Platform::IOS;
    return phone ? RenderTextureFormat::RGBA32 : RenderTextureFormat::RGBAHalf;
}

PostEffectBase::~PostEffectBase() {
    // A virtual call from here would not reach a derived Deactivated(), so the material is freed
    // directly.
    if (_material) EngineObject::DestroyImmediate(_material);
}

void PostEffectBase::Render(RenderTexture&, RenderTexture&, Material*) {}

void PostEffectBase::Deactivated() {
    if (!_material) return;
    EngineObject::DestroyImmediate(_material);
    _material = nullptr;
}

void PostEffectBase::SetActive(bool active) {
    // Repeating the current state returns early, so the hooks run on real changes only.
    if (active == _active) return;
    // The flag changes before the hook runs, so a hook that reads Active() sees the new state.
    _active = active;
    if (active) {
        Activated();
    } else {
        Deactivated();
    }
}

Material* PostEffectBase::_Material() {
    if (!_material) _material = GenerateMaterial(shaderName);
    return _material.Get();
}

Ref<Material> PostEffectBase::GenerateMaterial(std::string_view name) {
    if (name.empty()) return nullptr;
    const Ref<Shader> shader = ShaderFind::Find(name);
    if (!shader || !shader->IsSupported()) return nullptr;
    Ref<Material> material = New<Material>(*shader);
    material->SetName(std::string(name));
    return material;
}

void BlitThrough(RenderTexture& source, RenderTexture& destination, Material* material, int pass) {
    const Ref<RenderTexture> target(&destination);
    if (material) {
        Graphics::Blit(Ref<Texture>(&source), target, *material, pass);
    } else {
        Graphics::Blit(source, target);
    }
}

}  // namespace zorb
