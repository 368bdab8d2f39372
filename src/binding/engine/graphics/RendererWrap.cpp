/*
 * Publishes the renderer family to scripts: meshes, skinned meshes, particles, lines and trails.
 * Renderer carries the shared entries for materials, sorting, lightmaps and bounds, and the
 * specific renderers name it as their base, so these entries are written once. MeshFilter is the
 * exception, a plain Component that supplies a mesh. Lambdas cover the places where script
 * arguments are dropped, copied or spread over several fields.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"

namespace zorb {

// The shared and the plain material entries run through different accessors, so they are not
// interchangeable. sortingLayerID is a direct field, while sortingLayerName goes through a getter
// and setter that work with the layer's name.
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
        .Method("SetPropertyBlock",
                [](Renderer& self, const Ref<Material>& values) {
                    // Clearing comes first so that a null argument still has an effect: it leaves
                    // the renderer with an empty property block.
                    self.PropertyBlock().Clear();
                    // The cast selects the ShaderValues part of the block, so only the values of
                    // the material are assigned, not its shader or other state. They replace the
                    // old block as a whole and are not merged with it.
                    if (values) static_cast<ShaderValues&>(self.PropertyBlock()) = *values;
                })
        .Describe({"values"});
}

// Adds one read-only entry; materials, sorting and bounds come from Renderer.
void MeshRendererWrap::Register(State& state) {
    state.Class<MeshRenderer, Renderer>("MeshRenderer")
        .Variable<&MeshRenderer::IsPartOfStaticBatch>("isPartOfStaticBatch");
}

// sharedMesh is a bare field, whereas mesh goes through GetMesh and SetMesh, so the two can behave
// differently on reading and writing.
void MeshFilterWrap::Register(State& state) {
    state.Class<MeshFilter, Component>("MeshFilter")
        .Variable<&MeshFilter::sharedMesh>("sharedMesh")
        .Variable<&MeshFilter::GetMesh, &MeshFilter::SetMesh>("mesh");
}

// Blend shape weights are addressed by index, and BakeMesh takes the mesh to work with as an
// argument instead of returning one.
void SkinnedMeshRendererWrap::Register(State& state) {
    state.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Variable<&SkinnedMeshRenderer::sharedMesh>("sharedMesh")
        .Variable<&SkinnedMeshRenderer::bones>("bones")
        .Variable<&SkinnedMeshRenderer::rootBone>("rootBone")
        .Method<&SkinnedMeshRenderer::GetBlendShapeWeight>("GetBlendShapeWeight")
        .Describe({"index"})
        .Method<&SkinnedMeshRenderer::SetBlendShapeWeight>("SetBlendShapeWeight")
        .Describe({"index", "weight"})
        .Method<&SkinnedMeshRenderer::BakeMesh>("BakeMesh")
        .Describe({"mesh"});
}

// The system is registered as a Renderer itself, so scripts find sorting and materials on the same
// object as Play and Emit.
void ParticleSystemWrap::Register(State& state) {
    // The children flag of Play and Stop is accepted and ignored, so these calls act on this
    // system alone. Mind the argument count of Stop: with one argument the flag means clear, so
    // Stop(true) clears, while in Stop(true, false) the first flag is children and nothing is
    // cleared. Stop() uses the default false. Some names differ from their fields: emissionRate is
    // rateOverTime and playbackSpeed is simulationSpeed.
    state.Class<ParticleSystem, Renderer>("ParticleSystem")
        .Method<&ParticleSystem::Play>("Play")
        .Method("Play", [](ParticleSystem& self, bool) { self.Play(); })
        .Describe({"children"})
        .Method<&ParticleSystem::Stop>("Stop", {false})
        .Describe({"clear"})
        .Method("Stop", [](ParticleSystem& self, bool, bool clear) { self.Stop(clear); })
        .Describe({"children", "clear"})
        .Method<&ParticleSystem::Pause>("Pause")
        .Method<&ParticleSystem::Clear>("Clear")
        .Method<&ParticleSystem::Emit>("Emit")
        .Describe({"count"})
        .Method<&ParticleSystem::Simulate>("Simulate")
        .Describe({"seconds"})
        .Variable<&ParticleSystem::IsPlaying>("isPlaying")
        .Variable<&ParticleSystem::IsPaused>("isPaused")
        .Variable<&ParticleSystem::IsStopped>("isStopped")
        .Variable<&ParticleSystem::ParticleCount>("particleCount")
        .Variable<&ParticleSystem::PlaybackTime>("time")
        .Method<&ParticleSystem::IsAlive>("IsAlive")
        .Variable<&ParticleSystem::duration>("duration")
        .Variable<&ParticleSystem::loop>("loop")
        .Variable<&ParticleSystem::playOnAwake>("playOnAwake")
        .Variable<&ParticleSystem::startDelay>("startDelay")
        .Variable<&ParticleSystem::startLifetime>("startLifetime")
        .Variable<&ParticleSystem::startSpeed>("startSpeed")
        .Variable<&ParticleSystem::startSize>("startSize")
        .Variable<&ParticleSystem::startRotation>("startRotation")
        .Variable<&ParticleSystem::startColor>("startColor")
        .Variable<&ParticleSystem::gravityModifier>("gravityModifier")
        .Variable<&ParticleSystem::maxParticles>("maxParticles")
        .Variable<&ParticleSystem::rateOverTime>("emissionRate")
        .Variable<&ParticleSystem::simulationSpeed>("playbackSpeed")
        .Variable<&ParticleSystem::simulationSpace>("simulationSpace");
    state.Enum<ParticleShape>("ParticleSystemShapeType");
    state.Enum<ParticleSpace>("ParticleSystemSimulationSpace");
}

// Registers two classes, LineRenderer and TrailRenderer, so dropping this call would take both
// away from scripts.
void LineRendererWrap::Register(State& state) {
    // SetPositions assigns the whole list, unlike SetPosition, which changes one index. A line
    // with five points that is given three ends up with three.
    state.Class<LineRenderer, Renderer>("LineRenderer")
        .Variable<&LineRenderer::PositionCount, &LineRenderer::SetPositionCount>("positionCount")
        .Method<&LineRenderer::GetPosition>("GetPosition")
        .Describe({"index"})
        .Method<&LineRenderer::SetPosition>("SetPosition")
        .Describe({"index", "position"})
        .Method("SetPositions",
                [](LineRenderer& self, const std::vector<Vector3>& positions) { self.positions = positions; })
        .Describe({"positions"})
        .Method<&LineRenderer::SetColors>("SetColors")
        .Describe({"start", "finish"})
        .Method("SetWidth",
                [](LineRenderer& self, float start, float end) {
                    // Sets the same two fields that startWidth and endWidth expose, so the later
                    // write wins whichever way it is made.
                    self.startWidth = start;
                    self.endWidth = end;
                })
        .Describe({"start", "finish"})
        .Variable<&LineRenderer::startWidth>("startWidth")
        .Variable<&LineRenderer::endWidth>("endWidth")
        .Variable<&LineRenderer::useWorldSpace>("useWorldSpace")
        .Variable<&LineRenderer::loop>("loop")
        .Variable<&LineRenderer::colorGradient>("colorGradient");
    // A trail's positionCount has a getter only, unlike that of a line, and Clear is the one
    // method offered for its points.
    state.Class<TrailRenderer, Renderer>("TrailRenderer")
        .Variable<&TrailRenderer::time>("time")
        .Variable<&TrailRenderer::minVertexDistance>("minVertexDistance")
        .Variable<&TrailRenderer::startWidth>("startWidth")
        .Variable<&TrailRenderer::endWidth>("endWidth")
        .Variable<&TrailRenderer::emitting>("emitting")
        .Variable<&TrailRenderer::PositionCount>("positionCount")
        .Method<&TrailRenderer::Clear>("Clear");
}

}  // namespace zorb
