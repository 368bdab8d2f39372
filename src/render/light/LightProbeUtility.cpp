/*
 * Feeds light probe data to shaders and steers a mirrored reflection probe. When enabled, the
 * light utility gathers the distinct materials under its object; on each frame it samples the
 * probes at its position, repacks the result into seven vectors and writes them, with the fog
 * values, to those materials. The reflection probe's controller picks a camera in its own frame
 * callback and hands it to Follow.
 */
#include "render/light/LightProbeUtility.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

struct Packed {
    std::array<Vector4, 3> a, b;
    Vector4 c;
};

/// With no probe to sample, the last term says "unset" (its w is 0), and the shaders keep the scene's own
/// ambient light rather than the black of an empty sample.
Packed Pack(const std::optional<Harmonics>& sampled) {
    if (!sampled) return {};
    const Harmonics& sh = *sampled;
    Packed packed;
    for (int c = 0; c < 3; ++c) {
        // sh[6] weights the polynomial 3z*z - 1, which is split over two vectors: the -1 joins the
        // constant here, and the 3 scales the z*z term in b. For z = 1 the two parts add up to
        // sh[0] + 2 * sh[6].
        packed.a[c] = {sh[3][c], sh[1][c], sh[2][c], sh[0][c] - sh[6][c]};
        packed.b[c] = {sh[4][c], sh[5][c], sh[6][c] * 3, sh[7][c]};
    }
    packed.c = {sh[8][0], sh[8][2], sh[8][1], 1};
    return packed;
}

std::optional<Harmonics> SampleAt(const Vector3& position) {
    const Ref<LightProbes> probes = LightProbes::Current();
    if (!probes || probes->Count() == 0) return std::nullopt;
    return probes->Sample(position);
}

}  // namespace

void LightProbeUtility::Describe(Type<LightProbeUtility>&) {}

void LightProbeUtility::SetSHCoefficients(const Vector3& position) {
    const Packed packed = Pack(SampleAt(position));
    _SHA = packed.a;
    _SHB = packed.b;
    _SHC = packed.c;
}

void LightProbeUtility::SetSHCoefficients(const Vector3& position, Material& material) {
    static const std::array<ShaderId, 3> a{"Custom_SHAr", "Custom_SHAg", "Custom_SHAb"},
        b{"Custom_SHBr", "Custom_SHBg", "Custom_SHBb"};
    static const ShaderId c("Custom_SHC"), density("_FogExponential"), color("_FogColor");
    const Packed packed = Pack(SampleAt(position));
    for (int channel = 0; channel < 3; ++channel) {
        material.SetVector(a[channel], packed.a[channel]);
        material.SetVector(b[channel], packed.b[channel]);
    }
    material.SetVector(c, packed.c);
    material.SetFloat(density, RenderSettings::Get().fogDensity);
    material.SetColor(color, RenderSettings::Get().fogColor);
}

void LightProbeUtility::OnEnabled() {
    mats.clear();
    for (const Ref<Renderer>& renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            // A material shared by several renderers is kept once, so it is written once per
            // frame. Materials assigned later are not picked up until the component is enabled
            // again.
            if (material && std::find(mats.begin(), mats.end(), material) == mats.end())
                mats.push_back(material);
        }
    }
}

void LightProbeUtility::OnFrame() {
    const Vector3 position = GetTransform().Position();
    SetSHCoefficients(position);
    for (const Ref<Material>& material : mats) {
        if (material) SetSHCoefficients(position, *material);
    }
}

void ProbeController::Describe(Type<ProbeController>& type) {
    type.Field("offset", &ProbeController::offset)
        .Field("lockX", &ProbeController::lockX)
        .Field("lockY", &ProbeController::lockY)
        .Field("lockZ", &ProbeController::lockZ);
}

void ProbeController::Follow(const Camera& camera) {
    if (!probe_) return;
    if (lockX) {
        const Vector3 eye = camera.GetTransform().Position();
        // Reflects the height about offset / 2: with offset 2 and the eye at 5 the probe goes to
        // -3. The move has to precede RenderProbe, or the probe would render from its previous
        // place.
        probe_->GetTransform().SetPosition({eye.x, offset - eye.y, eye.z});
    }
    if (lockY) probe_->RenderProbe();
}

void ProbeController::OnFrame() {
    // Between frames no camera renders; the main camera is the one that will.
    const Ref<Camera> camera = Camera::Current() ? Camera::Current() : Camera::Main();
    if (camera) Follow(*camera);
}

}  // namespace zorb
