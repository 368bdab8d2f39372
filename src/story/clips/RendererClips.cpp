/*
 * Changes how an actor is drawn: material values, textures, visibility, blend shape weights and
 * particle playback. The set-state clips here supply Read, Write and Wanted, while the material
 * and blend shape clips remember a starting value on entry, blend away from it on update and put
 * it back on leaving. Renderers and particle systems are looked up again at each use, except that
 * the blend shape clip finds its renderer and index once, in OnInitialize. The particle clip
 * instead tracks how far it has simulated and steps by the difference.
 */
#include "story/clips/RendererClips.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/ParticleSystem.h"
#include "story/RuntimeTools.h"

namespace zorb::StoryEditor {

// The pointer is borrowed, and callers fetch it anew, so a change below the actor can change which
// renderer they get.
Renderer* RendererOf(const ActionClip& clip) {
    const Ref<SceneObject> actor = clip.actor();
    return actor ? actor->GetComponentInChildren<Renderer>(true).Get() : nullptr;
}

void AnimateMaterialColor::Describe(Type<AnimateMaterialColor>& type) {
    type.Field("color", &AnimateMaterialColor::color);
}

void AnimateMaterialFloat::Describe(Type<AnimateMaterialFloat>& type) {
    type.Field("value", &AnimateMaterialFloat::value);
}

void AnimateMaterialTexture::Describe(Type<AnimateMaterialTexture>& type) {
    type.Field("offset", &AnimateMaterialTexture::offset).Field("scale", &AnimateMaterialTexture::scale);
}

// Offset and scale travel as one value, so the base class blends and restores both together.
Vector4 AnimateMaterialTexture::Read(const Material& material) const {
    return {material.GetTextureOffset(propertyName), material.GetTextureScale(propertyName)};
}

void AnimateMaterialTexture::Write(Material& material, const Vector4& value) {
    material.SetTextureOffset(propertyName, {value.x, value.y});
    material.SetTextureScale(propertyName, {value.z, value.w});
}

void ScrollMaterialTexture::Describe(Type<ScrollMaterialTexture>& type) {
    type.Field("speed", &ScrollMaterialTexture::speed);
}

Vector4 ScrollMaterialTexture::Goal(const Vector4& original, float time) const {
    // The goal moves with time and starts from the offset found on entry: offset 0.2, speed 0.1
    // and time 3 give 0.5. At a clip weight of 0.5 the base class then writes 0.35. The scale
    // passes through unchanged.
    return {Vector2(original.x, original.y) + speed * time, original.z, original.w};
}

void SetMaterial::Describe(Type<SetMaterial>& type) {
    type.Attribute("Menu", "Renderer").Field("material", &SetMaterial::material);
}

void SetMaterialTexture::Describe(Type<SetMaterialTexture>& type) {
    type.Attribute("Menu", "Renderer")
        .Field("propertyName", &SetMaterialTexture::propertyName)
        .Field("texture", &SetMaterialTexture::texture);
}

// Read and Write both go through GetMaterial, whereas SetMaterial swaps the shared one. Both need
// a renderer, which isValid checks for.
Ref<Texture> SetMaterialTexture::Read(SceneObject&) const {
    return RendererOf(*this)->GetMaterial()->GetTexture(propertyName);
}

void SetMaterialTexture::Write(SceneObject&, const Ref<Texture>& value) {
    RendererOf(*this)->GetMaterial()->SetTexture(propertyName, value);
}

void AnimateActorVisibility::Describe(Type<AnimateActorVisibility>& type) {
    type.Attribute("Menu", "SceneObject").Field("visible", &AnimateActorVisibility::visible);
}

// The states carry no reference to their renderers: a state's position in the list is the only
// link, so Read and Write must make the same query.
std::vector<bool> AnimateActorVisibility::Read(SceneObject& actor) const {
    std::vector<bool> states;
    for (const auto& renderer : actor.GetComponentsInChildren<Renderer>(true))
        states.push_back(renderer->Enabled());
    return states;
}

void AnimateActorVisibility::Write(SceneObject& actor, const std::vector<bool>& states) {
    const auto renderers = actor.GetComponentsInChildren<Renderer>(true);
    // The number of renderers may have changed since Read. With 3 states and 5 renderers, the
    // first three are set and the last two stay as they are.
    for (size_t i = 0; i < std::min(states.size(), renderers.size()); ++i)
        renderers[i]->SetEnabled(states[i]);
}

std::vector<bool> AnimateActorVisibility::Wanted(const std::vector<bool>& found) const {
    // One entry for each state found, so that Write reaches as many renderers as Read saw.
    return std::vector<bool>(found.size(), visible);
}

void AnimateBlendShape::Describe(Type<AnimateBlendShape>& type) {
    type.Attribute("Menu", "Character")
        .Field("blendShapeName", &AnimateBlendShape::blendShapeName)
        .Field("weight", &AnimateBlendShape::weight);
}

// The first skinned renderer that has the shape wins; others with a shape of the same name are not
// touched. Renderer and index are kept as a pair, since the index holds only for that renderer's
// mesh.
bool AnimateBlendShape::OnInitialize() {
    for (const auto& renderer : actor()->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        const int index = RuntimeTools::GetBlendShapeIndex(renderer.Get(), blendShapeName);
        if (index < 0) continue;
        renderer_ = renderer;
        index_ = index;
        return true;
    }
    Log::Warning("AnimateBlendShape: no blend shape '{}' under '{}'", blendShapeName, actor()->Name());
    return false;
}

void AnimateBlendShape::OnEnter() {
    if (renderer_) original_ = renderer_->GetBlendShapeWeight(index_);
}

void AnimateBlendShape::OnUpdate(float time) {
    // Blends from the weight found on entry, not from zero: from 20 to 100 at a clip weight of 0.5
    // gives 60.
    if (renderer_) renderer_->SetBlendShapeWeight(index_, Lerp(original_, weight, GetClipWeight(time)));
}

void AnimateBlendShape::OnReverse() {
    if (renderer_) renderer_->SetBlendShapeWeight(index_, original_);
}

void SampleParticleSystem::Describe(Type<SampleParticleSystem>& type) {
    type.Attribute("Menu", "Control");
}

ParticleSystem* SampleParticleSystem::System() const {
    const Ref<SceneObject> target = actor();
    return target ? target->GetComponentInChildren<ParticleSystem>(true).Get() : nullptr;
}

bool SampleParticleSystem::isValid() const {
    return System() != nullptr;
}

// Starts from an empty, paused system at time zero, so that the first OnUpdate simulates the whole
// time since the clip's start.
void SampleParticleSystem::OnEnter() {
    ParticleSystem& system = *System();
    system.Stop(true);
    system.Play();
    system.Pause();
    simulated_ = 0;
}

void SampleParticleSystem::OnUpdate(float time) {
    ParticleSystem& system = *System();
    // Going back means starting over: particles cannot be run backward.
    if (time < simulated_) {
        system.Stop(true);
        simulated_ = 0;
    }
    // Paused between updates, so that the frames leave it to the timeline.
    system.Play();
    // Only the step since the last update is run: from 1.0 to 1.25 it is 0.25. Going back to 0.5
    // has reset the count to 0, so it is 0.5 from the start.
    system.Simulate(time - simulated_);
    system.Pause();
    simulated_ = time;
}

void SampleParticleSystem::Clear() {
    // Unlike OnEnter and OnUpdate, this accepts that the system is no longer there.
    if (ParticleSystem* system = System()) system->Stop(true);
    simulated_ = 0;
}

}  // namespace zorb::StoryEditor
