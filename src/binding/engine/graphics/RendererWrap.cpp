#include "binding/Wrappers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace zorb {

void RendererWrap::Register(State& state) {
    state.Class<Renderer, Component>("Renderer")
        .Variable<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Variable<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Variable<&Renderer::GetMaterial, &Renderer::SetMaterial>("material")
        .Variable<&Renderer::GetMaterials, &Renderer::SetMaterials>("materials")
        .Variable<&Renderer::sortingOrder>("sortingOrder")
        .Variable<&Renderer::sortingLayer>("sortingLayerID")
        .Variable(
            "sortingLayerName", [](const Renderer& self) { return std::string(self.SortingLayerName()); },
            [](Renderer& self, const std::string& name) { self.SetSortingLayerName(name); })
        .Variable<&Renderer::lightmapIndex>("lightmapIndex")
        .Variable<&Renderer::lightmapScaleOffset>("lightmapScaleOffset")
        .Variable<&Renderer::useLightProbes>("useLightProbes")
        .Variable<&Renderer::useReflectionProbes>("useReflectionProbes")
        .Variable<&Renderer::IsVisible>("isVisible")
        .Variable<&Renderer::GetBounds>("bounds")
        .Method("SetPropertyBlock", [](Renderer& self, const Ref<Material>& values) {
            self.PropertyBlock().Clear();
            if (values) static_cast<ShaderValues&>(self.PropertyBlock()) = *values;
        });
}

void MeshRendererWrap::Register(State& state) {
    state.Class<MeshRenderer, Renderer>("MeshRenderer")
        .Variable<&MeshRenderer::IsPartOfStaticBatch>("isPartOfStaticBatch");
    state.Class<MeshFilter, Component>("MeshFilter")
        .Variable<&MeshFilter::sharedMesh>("sharedMesh")
        .Variable<&MeshFilter::GetMesh, &MeshFilter::SetMesh>("mesh");
}

void SkinnedMeshRendererWrap::Register(State& state) {
    state.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Variable<&SkinnedMeshRenderer::sharedMesh>("sharedMesh")
        .Variable<&SkinnedMeshRenderer::bones>("bones")
        .Variable<&SkinnedMeshRenderer::rootBone>("rootBone")
        .Method<&SkinnedMeshRenderer::GetBlendShapeWeight>("GetBlendShapeWeight")
        .Method<&SkinnedMeshRenderer::SetBlendShapeWeight>("SetBlendShapeWeight")
        .Method<&SkinnedMeshRenderer::BakeMesh>("BakeMesh");
}

}  // namespace zorb
