/*
 * Casts a ray from behind the main camera to the player each frame and acts on the roofs it hits.
 * An occluding roof switches on the player's outline pass; other roofs have their renderers faded
 * or hidden and their listed objects shown. What was changed is kept in two maps together with its
 * former state. Each pass moves the entries still wanted into new maps, undoes what is left in the
 * old ones, and then replaces them.
 */
#include "tools/helpers/TestPlayerTransparent.h"

#include <algorithm>

#include "engine/base/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "world/LayerManager.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {
namespace {

constexpr std::string_view characterShaders[] = {"Custom/HairShader", "Custom/Standard", "Custom/Object",
                                                 "Custom/MatCapObject"};
const ShaderId outlinePass("Always");

bool IsCharacterShader(const Ref<Material>& material) {
    if (!material || !material->GetShader()) return false;
    const std::string& name = material->GetShader()->Name();
    return std::ranges::find(characterShaders, name) != std::end(characterShaders);
}

}  // namespace

void TestPlayerTransparent::Describe(Type<TestPlayerTransparent>& type) {
    type.Field("isGradient", &TestPlayerTransparent::isGradient)
        .Field("isHidde", &TestPlayerTransparent::isHidde)
        .Field("height", &TestPlayerTransparent::height);
}

// Gathers the materials once, so renderers added under the object later get no outline switching.
// The outline starts off, and OnFrame turns it on as needed.
void TestPlayerTransparent::OnStarted() {
    mask_ = LayerManager::GetLayerMask({LayerManager::Housetop});
    for (const Ref<SkinnedMeshRenderer>& renderer :
         GetSceneObject().GetComponentsInChildren<SkinnedMeshRenderer>()) {
        for (const Ref<Material>& material : renderer->GetMaterials()) {
            if (IsCharacterShader(material)) playerMaterials_.push_back(material);
        }
    }
    SetOutline(false);
}

void TestPlayerTransparent::SetOutline(bool on) {
    for (const Ref<Material>& material : playerMaterials_) {
        if (material) material->SetPassEnabled(outlinePass, on);
    }
}

void TestPlayerTransparent::OnFrame() {
    if (!isGradient && !isHidde) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 target = GetTransform().Position() + Vector3(0, height, 0);
    const Vector3 eye = camera->GetTransform().Position();
    const Vector3 direction = Normalized(target - eye);
    // The ray starts 100 units behind the camera, so roofs at or behind the eye count too, and it
    // ends at the target, so nothing beyond the player does. With the camera 10 units away it is
    // 110 long.
    const Vector3 origin = eye - direction * 100.0f;

    bool occluded = false;
    std::map<const Renderer*, Fade> fades;
    std::map<const SceneObject*, Show> shows;
    const Ray ray{origin, direction};
    for (const RaycastHit& hit : Physics::RaycastAll(ray, glm::length(target - origin), LayerMask(mask_))) {
        if (!hit.collider) continue;
        const Ref<HouseTop> roof = hit.collider->GetSceneObject().GetComponent<HouseTop>();
        if (!roof) continue;
        if (roof->showType == HouseTop::ShowType::Occlusion) {
            occluded = true;
            continue;
        }
        for (const Ref<Renderer>& renderer : roof->rendererList) {
            // A renderer listed by two hit roofs is handled once. A second pass would find its old
            // entry already taken out and start a new one from the changed materials.
            if (!renderer || fades.contains(renderer.Get())) continue;
            // Taking the entry out of the old map carries its fade time and first materials over,
            // and leaves in `fades_` only what no roof asked for this frame.
            auto kept = fades_.extract(renderer.Get());
            Fade fade;
            if (kept) {
                fade = std::move(kept.mapped());
            } else {
                fade.renderer = renderer;
                // Recorded before the shader is swapped below, since Stop gives these materials
                // back.
                fade.shared = renderer->SharedMaterials();
                fade.copies = renderer->GetMaterials();
                const Ref<Shader> see = Shader::Find("Hidden/OcclusionTransparent");
                for (const Ref<Material>& copy : fade.copies) {
                    if (copy && see) copy->SetShader(see);
                }
            }
            Play(fade);
            fades.emplace(renderer.Get(), std::move(fade));
        }
        for (const Ref<SceneObject>& object : roof->showList) {
            if (!object || shows.contains(object.Get())) continue;
            auto kept = shows_.extract(object.Get());
            // The active state is read before SetActive below; read afterwards it would be true
            // for every object, and hidden ones would stay shown.
            Show show = kept ? std::move(kept.mapped()) : Show{object, object->ActiveSelf()};
            object->SetActive(true);
            shows.emplace(object.Get(), std::move(show));
        }
    }
    SetOutline(occluded);

    // What no roof asked for this frame goes back as it was.
    for (auto& [key, fade] : fades_) Stop(fade);
    for (auto& [key, show] : shows_) {
        if (show.object) show.object->SetActive(show.wasActive);
    }
    fades_ = std::move(fades);
    shows_ = std::move(shows);
}

// Called once a frame for each renderer still covered. Hiding returns before the time advances, so
// `played` grows only while fading.
void TestPlayerTransparent::Play(Fade& fade) {
    if (!fade.renderer) return;
    if (isHidde) {
        fade.renderer->SetEnabled(false);
        return;
    }
    fade.played += Time::DeltaTime();
    // After 0.25 seconds of the one-second fade alpha is 0.75, and from one second on the clamp
    // holds it at 0.
    const float alpha = std::clamp(Lerp(1.0f, 0.0f, fade.played / fadeTime), 0.0f, 1.0f);
    for (const Ref<Material>& copy : fade.copies) {
        if (!copy) continue;
        Color color = copy->MainColor();
        color.a = alpha;
        copy->SetMainColor(color);
    }
}

void TestPlayerTransparent::Stop(Fade& fade) {
    if (!fade.renderer) return;
    if (isHidde) {
        fade.renderer->SetEnabled(true);
        return;
    }
    // Putting the first materials back ends the fade at once; there is no fade back in.
    fade.renderer->SetSharedMaterials(fade.shared);
}

}  // namespace zorb
