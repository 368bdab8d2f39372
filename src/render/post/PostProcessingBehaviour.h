#pragma once

#include <memory>

#include "engine/graphics/PostProcessLayer.h"
#include "render/post/BloomEffect.h"
#include "render/post/BlurEffect.h"
#include "render/post/ScreenEffects.h"
#include "render/post/SeparatePassEffects.h"

namespace zorb {

class CommandBufferRefraction;

/// The full-screen effect chain of the main camera. Sixteen effects are switched by their show operations;
/// twelve of them only set values on one shared uber material, whose single copy applies them all, three
/// draw with their own material and the radial blur draws last. A frame with nothing to draw passes the
/// picture through once and disables the component, so an idle camera runs no full-screen pass.
/// Owns its effect objects, the uber material and the pool of textures lent for a frame.
class PostProcessingBehaviour final : public Component, public CameraListener, public ImageFilter {
public:
    struct SettingsGroup {};

    BlurSettings m_BlurSetting;
    DepthOfFiledSettings m_DepthOfFiledSettings;
    BloomSettings m_BloomSettings;
    AdvanceBloomSettings m_advanceBloomSettings;
    RadialBlurSettings m_RadialBlurSettings;
    DistortSettings m_DistortSettings;
    FogSettings m_FogSettings;
    WaterWaveSettings m_WaterWaveSettings;
    GrayScreenSettings m_GrayScreenSettings;
    SharpenSettings m_SharpenSettings;
    ScreenColorAdjustSettings m_ScreenColorAdjustSettings;
    ScreenColorAdjustSettings m_ScreenColorNightAdjustSettings;
    ScreenVignetteSettings m_ScreenVignetteSettings;
    BasicAOSettings m_BasicAOSettings;
    DrunkSettings m_DrunkSettings;
    FXAASettings m_FXAASettings;

    std::unique_ptr<BlurEffect> blurEffect;
    std::unique_ptr<DepthOfFieldEffect> depthOfFiledEffect;
    std::unique_ptr<BloomEffect> bloomEffect;
    std::unique_ptr<AdvanceBloomEffect> advancebloomEffect;
    std::unique_ptr<DistortEffect> distortEffect;
    std::unique_ptr<RadialBlurEffect> radialBlurEffect;
    std::unique_ptr<GlobalFogEffect> globalFogEffect;
    std::unique_ptr<WaterWaveEffect> waterWaveEffect;
    std::unique_ptr<GrayScreenEffect> grayScreenEffect;
    std::unique_ptr<SharpenEffect> sharpenEffect;
    std::unique_ptr<ScreenColorAdjustEffect> screenColorAdjustEffect;
    std::unique_ptr<ScreenColorAdjustEffect> screenColorAdjustNightEffect;
    std::unique_ptr<ScreenVignetteEffect> screenVignetteEffect;
    std::unique_ptr<BasicAOEffect> basicAOEffect;
    std::unique_ptr<DrunkEffect> drunkEffect;
    std::unique_ptr<FXAAEffect> fxaaEffect;

    Ref<Camera> mainCamera;
    Ref<Material> uberMaterial;
    /// When set, the settings step also switches the effects that otherwise only their show operations do.
    bool UpdateByEditor = false;
    Ref<CommandBufferRefraction> cbr;

    static void Describe(Type<PostProcessingBehaviour>& type);

    // The settings properties: a read is a copy; a write stores the record and hands it to the effect object
    // when there is one, and switches nothing.
    BlurSettings blurSetting() const { return m_BlurSetting; }
    void SetBlurSetting(const BlurSettings& value);
    DepthOfFiledSettings depthOfFiledSettings() const { return m_DepthOfFiledSettings; }
    void SetDepthOfFiledSettings(const DepthOfFiledSettings& value);
    BloomSettings bloomSettings() const { return m_BloomSettings; }
    void SetBloomSettings(const BloomSettings& value);
    AdvanceBloomSettings advanceBloomSettings() const { return m_advanceBloomSettings; }
    void SetAdvanceBloomSettings(const AdvanceBloomSettings& value);
    RadialBlurSettings radialBlurSettings() const { return m_RadialBlurSettings; }
    void SetRadialBlurSettings(const RadialBlurSettings& value);
    DistortSettings distortSettings() const { return m_DistortSettings; }
    void SetDistortSettings(const DistortSettings& value);
    FogSettings fogSettings() const { return m_FogSettings; }
    void SetFogSettings(const FogSettings& value);
    WaterWaveSettings waterWaveSettings() const { return m_WaterWaveSettings; }
    void SetWaterWaveSettings(const WaterWaveSettings& value);
    GrayScreenSettings grayScreenSettings() const { return m_GrayScreenSettings; }
    void SetGrayScreenSettings(const GrayScreenSettings& value);
    SharpenSettings sharpenSettings() const { return m_SharpenSettings; }
    void SetSharpenSettings(const SharpenSettings& value);
    ScreenColorAdjustSettings screenColorAdjustSettings() const { return m_ScreenColorAdjustSettings; }
    void SetScreenColorAdjustSettings(const ScreenColorAdjustSettings& value);
    ScreenColorAdjustSettings screenColorAdjustNightSettings() const {
        return m_ScreenColorNightAdjustSettings;
    }
    void SetScreenColorAdjustNightSettings(const ScreenColorAdjustSettings& value);
    ScreenVignetteSettings screenVignetteSettings() const { return m_ScreenVignetteSettings; }
    void SetScreenVignetteSettings(const ScreenVignetteSettings& value);
    BasicAOSettings basicAOSettings() const { return m_BasicAOSettings; }
    void SetBasicAOSettings(const BasicAOSettings& value);
    DrunkSettings drunkSettings() const { return m_DrunkSettings; }
    void SetDrunkSettings(const DrunkSettings& value);
    FXAASettings fxaaSettings() const { return m_FXAASettings; }
    void SetFxaaSettings(const FXAASettings& value);

    // The show operations. Past each one's check: switch the effect object, or make it active with the
    // current record, then enable the component when anything is active.
    void ShowDepthOfFiledEffect(bool value);
    void ShowBlurEffect(bool value);
    void ShowBloomEffect(bool value);
    void ShowAdvanceBloomEffect(bool value);
    void ShowDistortEffect(bool value);
    void ShowRadialBlurEffect(bool value);
    void ShowGlobalFogEffect(bool value);
    void ShowWaterWaveEffect(bool value);
    void ShowGrayScreenEffect(bool value);
    void ShowSharpenEffect(bool value);
    void ShowScreenColorAdjustEffect(bool value);
    void ShowScreenColorAdjustNightEffect(bool value);
    void ShowScreenVignetteEffect(bool value);
    void ShowBasicAOEffect(bool value);
    void ShowDrunkEffect(bool value);
    void ShowFXAAEffectEffect(bool value);

    /// Effect objects that exist and are active.
    int CountEffect() const;
    /// Enables the component when an effect is active; never disables it.
    void CheckOneShow();
    static Ref<Material> GenerateMaterial(std::string_view name) {
        return PostEffectBase::GenerateMaterial(name);
    }

    /// Hands every record to its effect object and switches the effects that follow their records.
    void ApplySettings();

    /// Textures lent this frame; all go back at its end.
    const RenderTexturePool* Pool() const { return pool_.get(); }

    void OnCreated() override;
    void OnEnabled() override { Activate(); }
    void OnDisabled() override { Deactivate(); }
    void OnDestroyed() override;
    void OnBeforeCull() override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    void Activate();
    void Deactivate();
    /// The effect objects, in the order of creation and deactivation.
    std::vector<PostEffectBase*> Effects() const;

    template <class Effect, class Settings>
    void Show(std::unique_ptr<Effect>& effect, const Settings& settings, bool value);

    /// The frame that the effects read: the screen-buffer component's colour buffer when there is one.
    RenderTexture& InputFrame(RenderTexture& source) const;
    void CopyBackWhenScaled(RenderTexture& destination, RenderTexture& input) const;

    std::unique_ptr<RenderTexturePool> pool_;
};

}  // namespace zorb

namespace zorb {

/// Keeps a reference to a camera's post-processing layer so that builds keep that component.
class PostProcessingForBuild final : public Component {
public:
    Ref<PostProcessLayer> ppLayer;

    static void Describe(Type<PostProcessingForBuild>& type) {
        type.Field("ppLayer", &PostProcessingForBuild::ppLayer);
    }
    Ref<PostProcessLayer> Test() const { return ppLayer; }
};

}  // namespace zorb
