/*
 * Passes the component and record types of the rendering code to RegisterTypes in a single call.
 * The includes above the function bring in the headers that declare these types, so the list and
 * the includes have to change together.
 */
#include "render/RenderTypes.h"

#include "render/flare/HaloFlare.h"
#include "render/light/LightManager.h"
#include "render/light/LightProbeUtility.h"
#include "render/post/CommandBufferRefraction.h"
#include "render/post/ImageEffect.h"
#include "render/post/PostProcessingBehaviour.h"
#include "render/shadow/BlobShadows.h"
#include "render/shadow/ShadowMap.h"
#include "render/shadow/SunOcclusion.h"
#include "render/shadow/UniqueShadow.h"
#include "render/sky/FogWar.h"
#include "render/sky/SkyDemo.h"
#include "render/sky/SkyManager.h"
#include "render/sky/SkyPlay.h"
#include "render/sky/SkySimple.h"
#include "render/sky/WeatherComponents.h"
#include "render/water/SceneAtmosphere.h"
#include "render/water/Water.h"
#include "render/water/WaterGenerateTool.h"

namespace zorb {

void RegisterRenderTypes() {
    // The types are template arguments, so a misspelt or undeclared name fails when compiling and
    // not at run time. A new type needs its own entry here, as including its header does not
    // register it through this call.
    RegisterTypes<PostProcessingBehaviour, CommandBufferRefraction, ImageEffect, PostProcessingForBuild,
                  ShadowMap, PointLightLookAt, RenderBorder, EnableDepthTexture, SunOcclusion, UniqueShadow,
                  SkyManager, SkySimple, SkyDemo, SkyPlay, SkyCloud, CloudBox, RainController, FogSetting,
                  FogWar, BlobShadows, LightManager, CustomPointLight, SinglePointLight, LightProbeUtility,
                  ProbeController, PrefabLightmapData, BRDFLookupTexture, Water, CausticModule, DynamicGrass,
                  Lightbeam, LightbeamSettings, RainBox, WaterGenerateTool, HaloFlare, HaloFlareLight,
                  HaloFlareImportantOccluder>();
}

}  // namespace zorb
