/*
 * Draws a camera's picture through a material that carries the hue and saturation values, and
 * holds two small helpers for a border and a depth texture. The material is made at start, fed
 * anew on each rendered image and destroyed with the component. Without a material the image is
 * still passed on, as a plain copy.
 */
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
    // The old material goes before the lookup, so a missing shader leaves none and OnRenderImage
    // falls back to copying.
    if (m_effectMaterial) EngineObject::Destroy(m_effectMaterial);
    m_effectMaterial = nullptr;
    const Ref<Shader> shader = ShaderFind::Find(shaderName);
    if (shader) m_effectMaterial = New<Material>(*shader);
}

void ImageEffect::EnableEffect(bool bEnable) {
    // A request to enable without a material lands in the other branch and disables a running
    // component.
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

namespace zorb {

void RenderBorder::Describe(Type<RenderBorder>& type) {
    type.Field("border", &RenderBorder::border)
        .Field("borderColor", &RenderBorder::borderColor)
        .Field("cam", &RenderBorder::cam);
}

void RenderBorder::OnBeforeRender() {
    // An assigned cam wins over the camera on the same object.
    const Ref<Camera> camera = cam ? cam : GetComponent<Camera>();
    const Vector2 size =
        camera && camera->targetTexture ? camera->targetTexture->Size() : Graphics::ActiveTexture().Size();
    // The clear runs under the full viewport; the inset one set after it stays in force for the
    // rendering.
    Graphics::SetViewport({0, 0, size.x, size.y});
    Graphics::Clear(false, true, borderColor);
    const float b = static_cast<float>(std::max(border, 0));
    // A 100 x 50 target with a border of 2 leaves 96 x 46 at (2, 2); a border of 30 leaves 40 x 0,
    // since 50 - 60 is raised to zero.
    Graphics::SetViewport({b, b, std::max(size.x - 2 * b, 0.0f), std::max(size.y - 2 * b, 0.0f)});
}

void EnableDepthTexture::OnEnabled() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->depthTextureMode = DepthTextureMode::Depth;
}

void EnableDepthTexture::OnDisabled() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->depthTextureMode = DepthTextureMode::None;
}

}  // namespace zorb
