#include "render/RenderTypes.h"

#include "render/post/CommandBufferRefraction.h"
#include "render/post/PostProcessingBehaviour.h"

namespace zorb {

void RegisterRenderTypes() {
    RegisterTypes<PostProcessingBehaviour, CommandBufferRefraction>();
}

}  // namespace zorb
