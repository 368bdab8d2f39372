#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace zorb {

class Material;
class Renderer;
class SceneObject;

/// A test of roofs that fade, or hide, while they stand between the main camera and the player, and of the
/// player's outline pass that shows through an occluding roof.
class TestPlayerTransparent : public Component {
public:
    bool isGradient = true;
    bool isHidde = false;  ///< Hide the roof's renderers instead of fading them.
    float height = 1;      ///< Of the point aimed at, above the object.

    static constexpr float fadeTime = 1;  ///< Seconds.

    static void Describe(Type<TestPlayerTransparent>& type);

    void OnStarted() override;
    void OnFrame() override;

private:
    struct Fade {
        Ref<Renderer> renderer;
        std::vector<Ref<Material>> shared;
        std::vector<Ref<Material>> copies;
        float played = 0;
    };
    struct Show {
        Ref<SceneObject> object;
        bool wasActive = false;
    };

    void Play(Fade& fade);
    void Stop(Fade& fade);
    void SetOutline(bool on);

    int mask_ = 0;
    std::vector<Ref<Material>> playerMaterials_;
    std::map<const Renderer*, Fade> fades_;
    std::map<const SceneObject*, Show> shows_;
};

}  // namespace zorb
