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

// The debug pass draws every layer in a dim flat colour without its texture, so that even a flare whose
// textures show nothing can be placed.
TEST_F(HaloFlareTest, TheDebugPassDrawsLayersWithoutTheirTextures) {
    const Vector3 at = camera->WorldToScreenPoint(source->GetTransform().Position());
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const Ref<Texture2D> black = New<Texture2D>(4, 4);
    for (int i = 0; i < 16; ++i) black->SetPixel(i % 4, i / 4, Color::black);
    black->Apply();
    flare->defaultIrisTexture = black;
    source->SetEnabled(false);
    const Picture plain = Frame();
    source->SetEnabled(true);
    EXPECT_NEAR(Brightness(Frame(), x - 6, y - 6, x + 6, y + 6),
                Brightness(plain, x - 6, y - 6, x + 6, y + 6), 0.01f);
    flare->configuration.debugMode = true;
    const Picture debug = Frame();
    const float glow =
        Brightness(debug, x - 3, y - 3, x + 3, y + 3) - Brightness(plain, x - 3, y - 3, x + 3, y + 3);
    EXPECT_GT(glow, 0.1f);
    EXPECT_LT(glow, 0.5f);  // A third of the layer's colour, not all of it.
}

TEST_F(HaloFlareTest, ASourceBehindTheCameraCountsAsHidden) {
    source->GetTransform().SetPosition({0, 1, -20});
    Step();
    EXPECT_EQ(flare->occlusionCache[0], Vector2(1));
}

}  // namespace
}  // namespace zorb
