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

namespace zorb {

/// Clears a frame of `border` pixels around its camera's picture to a colour and renders inside it.
class RenderBorder final : public Component, public CameraListener {
public:
    int border = 1;  ///< Pixels.
    Color borderColor = Color::clear;
    Ref<Camera> cam;

    static void Describe(Type<RenderBorder>& type);
    void OnBeforeRender() override;
};

/// Turns its camera's own depth texture on while it is enabled.
class EnableDepthTexture final : public Component {
public:
    bool EnableInEditor = true;

    static void Describe(Type<EnableDepthTexture>& type) {
        type.Field("EnableInEditor", &EnableDepthTexture::EnableInEditor);
    }
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace zorb
