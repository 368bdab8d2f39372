/*
 * Blends the global render settings and restores them. Each clip copies the current settings on
 * entering, mixes from that copy to its own values by the clip weight, and writes the copy back on
 * leaving in either direction. The settings are shared, so the copy must be taken before the first
 * update writes to them.
 */
#include "story/clips/LightingClips.h"

#include "engine/math/Scalar.h"

namespace zorb::StoryEditor {

void AnimateAmbientLighting::Describe(Type<AnimateAmbientLighting>& type) {
    type.Attribute("Menu", "Environment")
        .Field("ambientColor", &AnimateAmbientLighting::ambientColor)
        .Field("ambientIntensity", &AnimateAmbientLighting::ambientIntensity);
}

void AnimateAmbientLighting::OnEnter() {
    color_ = RenderSettings::Get().ambientLight;
    intensity_ = RenderSettings::Get().ambientIntensity;
}

// Starts from the entry values on every update, so an intensity going from 1 to 3 is 2 at weight
// 0.5 however often it is sampled.
void AnimateAmbientLighting::OnUpdate(float time) {
    const float weight = GetClipWeight(time);
    RenderSettings::Get().ambientLight = Lerp(color_, ambientColor, weight);
    RenderSettings::Get().ambientIntensity = Lerp(intensity_, ambientIntensity, weight);
}

void AnimateAmbientLighting::OnReverse() {
    RenderSettings::Get().ambientLight = color_;
    RenderSettings::Get().ambientIntensity = intensity_;
}

void AnimateFog::Describe(Type<AnimateFog>& type) {
    type.Attribute("Menu", "Environment")
        .Field("fogColor", &AnimateFog::fogColor)
        .Field("fogDensity", &AnimateFog::fogDensity)
        .Field("fogStartDistance", &AnimateFog::fogStartDistance)
        .Field("fogEndDistance", &AnimateFog::fogEndDistance);
}

void AnimateFog::OnEnter() {
    saved_ = RenderSettings::Get();
}

void AnimateFog::OnUpdate(float time) {
    RenderSettings::Values& settings = RenderSettings::Get();
    const float weight = GetClipWeight(time);
    // Fog that was off starts from nothing: clear air at the same colour.
    const float density = saved_.fog ? saved_.fogDensity : 0;
    // At weight 0 the flag falls back to the saved one, so fog that was off is off again once
    // blended out.
    settings.fog = weight > 0 || saved_.fog;
    settings.fogColor = Lerp(saved_.fogColor, fogColor, weight);
    settings.fogDensity = Lerp(density, fogDensity, weight);
    settings.fogStartDistance = Lerp(saved_.fogStartDistance, fogStartDistance, weight);
    settings.fogEndDistance = Lerp(saved_.fogEndDistance, fogEndDistance, weight);
}

// Puts back the fog fields alone, though `saved_` holds all the settings, so ambient light changed
// meanwhile by another clip is kept.
void AnimateFog::OnReverse() {
    RenderSettings::Values& settings = RenderSettings::Get();
    settings.fog = saved_.fog;
    settings.fogColor = saved_.fogColor;
    settings.fogDensity = saved_.fogDensity;
    settings.fogStartDistance = saved_.fogStartDistance;
    settings.fogEndDistance = saved_.fogEndDistance;
}

}  // namespace zorb::StoryEditor
