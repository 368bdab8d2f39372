#pragma once

#include "engine/scene/Component.h"

namespace zorb {

class Renderer;

/// Two sets of objects of a scene, shown for high and for low graphics quality. The scripts switch every
/// instance at once or one of them.
class GameQualitySetting : public Component {
public:
    std::vector<Ref<SceneObject>> highLevel;
    std::vector<Ref<SceneObject>> lowLevel;

    /// The live instances, in creation order.
    static std::vector<Ref<GameQualitySetting>>& GameQualityList();

    static void Describe(Type<GameQualitySetting>& type);

    /// 1 shows the high set, any other level the low set; an object in both stays shown.
    void SetQualityLevel(int level);

    void OnCreated() override;
    void OnDestroyed() override;
};

/// Marks a roof or other occluder with what the scripts fade or hide when it stands between the camera and
/// the player.
class HouseTop : public Component {
public:
    enum class ShowType { Transparent = 0, Occlusion = 1 };

    std::vector<Ref<Renderer>> rendererList;
    std::vector<Ref<SceneObject>> showList;
    ShowType showType = ShowType::Transparent;

    static void Describe(Type<HouseTop>& type);

    /// A marker without renderers switches itself off; its data can still be read.
    void OnStarted() override;
};

}  // namespace zorb
