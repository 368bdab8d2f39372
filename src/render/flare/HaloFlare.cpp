/*
 * Draws lens flares at registered light sources once a camera has rendered. Lights and occluders
 * enter and leave one shared registry, and a flare camera filters it into its own list, rebuilt
 * when the registry's change count moves. With `forceCPU` on, the occlusion step runs first and
 * leaves a smoothed value for each source, matched to the list by index. The drawing step then
 * builds one mesh of quads from the same list, with those values in the vertex colours, and draws
 * it once or twice for each enabled layer, rewriting the shared material before each draw.
 */
#include "render/flare/HaloFlare.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

struct Registry {
    std::vector<Ref<HaloFlareLight>> allHaloFlares;
    std::vector<Ref<HaloFlareImportantOccluder>> importantOccluders;
    /// Counts registration changes. A frame number would miss a change made later in the frame in which
    /// the list was last built.
    int64_t changes = 0;
    Ref<Material> haloFlareMaterialOnCPU;  ///< Shared by every flare camera.
};

PerRun<Registry> registry;

// Brightness with weights that sum to 1, so white gives 1 and pure green 0.587. Debug drawing uses
// it to find colours too dark to see.
float Grey(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace

void HaloFlareConfig::Describe(Type<HaloFlareConfig>& type) {
    using C = HaloFlareConfig;
    type.Field("forceCPU", &C::forceCPU)
        .Field("debugMode", &C::debugMode)
        .Field("rayDistanceFudge", &C::rayDistanceFudge)
        .Field("rayDensity", &C::rayDensity)
        .Field("distanceCull", &C::distanceCull)
        .Field("maxRaysPerFlare", &C::maxRaysPerFlare)
        .Field("maxRayLength", &C::maxRayLength)
        .Field("guardBandAngle", &C::guardBandAngle)
        .Field("smoothTime", &C::smoothTime);
}

void HaloFlareInnerModifier::Describe(Type<HaloFlareInnerModifier>& type) {
    using M = HaloFlareInnerModifier;
    type.Field("regionSize", &M::regionSize)
        .Field("flareScale", &M::flareScale)
        .Field("intensity", &M::intensity)
        .Field("color", &M::color);
}

void HaloFlareOuterModifier::Describe(Type<HaloFlareOuterModifier>& type) {
    using M = HaloFlareOuterModifier;
    type.Field("regionSize", &M::regionSize)
        .Field("flareScale", &M::flareScale)
        .Field("intensity", &M::intensity)
        .Field("color", &M::color);
}

void HaloFlareLayer::Describe(Type<HaloFlareLayer>& type) {
    using L = HaloFlareLayer;
    type.Field("primary", &L::primary)
        .Field("anamorphic", &L::anamorphic)
        .Field("cull", &L::cull)
        .Field("dirt", &L::dirt)
        .Field("scale", &L::scale)
        .Field("aspect", &L::aspect)
        .Field("distance", &L::distance)
        .Field("inner", &L::inner)
        .Field("outer", &L::outer)
        .Field("offset", &L::offset)
        .Field("texture", &L::texture)
        .Field("color", &L::color)
        .Field("enabled", &L::enabled);
}

// `occlusionCache` and `haloFlareMaterial` are left out because both are filled in while running.
void HaloFlare::Describe(Type<HaloFlare>& type) {
    using H = HaloFlare;
    type.Field("configuration", &H::configuration)
        .Field("onlyInLayer", &H::onlyInLayer)
        .Field("defaultIrisTexture", &H::defaultIrisTexture)
        .Field("dirtTexture", &H::dirtTexture)
        .Field("lightCoreScale", &H::lightCoreScale)
        .Field("lightCoreAspect", &H::lightCoreAspect)
        .Field("primaryColor", &H::primaryColor)
        .Field("secondaryColor", &H::secondaryColor)
        .Field("primaryScale", &H::primaryScale)
        .Field("secondaryScale", &H::secondaryScale)
        .Field("innerCullSize", &H::innerCullSize)
        .Field("innerCullAspect", &H::innerCullAspect)
        .Field("innerCullByDistance", &H::innerCullByDistance)
        .Field("innerColor", &H::innerColor)
        .Field("outerColor", &H::outerColor)
        .Field("ignoreCullOnPrimary", &H::ignoreCullOnPrimary)
        .Field("ignoreDirtOnSecondary", &H::ignoreDirtOnSecondary)
        .Field("mirrorAnamorphicLayers", &H::mirrorAnamorphicLayers)
        .Field("layers", &H::layers)
        .Field("haloFlareOnCPUShader", &H::haloFlareOnCPUShader);
}

// Does not look for duplicates: a light added twice would get two quads. The count must rise with
// every change to the list, or cameras go on drawing from their old one.
void HaloFlare::AddFlare(HaloFlareLight& light) {
    registry->allHaloFlares.push_back(&light);
    ++registry->changes;
}

// Takes out every entry equal to the light. The count rises even when nothing was found, which
// costs one rebuild for each camera.
void HaloFlare::RemoveFlare(HaloFlareLight& light) {
    std::erase(registry->allHaloFlares, Ref<HaloFlareLight>(&light));
    ++registry->changes;
}

void HaloFlare::AddImportantOccluder(HaloFlareImportantOccluder& occluder) {
    registry->importantOccluders.push_back(&occluder);
    ++registry->changes;
}

void HaloFlare::RemoveImportantOccluder(HaloFlareImportantOccluder& occluder) {
    std::erase(registry->importantOccluders, Ref<HaloFlareImportantOccluder>(&occluder));
    ++registry->changes;
}

const std::vector<Ref<Transform>>& HaloFlare::flares() {
    // `cachedFlaresAt` starts at -1 and the count at 0, so the first call always builds the list.
    if (cachedFlaresAt == registry->changes) return cachedFlares;
    cachedFlares.clear();
    for (const Ref<HaloFlareLight>& light : registry->allHaloFlares) {
        // Layers are read only during a rebuild. A light moved to another layer, or a new
        // `onlyInLayer`, takes effect after the next registration change.
        if (light && onlyInLayer.Contains(light->GetSceneObject().Layer()))
            cachedFlares.push_back(&light->GetTransform());
    }
    cachedFlaresAt = registry->changes;
    return cachedFlares;
}

// The first flare camera that finds a shader makes the material, and so picks the shader for the
// later ones too. If none is found, the shared material stays empty, this camera draws nothing,
// and the next camera to start tries again.
void HaloFlare::OnStarted() {
    Ref<Material>& shared = registry->haloFlareMaterialOnCPU;
    if (!shared) {
        const Ref<Shader> shader =
            haloFlareOnCPUShader ? haloFlareOnCPUShader : Shader::Find("Hidden/HaloFlare");
        if (shader) shared = New<Material>(*shader);
    }
    haloFlareMaterial = shared;
}

void HaloFlare::OnAfterRender() {
    DrawFlares(layers, flares(), haloFlareMaterial.Get());
}

// Leaves two numbers for each source: 0 is in clear view, and the drawing step drops a source when
// both reach 0.99. Values can go above 1, up to 2 behind an important occluder.
void HaloFlare::DoCPUOcclusion(const Camera* camera, const std::vector<Ref<Transform>>& xforms) {
    // A changed number of sources resets them all to 1, hidden, and the visible ones return
    // through the smoothing below. This comes before the camera test so that the cache fits the
    // list even without a camera.
    if (occlusionCache.size() != xforms.size()) occlusionCache.assign(xforms.size(), Vector2(1));
    if (!camera) return;
    const float fov = camera->fieldOfView;
    // Cosine of half the wider view angle, with 10 degrees of margin in all. A field of view of 60
    // at aspect 1.5 gives (90 + 10) / 2 = 50 degrees, so sources whose cosine to the view
    // direction is below about 0.643 are skipped.
    const float guard = std::cos(glm::radians((std::max(camera->Aspect() * fov, fov) + 10) * 0.5f));
    const Transform& view = camera->GetTransform();
    const Vector3 eye = view.Position(), forward = view.Forward(), right = view.Right(), up = view.Up();
    const Vector3 core{lightCoreScale, lightCoreScale * lightCoreAspect, lightCoreScale};
    const float coreReach = std::max(core.x, core.y);
    for (size_t i = 0; i < xforms.size(); ++i) {
        if (!xforms[i]) continue;
        const Vector3 source = xforms[i]->Position();
        const Vector3 v = source - eye;
        const float away = glm::length(v);
        // The zero test must stay first, since the next one divides by `away`. Culled sources
        // become hidden at once, without smoothing.
        if (away <= 0 || glm::dot(v / away, forward) < guard || away >= configuration.distanceCull) {
            occlusionCache[i] = Vector2(1);
            continue;
        }
        // The core's extent is projected to get its size on the screen, which sets the number of
        // rays. A span of 0.05 at the default density of 100 asks for 5 rays, and 0.2 asks for 20,
        // cut to the default limit of 7.
        const Vector3 a = camera->WorldToViewportPoint(source),
                      b = camera->WorldToViewportPoint(source + core);
        const float spread = glm::length(Vector2(a) - Vector2(b)) * configuration.rayDensity;
        // However many a scene asks for, a few dozen rays tell a hidden source from a visible one; more would
        // only stall the frame.
        constexpr int mostRays = 64;
        // A negative setting counts as 0, which hides every source.
        const int most = std::clamp(configuration.maxRaysPerFlare, 0, mostRays);
        // The cap of 1e6 keeps the conversion to int in range, and a spread that is not a number
        // fails the comparison and becomes 0.
        const int rays =
            std::clamp(static_cast<int>(std::nearbyint(spread > 0 ? std::min(spread, 1e6f) : 0.0f)), 0, most);
        // A core too small for even one ray, such as a spread of 0.4, counts as hidden.
        if (rays == 0) {
            occlusionCache[i] = Vector2(1);
            continue;
        }
        // Rays stop short of the core, so that a collider within that reach of the source does not
        // hide it.
        const float length = std::min(away - coreReach, configuration.maxRayLength);
        // With the camera inside the core there is nothing to cast, and the source keeps its
        // previous value.
        if (!(length > std::numeric_limits<float>::min())) continue;

        Vector2 sum(0);
        float fraction = 0;
        const Ray toSource{eye, v / away};
        // One ray to the centre is tried against the important occluders alone. A hit settles the
        // source as fully hidden and saves the scattered rays below.
        const bool important =
            std::any_of(registry->importantOccluders.begin(), registry->importantOccluders.end(),
                        [&](const Ref<HaloFlareImportantOccluder>& occluder) {
                            if (!occluder) return false;
                            const Ref<Collider> collider = occluder->GetComponent<Collider>();
                            return collider && collider->Raycast(toSource, length).has_value();
                        });
        if (important) {
            sum = Vector2(1);
            fraction = 1;
        } else {
            int hits = 0;
            for (int j = 1; j <= rays; ++j) {
                // A single ray goes straight to the centre; several are scattered through the
                // core, so a partly covered source gets a partial result.
                const Vector3 u = rays == 1 ? Vector3(0) : Random::InsideUnitSphere();
                const Vector3 w = source + u * core - eye;
                const float reach = std::min(glm::length(w) - coreReach, configuration.maxRayLength);
                if (!(reach > std::numeric_limits<float>::min())) continue;
                if (!Physics::Raycast({eye, glm::normalize(w)}, reach)) continue;
                // Splits each hit between the two components by where its ray was aimed: r = 0.8
                // and t = 0.2 adds (1.6, 0.4). A hit always adds 2 in total, and a central one
                // adds (1, 1).
                const float r = std::abs(glm::dot(u, right)), t = std::abs(glm::dot(u, up));
                sum += Vector2(r + 1 - t, 1 - r + t);
                ++hits;
            }
            // Keeps only the balance between the components; the amount comes from `fraction`.
            // Without hits the sum is zero and cannot be normalized.
            sum = glm::length(sum) > 1e-5f ? glm::normalize(sum) : Vector2(0);
            fraction = static_cast<float>(hits) / rays;
        }
        // The factor 2 lets a source vanish before every ray is blocked. With balanced hits on 5
        // of 7 rays each component is 0.707 * 2 * 5 / 7 = 1.01, which is hidden; 4 of 7 give 0.81,
        // which is still drawn.
        const Vector2 result = sum * 2.0f * fraction;
        const float keep = Clamp01(configuration.smoothTime);
        // `keep` is the share of the old value kept at each call: at 0.1, a source going from 1 to
        // clear passes through 0.1 and then 0.01.
        occlusionCache[i] = result + (occlusionCache[i] - result) * keep;
    }
}

void HaloFlare::DrawFlares(const std::vector<HaloFlareLayer>& stack,
                           const std::vector<Ref<Transform>>& xforms, Material* material) {
    if (xforms.empty() || !material) return;
    if (configuration.forceCPU) DoCPUOcclusion(Camera::Current().Get(), xforms);

    // One quad a visible source, all four corners at the source; the shader spreads them.
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv0, uv1;
    std::vector<int> triangles;
    for (size_t i = 0; i < xforms.size(); ++i) {
        if (!xforms[i]) continue;
        // Without `forceCPU` every source counts as unoccluded here.
        const Vector2 occlusion =
            configuration.forceCPU && i < occlusionCache.size() ? occlusionCache[i] : Vector2(0);
        if (occlusion.x >= 0.99f && occlusion.y >= 0.99f) continue;
        const int first = static_cast<int>(vertices.size());
        const Vector3 at = xforms[i]->Position();
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back(at);
            // Red and green carry the two occlusion components to the shader.
            colors.push_back({occlusion.x, occlusion.y, 0, 1});
        }
        uv0.insert(uv0.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        uv1.insert(uv1.end(), {{-1, 0}, {0, 1}, {1, 0}, {0, -1}});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (vertices.empty()) return;
    if (!quads_) quads_ = New<Mesh>();
    quads_->Clear();
    quads_->SetVertices(vertices);
    quads_->SetColors(colors);
    quads_->SetUVs(0, uv0);
    quads_->SetUVs(1, uv1);
    quads_->SetTriangles(triangles);
    // The corners of a quad coincide until the shader spreads them, so bounds taken from the
    // vertices would not cover what is drawn.
    quads_->SetBounds({Vector3(0), Vector3(1e5f)});

    float farthest = 0;
    // Disabled layers count too, so switching one off does not shift the culling of the others.
    for (const HaloFlareLayer& layer : stack) {
        if (!layer.primary && !layer.anamorphic) farthest = std::max(farthest, layer.distance);
    }
    // Spreads `innerCullByDistance` over the layers so that the farthest ghost gets all of it:
    // with 0.33 and a farthest distance of 2, a layer at 1 gets 0.165. The floor avoids a division
    // by zero when no ghost has a distance.
    const float k = innerCullByDistance / (farthest > 0.001f ? farthest : 1);
    for (size_t i = 0; i < stack.size(); ++i) {
        const HaloFlareLayer& layer = stack[i];
        if (!layer.enabled) continue;
        // The first layer in the stack is drawn as primary whatever its own flag says.
        const bool primary = i == 0 || layer.primary;
        const float s = layer.scale * (primary ? primaryScale : secondaryScale);
        const Color source = primary ? primaryColor : secondaryColor;
        const bool dirt = dirtTexture && layer.dirt && (primary || !ignoreDirtOnSecondary);
        const bool cull = layer.cull && (!primary || !ignoreCullOnPrimary);
        // Pass index in the shader: 0 plain, 1 dirt, 2 cull, 3 both. The shader's passes must keep
        // this order.
        const int pass = (dirt ? 1 : 0) + (cull ? 2 : 0);
        const float ellipseX = innerCullSize + k * layer.distance - 0.5f;
        const float ellipseY = innerCullAspect;
        const Vector2 ellipse{1 / ellipseX, 1 / (ellipseY * ellipseX)};
        // A mirrored streak is drawn again at the negated distance. At distance 0 the copy would
        // fall on the original, so it is left out.
        const int repeats =
            mirrorAnamorphicLayers && !primary && layer.anamorphic && std::abs(layer.distance) > 0.001f ? 2
                                                                                                        : 1;
        for (int j = 0; j < repeats; ++j) {
            // Layers share one material, so every value has to be set again for each draw; one
            // left out would carry over from the layer before.
            material->SetTexture("_MainTex", layer.texture ? layer.texture : defaultIrisTexture);
            material->SetTexture("_DirtTex", dirtTexture);
            material->SetVector("_Parameters",
                                {s, s * layer.aspect, lightCoreScale, lightCoreScale * lightCoreAspect});
            material->SetVector("_Parameters2",
                                {layer.anamorphic ? 1.0f : 0.0f, j == 0 ? layer.distance : -layer.distance,
                                 layer.offset.x, layer.offset.y});
            const float p = primary ? 1.0f : 0.0f;
            material->SetVector("_Parameters3", {p, p, ellipse.x, ellipse.y});
            // Region sizes are kept at 0.001 or more. The default outer size of -1 becomes 0 after
            // the added 1 and is raised to that floor; secondary layers ignore their outer size
            // and scale and use 1.
            material->SetVector("_Parameters4",
                                {std::max(0.001f, layer.inner.regionSize),
                                 std::max(0.001f, primary ? layer.outer.regionSize + 1 : 1.0f),
                                 layer.inner.flareScale, primary ? layer.outer.flareScale : 1.0f});
            material->SetColor("_Color", layer.color * source);
            material->SetColor("_InnerColor", innerColor * layer.inner.color * layer.inner.intensity);
            material->SetColor("_OuterColor", outerColor * layer.outer.color * layer.outer.intensity);
            // Overrides the texture and colour set above, so it has to come after them. White
            // becomes a grey of 0.33, while a black layer is lifted to 0.1 in each channel so that
            // its quad can still be seen.
            if (configuration.debugMode) {
                material->SetTexture("_MainTex", nullptr);
                Color c = layer.color * source * 0.33f;
                if (Grey(c) < 0.033f) c = {std::max(c.r, 0.1f), std::max(c.g, 0.1f), std::max(c.b, 0.1f), 1};
                c.a = 1;
                material->SetColor("_Color", c);
            }
            Graphics::DrawNow({.mesh = quads_, .material = material, .matrix = Matrix4(1)}, pass);
        }
    }
}

}  // namespace zorb
