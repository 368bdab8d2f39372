#include "binding/Wrappers.h"
#include "render/light/LightManager.h"
#include "render/post/ImageEffect.h"
#include "render/shadow/SunOcclusion.h"
#include "render/sky/SkyDemo.h"

namespace zorb {

void SkyDemoWrap::Register(State& state) {
    using S = SkyDemo;
    state.Class<S, Component>("SkyDemo")
        .Method<&S::UpdateWeather>("UpdateWeather")
        .Method<&S::UpdateColorAjust>("UpdateColorAjust")
        .Method<&S::UpdateFog>("UpdateFog")
        .Describe({"on"})
        .Method<&S::UpdateCloud>("UpdateCloud")
        .Describe({"on"})
        .Method<&S::UpdateTimeLine>("UpdateTimeLine")
        .Describe({"time"})
        .Method<&S::StopRain>("StopRain")
        .Method<&S::StopSnow>("StopSnow")
        .Method<&S::UpdateSnowTime>("UpdateSnowTime")
        .Describe({"snow"})
        .Method<&S::UpdateRainTime>("UpdateRainTime")
        .Describe({"rain"})
        .Variable<&S::CanUpdate>("CanUpdate")
        .Variable<&S::NeedScreenColorAdjust>("NeedScreenColorAdjust")
        .Variable<&S::sunLight>("sunLight")
        .Variable<&S::sunDirection>("sunDirection")
        .Variable<&S::moonDirection>("moonDirection")
        .Variable<&S::isSnowOn>("isSnowOn")
        .Variable<&S::Times>("Times")
        .Variable<&S::DayPrefab>("DayBlueprint")
        .Variable<&S::NightPrefab>("NightBlueprint")
        .Variable<&S::RainPrefab>("RainBlueprint")
        .Variable<&S::SnowPrefab>("SnowBlueprint")
        .Variable<&S::SunnyPrefab>("SunnyBlueprint")
        .Variable<&S::FogPrefab>("FogBlueprint")
        .Variable<&S::rainTexture>("rainTexture")
        .Variable<&S::thunderSound>("thunderSound")
        .Variable<&S::thunderTime>("thunderTime")
        .Variable<&S::EmissionMaterial>("EmissionMaterial")
        .Variable<&S::waterMaterial>("waterMaterial")
        .Variable<&S::emissionColor>("emissionColor")
        .Variable<&S::waterColor>("waterColor")
        .Variable<&S::CurveAmount>("CurveAmount")
        .Variable<&S::Timeline>("Timeline")
        .Variable<&S::rainIntensity>("rainIntensity")
        .Variable<&S::snowIntensity>("snowIntensity")
        .Variable<&S::CloudOn>("CloudOn")
        .Variable<&S::CloudTexture>("CloudTexture")
        .Variable<&S::CloudParams>("CloudParams")
        .Variable<&S::fogOn>("fogOn")
        .Variable<&S::fogTime>("fogTime")
        .Variable<&S::DayAndNight>("DayAndNight")
        .Variable<&S::Rain>("Rain")
        .Variable<&S::currentTime>("currentTime")
        .Variable<&S::ambient>("ambient")
        .Variable<&S::FogStart>("FogStart")
        .Variable<&S::FogEnd>("FogEnd")
        .Variable<&S::SunColor>("SunColor")
        .Variable<&S::FogColor>("FogColor")
        .Variable<&S::RainIntensity>("RainIntensity")
        .Variable<&S::SnowIntensity>("SnowIntensity")
        .Variable<&S::EmissionColor>("EmissionColor")
        .Variable<&S::WaterColor>("WaterColor");
}

void LightManagerWrap::Register(State& state) {
    using L = LightManager;
    state.Class<L, Component>("LightManager")
        .Method<&L::UpdateLight>("UpdateLight")
        .Field(
            "allLight", []() -> auto& { return L::Shared().allLight; })
        .Field(
            "lightColor", []() -> auto& { return L::Shared().lightColor; })
        .Field(
            "lightPosX", []() -> auto& { return L::Shared().lightPosX; })
        .Field(
            "lightPosY", []() -> auto& { return L::Shared().lightPosY; })
        .Field(
            "lightPosZ", []() -> auto& { return L::Shared().lightPosZ; })
        .Field(
            "lightAttenSq", []() -> auto& { return L::Shared().lightAttenSq; })
        .Variable<&L::Frequency>("Frequency")
        .Variable<&L::needSort>("needSort");
}

void SunOcclusionWrap::Register(State& state) {
    using S = SunOcclusion;
    state.Class<S, Component>("SunOcclusion")
        .Method<&S::CollectRenderers>("CollectRenderers")
        .Describe({"root"})
        .Variable<&S::sun>("sun")
        .Variable<&S::sunColorInShadow>("sunColorInShadow")
        .Variable<&S::occlusionLayers>("occlusionLayers")
        .Variable<&S::characterLayers>("characterLayers")
        .Variable<&S::near>("near")
        .Variable<&S::far>("far")
        .Variable<&S::rayCount>("rayCount")
        .Variable<&S::receiverLength>("receiverLength")
        .Variable<&S::occlusionDistanceFade>("occlusionDistanceFade")
        .Variable<&S::debug>("debug")
        .Variable<&S::affected>("affected");
}

void ImageEffectWrap::Register(State& state) {
    using I = ImageEffect;
    state.Class<I, Component>("ImageEffect")
        .Method<&I::CreateImageEffect>("CreateImageEffect")
        .Describe({"shaderName"})
        .Method<&I::EnableEffect>("EnableEffect")
        .Describe({"bEnable"})
        .Variable<&I::Hue>("Hue")
        .Variable<&I::Sat>("Sat")
        .Variable<&I::Instance>("Instance")
        .Variable<&I::effectMaterial>("effectMaterial");
}

}  // namespace zorb
