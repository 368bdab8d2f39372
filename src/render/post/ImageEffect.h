#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"

namespace zorb {

/// A stand-alone full-screen change of hue and saturation on its camera, with its own material. The
/// component made last is `Instance`.
class ImageEffect final : public Component, public ImageFilter {
public:
    float Hue = 0;  ///< Sent as "_Hue".
    float Sat = 1;  ///< Sent as "_Sat".

    static void Describe(Type<ImageEffect>& type);

    static Ref<ImageEffect> Instance();
    const Ref<Material>& effectMaterial() const { return m_effectMaterial; }

    /// Replaces the material with one on that shader; none when the shader is missing.
    void CreateImageEffect(const std::string& shaderName);
    /// Enables the component only when asked and a material exists; otherwise disables it.
    void EnableEffect(bool bEnable);

    void OnCreated() override;
    void OnStarted() override { CreateImageEffect("Hidden/ChangeColorEffect"); }
    void OnDestroyed() override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    Ref<Material> m_effectMaterial;
};

}  // namespace zorb
