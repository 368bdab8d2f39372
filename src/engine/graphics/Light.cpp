/*
 * Keeps the list of enabled lights that the lighting code chooses from. OnEnabled appends and
 * OnDisabled erases, so a span from Running must not be kept while lights are enabled or disabled.
 */
#include "engine/graphics/Light.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

PerRun<std::vector<Light*>> running;

}  // namespace

void Light::Describe(Type<Light>& type) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("cullingMask", &Light::cullingMask);
}

std::span<Light* const> Light::Running() {
    return *running;
}

void Light::OnEnabled() {
    running->push_back(this);
}

void Light::OnDisabled() {
    std::erase(*running, this);
}

}  // namespace zorb
