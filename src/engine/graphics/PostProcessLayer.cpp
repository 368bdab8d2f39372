/*
 * Smooths the edges of a camera's picture with a shader, or copies the picture when smoothing is
 * off or the shader is not found. The material is made on first need, takes the current settings
 * at each pass and is destroyed with the component.
 */
#include "engine/graphics/PostProcessLayer.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"

namespace zorb {

void PostProcessLayer::Describe(Type<PostProcessLayer>& type) {
    using P = PostProcessLayer;
    type.Field("antialiasingMode", &P::antialiasingMode)
        .Field("contrastThreshold", &P::contrastThreshold)
        .Field("relativeThreshold", &P::relativeThreshold)
        .Field("subpixelBlending", &P::subpixelBlending);
}

void PostProcessLayer::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    const Ref<RenderTexture> target(&destination);
    if (antialiasingMode == PostProcessAntialiasing::FastApproximate && !material_) {
        if (const Ref<Shader> shader = Shader::Find("Hidden/FXAA")) material_ = New<Material>(*shader);
    }
    // Without a material the picture is still copied, so the destination is filled either way, and
    // the search for the shader is repeated at the next picture.
    if (antialiasingMode == PostProcessAntialiasing::None || !material_) {
        Graphics::Blit(source, target);
        return;
    }
    material_->SetFloat("_ContrastThreshold", contrastThreshold);
    material_->SetFloat("_RelativeThreshold", relativeThreshold);
    material_->SetFloat("_SubpixelBlending", subpixelBlending);
    Graphics::Blit(Ref<Texture>(&source), target, *material_);
}

void PostProcessLayer::OnDestroyed() {
    if (material_) EngineObject::DestroyImmediate(material_);
    material_ = nullptr;
}

}  // namespace zorb
