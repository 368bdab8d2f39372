#include "render/post/ImageEffect.h"

#include "core/graphics/ShaderFind.h"
#include "engine/base/PerRun.h"
#include "render/post/PostEffectBase.h"

namespace zorb {
namespace {

PerRun<Ref<ImageEffect>> instance;

}  // namespace

void ImageEffect::Describe(Type<ImageEffect>& type) {
    type.Field("Hue", &ImageEffect::Hue).Field("Sat", &ImageEffect::Sat);
}

Ref<ImageEffect> ImageEffect::Instance() {
    return *instance;
}

void ImageEffect::OnCreated() {
    *instance = this;
}

void ImageEffect::CreateImageEffect(const std::string& shaderName) {
    if (m_effectMaterial) EngineObject::Destroy(m_effectMaterial);
    m_effectMaterial = nullptr;
    const Ref<Shader> shader = ShaderFind::Find(shaderName);
    if (shader) m_effectMaterial = New<Material>(*shader);
}

void ImageEffect::EnableEffect(bool bEnable) {
    if (bEnable && m_effectMaterial) {
        SetEnabled(true);
    } else if (Enabled()) {
        SetEnabled(false);
    }
}

void ImageEffect::OnDestroyed() {
    if (m_effectMaterial) EngineObject::Destroy(m_effectMaterial);
    m_effectMaterial = nullptr;
}

void ImageEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (m_effectMaterial) {
        m_effectMaterial->SetFloat("_Hue", Hue);
        m_effectMaterial->SetFloat("_Sat", Sat);
    }
    BlitThrough(source, destination, m_effectMaterial.Get());
}

}  // namespace zorb
