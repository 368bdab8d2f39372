#include "binding/Wrappers.h"
#include "render/post/CommandBufferRefraction.h"
#include "render/post/PostProcessingAgent.h"

namespace zorb {

void PostProcessingAgentWrap::Register(State& state) {
    namespace A = PostProcessingAgent;
    state.Library("PostProcessingAgent")
        .Method<&A::SetCameraName>("SetCameraName", {std::string("Main Camera"), false})
        .Method<&A::SetBlurEffect>("SetBlurEffect")
        .Method<&A::ShowBlurEffect>("ShowBlurEffect")
        .Method<&A::SetDepthOfFiledEffect>("SetDepthOfFiledEffect")
        .Method<&A::ShowDepthOfFiledEffect>("ShowDepthOfFiledEffect")
        .Method<&A::ShowScreenColorAdjustEffect>("ShowScreenColorAdjustEffect")
        .Method<&A::ShowScreenColorAdjustNightEffect>("ShowScreenColorAdjustNightEffect")
        .Method<&A::SetBloomEffect>("SetBloomEffect", {0.5f})
        .Describe({"enabled", "intensity", "iterations", "threshold", "softThreshold"})
        .Method<&A::ShowBloomEffect>("ShowBloomEffect")
        .Method<&A::SetDistortEffect>("SetDistortEffect")
        .Describe({"enabled", "scrollSpeedX", "scrollSpeedY", "strengthX", "strengthY", "distortDownSample"})
        .Method<&A::ShowDistortEffect>("ShowDistortEffect")
        .Method<&A::SetRadialBlurEffect>("SetRadialBlurEffect")
        .Describe({"enabled", "radialBlurFactor", "radialLerpFactor", "radialDownSample", "radialBlurCenter"})
        .Method<&A::ShowRadialBlurEffect>("ShowRadialBlurEffect")
        .Method<&A::SetGlobalFogEffect>("SetGlobalFogEffect")
        .Describe({"enabled", "fogMode", "fogStartDistance", "fogGlobalDensity", "fogSpeed", "fogHeight",
                   "fogGlobalFogColor"},
                  "Accepted and ignored: the fog is set through the component's record.")
        .Method<&A::ShowGlobalFogEffect>("ShowGlobalFogEffect")
        .Method<&A::SetWaterWaveEffect>("SetWaterWaveEffect")
        .Describe(
            {"enabled", "distanceFactor", "timeFactor", "totalFactor", "waveWidth", "waveSpeed", "startPos"})
        .Method<&A::ShowWaterWaveEffect>("ShowWaterWaveEffect")
        .Method<&A::ShowGrayScreenEffect>("ShowGrayScreenEffect")
        .Method<&A::SetSharpenEffect>("SetSharpenEffect")
        .Method<&A::ShowSharpenEffect>("ShowSharpenEffect")
        .Method<&A::Dispose>("Dispose")
        .Variable<&A::postProcessingBehaviour>("postProcessingBehaviour");
}

void PostProcessingBehaviourWrap::Register(State& state) {
    using P = PostProcessingBehaviour;
    state.Class<P, Component>("PostProcessingBehaviour")
        .Method<&P::ShowDepthOfFiledEffect>("ShowDepthOfFiledEffect")
        .Method<&P::ShowBlurEffect>("ShowBlurEffect")
        .Method<&P::ShowBloomEffect>("ShowBloomEffect")
        .Method<&P::ShowAdvanceBloomEffect>("ShowAdvanceBloomEffect")
        .Method<&P::ShowDistortEffect>("ShowDistortEffect")
        .Method<&P::ShowRadialBlurEffect>("ShowRadialBlurEffect")
        .Method<&P::ShowGlobalFogEffect>("ShowGlobalFogEffect")
        .Method<&P::ShowWaterWaveEffect>("ShowWaterWaveEffect")
        .Method<&P::ShowGrayScreenEffect>("ShowGrayScreenEffect")
        .Method<&P::ShowSharpenEffect>("ShowSharpenEffect")
        .Method<&P::ShowScreenColorAdjustEffect>("ShowScreenColorAdjustEffect")
        .Method<&P::ShowScreenColorAdjustNightEffect>("ShowScreenColorAdjustNightEffect")
        .Method<&P::ShowScreenVignetteEffect>("ShowScreenVignetteEffect")
        .Method<&P::ShowBasicAOEffect>("ShowBasicAOEffect")
        .Method<&P::ShowDrunkEffect>("ShowDrunkEffect")
        .Method<&P::ShowFXAAEffectEffect>("ShowFXAAEffectEffect")
        .Variable<&P::m_BlurSetting>("m_BlurSetting")
        .Variable<&P::m_DepthOfFiledSettings>("m_DepthOfFiledSettings")
        .Variable<&P::m_BloomSettings>("m_BloomSettings")
        .Variable<&P::m_advanceBloomSettings>("m_advanceBloomSettings")
        .Variable<&P::m_RadialBlurSettings>("m_RadialBlurSettings")
        .Variable<&P::m_DistortSettings>("m_DistortSettings")
        .Variable<&P::m_FogSettings>("m_FogSettings")
        .Variable<&P::m_WaterWaveSettings>("m_WaterWaveSettings")
        .Variable<&P::m_GrayScreenSettings>("m_GrayScreenSettings")
        .Variable<&P::m_SharpenSettings>("m_SharpenSettings")
        .Variable<&P::m_ScreenColorAdjustSettings>("m_ScreenColorAdjustSettings")
        .Variable<&P::m_ScreenColorNightAdjustSettings>("m_ScreenColorNightAdjustSettings")
        .Variable<&P::m_ScreenVignetteSettings>("m_ScreenVignetteSettings")
        .Variable<&P::m_BasicAOSettings>("m_BasicAOSettings")
        .Variable<&P::m_DrunkSettings>("m_DrunkSettings")
        .Variable<&P::m_FXAASettings>("m_FXAASettings")
        .Variable<&P::UpdateByEditor>("UpdateByEditor")
        .Variable<&P::blurSetting, &P::SetBlurSetting>("blurSetting")
        .Variable<&P::depthOfFiledSettings, &P::SetDepthOfFiledSettings>("depthOfFiledSettings")
        .Variable<&P::bloomSettings, &P::SetBloomSettings>("bloomSettings")
        .Variable<&P::advanceBloomSettings, &P::SetAdvanceBloomSettings>("advanceBloomSettings")
        .Variable<&P::radialBlurSettings, &P::SetRadialBlurSettings>("radialBlurSettings")
        .Variable<&P::distortSettings, &P::SetDistortSettings>("distortSettings")
        .Variable<&P::fogSettings, &P::SetFogSettings>("fogSettings")
        .Variable<&P::waterWaveSettings, &P::SetWaterWaveSettings>("waterWaveSettings")
        .Variable<&P::grayScreenSettings, &P::SetGrayScreenSettings>("grayScreenSettings")
        .Variable<&P::sharpenSettings, &P::SetSharpenSettings>("sharpenSettings")
        .Variable<&P::screenColorAdjustSettings, &P::SetScreenColorAdjustSettings>(
            "screenColorAdjustSettings")
        .Variable<&P::screenColorAdjustNightSettings, &P::SetScreenColorAdjustNightSettings>(
            "screenColorAdjustNightSettings")
        .Variable<&P::screenVignetteSettings, &P::SetScreenVignetteSettings>("screenVignetteSettings")
        .Variable<&P::basicAOSettings, &P::SetBasicAOSettings>("basicAOSettings")
        .Variable<&P::drunkSettings, &P::SetDrunkSettings>("drunkSettings")
        .Variable<&P::fxaaSettings, &P::SetFxaaSettings>("fxaaSettings");
}

void CommandBufferRefractionWrap::Register(State& state) {
    using C = CommandBufferRefraction;
    state.Class<C, Component>("CommandBufferRefraction")
        .Method<&C::UpdateWaterDepth>("UpdateWaterDepth")
        .Method<&C::Activate>("OnEnabled")
        .Method<&C::Deactivate>("OnDisabled")
        .Method<&C::GetGrabBuffer>("GetGrabBuffer")
        .Method<&C::DisposeGrabBuffer>("DisposeGrabBuffer")
        .Method<&C::EnableDepthTex>("EnableDepthTex")
        .Method<&C::DisableDepthTex>("DisableDepthTex")
        .Method<&C::SetDownSampleRadio>("SetDownSampleRadio")
        .Method<&C::GetCommandBuffer>("GetCommandBuffer")
        .Method<&C::DisposeCommandBuffer>("DisposeCommandBuffer")
        .Method<&C::GetCaptureTex>("GetCaptureTex")
        .Variable<&C::CameraDepthON>("CameraDepthON")
        .Variable<&C::WaterGrabON>("WaterGrabON")
        .Variable<&C::DownSampleON>("DownSampleON")
        .Variable<&C::cameraDepth>("cameraDepth")
        .Variable<&C::ScreenSize>("ScreenSize")
        .Variable<&C::useCameraDepthMode>("useCameraDepthMode")
        .Variable<&C::colorRT>("colorRT")
        .Variable<&C::depthRT>("depthRT")
        .Variable<&C::depthTex>("depthTex")
        .Variable<&C::dowmSampleRadio>("dowmSampleRadio");
}

}  // namespace zorb
