#pragma once

#include "render/post/PostEffectBase.h"
#include "render/post/PostSettings.h"

namespace zorb {

// The effects that draw the frame with their own material. The component calls them with no uber material.

/// The whole frame in grey; while it is active it replaces every other effect. Without its shader the frame
/// passes through unchanged.
class GrayScreenEffect final : public PostEffectBase {
public:
    GrayScreenSettings splitSreenSettings;

    GrayScreenEffect() : PostEffectBase("Hidden/GrayScreenEffect") {}
    void Configure(const GrayScreenSettings& settings) { splitSreenSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial = nullptr) override;
};

/// A slow wobble of the picture, as if the player were dizzy.
class DrunkEffect final : public PostEffectBase {
public:
    DrunkSettings drunkSettings;

    DrunkEffect() : PostEffectBase("Hidden/DrunkEffect") {}
    void Configure(const DrunkSettings& settings) { drunkSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial = nullptr) override;
};

/// Smooths jagged edges by their local contrast. Without its shader the frame passes through unchanged.
class FXAAEffect final : public PostEffectBase {
public:
    FXAASettings fXAASettings;

    FXAAEffect() : PostEffectBase("Hidden/FXAA") {}
    void Configure(const FXAASettings& settings) { fXAASettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial = nullptr) override;
};

/// Blurs the frame away from a centre, at a reduced size, and blends the blur over it. Runs last.
class RadialBlurEffect final : public PostEffectBase {
public:
    RadialBlurSettings radialBlurSettings;

    RadialBlurEffect() : PostEffectBase("Hidden/RadialBlurShader") {}
    void Configure(const RadialBlurSettings& settings) { radialBlurSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial = nullptr) override;

    /// The size of its two textures for a frame: shifted right by the low five bits of the count, at least 1.
    static std::pair<int, int> BlurSize(int width, int height, int downSample);
};

}  // namespace zorb
