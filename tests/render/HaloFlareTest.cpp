#include "engine/physics/Collider.h"
#include "render/PostSceneTest.h"
#include "render/flare/HaloFlare.h"

namespace zorb {
namespace {

class HaloFlareTest : public PostSceneTest {
public:
    Ref<HaloFlare> flare = camera->GetSceneObject().AddComponent<HaloFlare>();
    Ref<HaloFlareLight> source = Spawn<HaloFlareLight>();

    HaloFlareTest() {
        flare->onlyInLayer = allLayers;
        HaloFlareLayer ghost;
        ghost.distance = 1.2f;
        ghost.scale = 0.08f;
        ghost.color = {0.3f, 0.5f, 1, 1};
        flare->layers[0].scale = 0.3f;
        flare->layers.push_back(ghost);
        source->GetTransform().SetPosition({-2, 2.5f, 3});
    }
};

TEST_F(HaloFlareTest, AVisibleSourceGlowsAndAHiddenOneFades) {
    const Vector3 at = camera->WorldToScreenPoint(source->GetTransform().Position());
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const auto glowAt = [&](const Picture& p) { return Brightness(p, x - 6, y - 6, x + 6, y + 6); };
    source->SetEnabled(false);
    const Picture plain = Frame();
    source->SetEnabled(true);
    const Picture lit = Frame();
    EXPECT_GT(glowAt(lit), glowAt(plain) + 0.15f);
    EXPECT_EQ(flare->occlusionCache.size(), 1u);
    EXPECT_LT(flare->occlusionCache[0].x, 0.01f);

    // A wall between the camera and the light: the rays hit it and the flare goes.
    const Ref<BoxCollider> wall = Spawn<BoxCollider>();
    wall->GetTransform().SetPosition({-1, 2, -1.5f});
    wall->size = {3, 3, 0.2f};
    Step(10);
    EXPECT_GT(flare->occlusionCache[0].x, 0.99f);
    EXPECT_NEAR(glowAt(Frame()), glowAt(plain), 0.01f);
}

TEST_F(HaloFlareTest, ASourceBehindTheCameraCountsAsHidden) {
    source->GetTransform().SetPosition({0, 1, -20});
    Step();
    EXPECT_EQ(flare->occlusionCache[0], Vector2(1));
}

}  // namespace
}  // namespace zorb
