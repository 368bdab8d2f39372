#include "render/RenderTypes.h"

#include "render/flare/HaloFlare.h"
#include "render/light/LightManager.h"
#include "render/post/CommandBufferRefraction.h"
#include "render/post/ImageEffect.h"
#include "render/post/PostProcessingBehaviour.h"
#include "render/shadow/BlobShadows.h"
#include "render/shadow/SunOcclusion.h"
#include "render/shadow/UniqueShadow.h"
#include "render/sky/SkyDemo.h"
#include "render/sky/SkyManager.h"
#include "render/sky/SkyPlay.h"
#include "render/sky/WeatherComponents.h"
#include "render/water/SceneAtmosphere.h"
#include "render/water/Water.h"
#include "render/water/WaterGenerateTool.h"

namespace zorb {

void RegisterRenderTypes() {
    RegisterTypes<PostProcessingBehaviour, CommandBufferRefraction, ImageEffect, SunOcclusion, UniqueShadow,
                  SkyManager, SkyDemo, SkyPlay, SkyCloud, CloudBox, RainController, FogSetting, BlobShadows,
                  LightManager, CustomPointLight, SinglePointLight, Water, CausticModule, DynamicGrass,
                  Lightbeam, RainBox, WaterGenerateTool>();
}

}  // namespace zorb
