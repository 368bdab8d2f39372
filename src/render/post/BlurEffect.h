#pragma once

#include "render/post/PostEffectBase.h"
#include "render/post/PostSettings.h"

namespace zorb {

/// A blurred half-size copy of the frame that the uber material blends in by "_blurRange" ("BLUR").
class BlurEffect final : public PostEffectBase {
public:
    BlurSettings blurSettings;
    RenderTexturePool* pool = nullptr;  ///< The component's; lent for the frame.

    BlurEffect() : PostEffectBase("Hidden/DepthOfField") {}
    void Configure(const BlurSettings& settings) { blurSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;
};

/// The blurred copy again, blended by each pixel's distance from the focus ("DEPTHOFFILED"). Reads the
/// scene depth, and the camera for its film height.
class DepthOfFieldEffect final : public PostEffectBase {
public:
    static constexpr float k_FilmHeight = 0.024f;  ///< Metres, at 1080 pixels.

    DepthOfFiledSettings depthOfFiledSettings;
    RenderTexturePool* pool = nullptr;

    DepthOfFieldEffect() : PostEffectBase("Hidden/DepthOfField") {}
    void Configure(const DepthOfFiledSettings& settings) { depthOfFiledSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;

    /// The values given to the uber material: focus distance, lens coefficient, 1 / largest circle.
    struct Lens {
        float focusDistance;
        float coefficient;
        float rcpMaxCoC;
    };
    static Lens LensOf(const DepthOfFiledSettings& settings, int pixelHeight, int screenHeight);
};

/// Four separable passes over a half-size copy of the source; the result stays lent until the frame ends.
Ref<RenderTexture> BlurredHalf(RenderTexture& source, Material& material, RenderTexturePool& pool,
                               float step);

}  // namespace zorb
