/*
 * Lets scripts drive the rendering settings and effects of ZorbUtilsRender. Each function reads
 * its arguments from the script stack, hands them to one static function there and returns the
 * number of results it pushed, 0 for the setters. The on/off effects share one template, and the
 * rest convert their own numbers. No state is kept here; the getters ask ZorbUtilsRender each
 * time.
 */
#include "binding/utils/ZorbUtilsWrap.h"
#include "engine/graphics/Material.h"
#include "render/ZorbUtilsRender.h"
#include "script/Convert.h"

namespace zorb::ZorbUtilsWrap {
namespace {

// The target is a template argument, not a parameter, so each effect gets its own instance with
// the call fixed at compile time. It must be a function taking one bool, as the flag is all that
// is passed on.
template <void (*show)(bool)>
int Switch(LuaStack& stack) {
    show(Flag(stack, 1));
    return 0;
}

}  // namespace

// clang-format off
int ShowDepthOfFiledEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowDepthOfFiledEffect>(s); }
int ShowRadialBlurEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowRadialBlurEffect>(s); }
int ShowDistortEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowDistortEffect>(s); }
int ShowBlurEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowBlurEffect>(s); }
int ShowBloomEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowBloomEffect>(s); }
int ShowFXAAEffectEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowFXAAEffectEffect>(s); }
int ShowColorAjustEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowColorAjustEffect>(s); }
int ShowDrunkEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowDrunkEffect>(s); }
int ShowSharpenEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowSharpenEffect>(s); }
int ShowGlobalFogEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowGlobalFogEffect>(s); }
int ShowGrayScreenEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowGrayScreenEffect>(s); }
int ShowBasicAOEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::ShowBasicAOEffect>(s); }
int EnablePostEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::EnablePostEffect>(s); }
int EnableGrabEffect(LuaStack& s) { return Switch<&ZorbUtilsRender::EnableGrabEffect>(s); }
int EnableDepthTexture(LuaStack& s) { return Switch<&ZorbUtilsRender::EnableDepthTexture>(s); }
// The script name differs from the target here: UpdateSkyPlay switches SkyPlay.
int UpdateSkyPlay(LuaStack& s) { return Switch<&ZorbUtilsRender::SkyPlay>(s); }
// clang-format on

int GetEnablePostEffect(LuaStack& stack) {
    return stack.Return(ZorbUtilsRender::GetEnablePostEffect());
}

int SetDownSampleRadio(LuaStack& stack) {
    ZorbUtilsRender::SetDownSampleRadio(Number(stack, 1));
    return 0;
}

int EnableBlobShadow(LuaStack& stack) {
    // Takes a whole number, not a flag, so it can't go through Switch like the effects above.
    ZorbUtilsRender::EnableBlobShadows(Whole(stack, 1));
    return 0;
}

int UpdateTimeLine(LuaStack& stack) {
    ZorbUtilsRender::UpdateTimeLine(Number(stack, 1));
    return 0;
}

int UpdateRain(LuaStack& stack) {
    ZorbUtilsRender::UpdateRain(Number(stack, 1));
    return 0;
}

int StopRain(LuaStack&) {
    ZorbUtilsRender::StopRain();
    return 0;
}

int UpdateSnowTime(LuaStack& stack) {
    // Scripts know this as UpdateSnowTime, while the function behind it is UpdateSnow.
    ZorbUtilsRender::UpdateSnow(Number(stack, 1));
    return 0;
}

int StopSnow(LuaStack&) {
    ZorbUtilsRender::StopSnow();
    return 0;
}

int UpdateCloud(LuaStack& stack) {
    // Cloud and fog pass on the result of CheckNumber directly, where rain and snow go through
    // Number.
    ZorbUtilsRender::UpdateCloud(stack.CheckNumber(1));
    return 0;
}

int UpdateFog(LuaStack& stack) {
    ZorbUtilsRender::UpdateFog(stack.CheckNumber(1));
    return 0;
}

int ShaderHardWareTier(LuaStack& stack) {
    ZorbUtilsRender::ShaderHardWareTier(Whole(stack, 1));
    return 0;
}

int GetShaderHardWareTier(LuaStack& stack) {
    return stack.Return(ZorbUtilsRender::GetShaderHardWareTier());
}

int ShaderGlobalMaximumLOD(LuaStack& stack) {
    ZorbUtilsRender::ShaderGlobalMaximumLOD(Whole(stack, 1));
    return 0;
}

int GetShaderGlobalMaximumLOD(LuaStack& stack) {
    return stack.Return(ZorbUtilsRender::GetShaderGlobalMaximumLOD());
}

int UpdateGrass(LuaStack& stack) {
    // C++ does not fix the order in which the three arguments are evaluated. That does no harm
    // here, since each read names its own stack slot.
    ZorbUtilsRender::UpdateGrass(Number(stack, 1), Number(stack, 2), Number(stack, 3));
    return 0;
}

int SetShaderPassEnabled(LuaStack& stack) {
    // Exactly three arguments are required: a material, the pass name and a boolean. The material
    // is taken by reference, so the change applies to the object the script passed.
    ExpectCount(stack, 3);
    ZorbUtilsRender::SetShaderPassEnabled(stack.Get<Material&>(1), stack.Get<std::string>(2),
                                          stack.CheckBoolean(3));
    return 0;
}

}  // namespace zorb::ZorbUtilsWrap
