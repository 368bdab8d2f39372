/*
 * Measures on each frame how much of the sun is blocked for the character and tints its renderers
 * to match. OnStarted fills in the light, the layer masks and the renderer list that OnFrame then
 * relies on. GetOcclusion turns ray hits into a share from 0 to 1, and ApplyOcclusion writes the
 * blended light colour into per-renderer property blocks, so shared materials stay untouched.
 * Disabling or destroying the component clears those blocks.
 */
#include "render/shadow/SunOcclusion.h"

#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void SunOcclusion::Describe(Type<SunOcclusion>& type) {
    using S = SunOcclusion;
    type.Field("sun", &S::sun)
        .Field("sunColorInShadow", &S::sunColorInShadow)
        .Field("occlusionLayers", &S::occlusionLayers)
        .Field("characterLayers", &S::characterLayers)
        .Field("near", &S::near)
        .Field("far", &S::far)
        .Field("rayCount", &S::rayCount)
        .Field("receiverLength", &S::receiverLength)
        .Field("occlusionDistanceFade", &S::occlusionDistanceFade)
        .Field("debug", &S::debug)
        .Field("affected", &S::affected);
}

std::vector<Ref<Renderer>> SunOcclusion::CollectRenderers(const Ref<SceneObject>& root) {
    if (root) return root->GetComponentsInChildren<Renderer>();
    std::vector<Ref<Renderer>> all;
    for (Renderer* renderer : Renderer::Running()) all.push_back(renderer);
    return all;
}

void SunOcclusion::OnStarted() {
    if (!sun) {
        const Ref<SceneObject> tagged = SceneObject::FindWithTag("MainLight");
        if (tagged) sun = tagged->GetComponent<Light>();
    }
    // A game without the named layer keeps the mask it has: an empty mask would switch the effect off unseen.
    const auto narrow = [](LayerMask& mask, std::string_view name) {
        const int layer = Layers::NameToLayer(name);
        // A mask that was narrowed by hand is left alone.
        if (mask == allLayers && layer >= 0) mask = LayerMask::Of(layer);
    };
    narrow(occlusionLayers, "Occlusion");
    narrow(characterLayers, "MainPlayer");
    if (affected.empty()) affected = CollectRenderers(&GetSceneObject());
}

float SunOcclusion::GetOcclusion(const Transform& from, const Light& light) const {
    const Vector3 toLight = light.type == LightType::Directional
                                ? -light.GetTransform().Forward() * far
                                : light.GetTransform().Position() - from.Position();
    // The rays start a little way toward the light, at `near`, so that they begin clear of the
    // receiver itself.
    const Vector3 n = glm::normalize(toLight);
    // The stretch before the start is taken off: 1000 less 2 leaves 998. A light nearer than
    // `near` would give a negative length, so a tiny positive one takes its place and the division
    // by it below stays defined.
    const float length = std::max(std::numeric_limits<float>::min(), glm::length(toLight) - near);
    const int count = std::max(rayCount, 1);
    float score = 0;
    for (int i = 0; i < count; ++i) {
        // Spaces the origins evenly along the forward axis. Five rays over a length of 5 start at
        // -2.5, -1.5, -0.5, 0.5 and 1.5.
        const Vector3 origin = from.Position() + n * near +
                               from.Forward() * ((static_cast<float>(i) / count - 0.5f) * receiverLength);
        const auto hit = Physics::Raycast({origin, n}, length, occlusionLayers);
        // With a fade of 0.75 a hit at the origin counts 1, one halfway 0.625 and one at the full
        // length 0.25. Two of five rays blocked right at the origin give 0.4.
        if (hit) score += 1 - occlusionDistanceFade * (hit->distance / length);  // Far hits count less.
    }
    return score / count;
}

void SunOcclusion::ApplyOcclusion(const std::vector<Ref<Renderer>>& renderers, const Light& light,
                                  float occlusion) {
    // At 0 this is the light's own colour, at 1 the shadow colour. A red of 1 toward 0.106 at 0.4
    // gives about 0.64. Intensity is multiplied in afterwards, so it scales the shadow colour as
    // well.
    const Color lit = light.color + (sunColorInShadow - light.color) * occlusion;
    for (const Ref<Renderer>& renderer : renderers) {
        // An entry can be empty once its renderer is gone, and the layer is read anew on each
        // call.
        if (!renderer || !characterLayers.Contains(renderer->GetSceneObject().Layer())) continue;
        renderer->PropertyBlock().SetColor("_LightColor0", lit * light.intensity);
    }
    perRendererOcclusionApplied = true;
}

void SunOcclusion::ResetOcclusion(const std::vector<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer>& renderer : renderers) {
        // Clears the whole block, so values that other code put there go with the light colour.
        if (renderer) renderer->PropertyBlock().Clear();
    }
    perRendererOcclusionApplied = false;
}

void SunOcclusion::OnFrame() {
    if (!sun) return;
    const float occlusion = GetOcclusion(GetTransform(), *sun);
    // The smoothing factor is 2.25 and clamps to 1, so the new value is taken at once. With time standing
    // still its other form divides nothing by nothing; the occlusion then is the new value too.
    prevOcclusion = std::isfinite(occlusion) ? occlusion : prevOcclusion;
    ApplyOcclusion(affected, *sun, prevOcclusion);
}

void SunOcclusion::OnDestroyed() {
    // Must come before the list is emptied, as the list says which renderers to restore.
    ResetOcclusion(affected);
    affected.clear();
}

}  // namespace zorb
