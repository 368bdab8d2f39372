#include "engine/graphics/RenderSettings.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

PerRun<RenderSettings::Values> values;

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace

RenderSettings::Values& RenderSettings::Get() {
    return *values;
}

std::array<Vector3, 9> RenderSettings::AmbientHarmonics() {
    const Values& settings = *values;
    std::array<Vector3, 9> harmonics{};
    const float scale = settings.ambientIntensity;
    if (settings.ambientMode == AmbientMode::Flat) {
        harmonics[0] = Rgb(settings.ambientLight) * scale;
        return harmonics;
    }
    // Sky above, ground below, the equator colour around: equator + linear * y + square * y * y. The shaders
    // have no term in y * y alone; on the unit sphere it is 1/3 - (3 z z - 1) / 6 - (x x - y y) / 2.
    const Vector3 sky = Rgb(settings.ambientLight) * scale,
                  equator = Rgb(settings.ambientEquatorColor) * scale,
                  ground = Rgb(settings.ambientGroundColor) * scale;
    const Vector3 linear = (sky - ground) * 0.5f;
    const Vector3 square = (sky + ground) * 0.5f - equator;
    harmonics[0] = equator + square * (1.0f / 3);
    harmonics[1] = linear;
    harmonics[6] = square * (-1.0f / 6.0f);
    harmonics[8] = square * -0.5f;
    return harmonics;
}

Ref<Light> RenderSettings::MainLight() {
    if (values->sun && values->sun->IsActiveAndEnabled()) return values->sun;
    Light* brightest = nullptr;
    for (Light* light : Light::Running()) {
        if (light->type != LightType::Directional) continue;
        if (!brightest || light->Radiance().Grayscale() > brightest->Radiance().Grayscale())
            brightest = light;
    }
    return brightest;
}

}  // namespace zorb
