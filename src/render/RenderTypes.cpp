#include "render/RenderTypes.h"

#include "render/light/LightManager.h"
#include "render/post/CommandBufferRefraction.h"
#include "render/post/PostProcessingBehaviour.h"
#include "render/shadow/BlobShadows.h"
#include "render/sky/SkyDemo.h"
#include "render/sky/SkyManager.h"

namespace zorb {

void RegisterRenderTypes() {
    RegisterTypes<PostProcessingBehaviour, CommandBufferRefraction, SkyManager, SkyDemo, BlobShadows, LightManager,
                  CustomPointLight, SinglePointLight>();
}

}  // namespace zorb
