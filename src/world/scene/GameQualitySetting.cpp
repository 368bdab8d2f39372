/*
 * Keeps a per-run registry of live quality settings and switches the objects of two sets on or off
 * by level. Creation enters an instance in the registry and destruction takes it out.
 */
#include "world/scene/GameQualitySetting.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

namespace {
PerRun<std::vector<Ref<GameQualitySetting>>> instances;
}

std::vector<Ref<GameQualitySetting>>& GameQualitySetting::GameQualityList() {
    return *instances;
}

void GameQualitySetting::Describe(Type<GameQualitySetting>& type) {
    type.Field("highLevel", &GameQualitySetting::highLevel).Field("lowLevel", &GameQualitySetting::lowLevel);
}

void GameQualitySetting::OnCreated() {
    instances->push_back(this);
}

void GameQualitySetting::OnDestroyed() {
    // The registry may not exist at this point; then there is nothing to remove, and none is made
    // for it.
    if (auto* list = instances.IfMade()) std::erase(*list, Ref<GameQualitySetting>(this));
}

void GameQualitySetting::SetQualityLevel(int level) {
    const auto& shown = level == 1 ? highLevel : lowLevel;
    const auto& hidden = level == 1 ? lowLevel : highLevel;
    for (const Ref<SceneObject>& object : shown) {
        if (object) object->SetActive(true);
    }
    for (const Ref<SceneObject>& object : hidden) {
        // An object in both sets was switched on just above, so it is skipped here. At level 1
        // with high {a, b} and low {b, c}, only c goes off.
        if (object && std::ranges::find(shown, object) == shown.end()) object->SetActive(false);
    }
}

void HouseTop::Describe(Type<HouseTop>& type) {
    type.Field("rendererList", &HouseTop::rendererList)
        .Field("showList", &HouseTop::showList)
        .Field("showType", &HouseTop::showType);
}

void HouseTop::OnStarted() {
    if (rendererList.empty()) SetEnabled(false);
}

}  // namespace zorb
