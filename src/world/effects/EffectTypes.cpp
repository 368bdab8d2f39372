/*
 * Registers the effect component classes with the type system in one call.
 */
#include "world/effects/EffectTypes.h"

#include "world/effects/ChangeMaterial.h"
#include "world/effects/EffecShaderFloatCurve.h"
#include "world/effects/EffectDelay.h"
#include "world/effects/EffectMoveThis.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/EffectRendererAnimation.h"
#include "world/effects/EffectTrailAdapt.h"
#include "world/effects/EffectTransformAnimation.h"
#include "world/effects/GhostTrail.h"
#include "world/effects/ModelEffect.h"
#include "world/effects/ShatterTool.h"

namespace zorb {

// A new effect component needs its header included above and its class in one of these lists, as
// the types are template arguments. One header can supply several: ShatterTool.h also declares
// DestoryInTime. Plain structs such as ModelEffectNode have a Describe of their own but are not
// listed here.
void RegisterEffectTypes() {
    RegisterTypes<EffectBaseComponent, EffectDelay, EffectMoveThis, EffectRotateThis, EffectOffset,
                  EffectKeepRotate, EffectLookCamera, EffectRendererAnimation, EffectTransformAnimation>();
    RegisterTypes<EffectBuffStack, EffectTrailAdapt, EffectTrailClear, EffecShaderFloatCurve,
                  EffectQuarnTrail, GhostTrail, ShatterTool, DestoryInTime>();
    RegisterTypes<ChangeMaterial, ResetShaderStartTime, GrabCubeMap, ShinyShadingLookupTexture,
                  RealTimeParticle, RandomMaterial, LookAtCamera, ModelEffect>();
}

}  // namespace zorb
