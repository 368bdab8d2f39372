/*
 * Draws an agent's walk round a carved block from above and checks the picture as well as the
 * path. Balls dropped along the way make the trail visible, and the image is saved for people to
 * look at. The ground is built before the block and the walker exist, because the build collects
 * whatever is drawn.
 */
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

class NavigationSceneTest : public EngineTest {
protected:
    static Ref<SceneObject> Shape(PrimitiveType type, const Color& color, const Vector3& position,
                                  const Vector3& scale = Vector3(1)) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        // A copy, because colouring the default material itself would change every shape that
        // shares it.
        const Ref<Material> material = Material::Default().Copy();
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        shape->GetTransform().SetLocalScale(scale);
        return shape;
    }
};

TEST_F(NavigationSceneTest, AnAgentsTrailBendsRoundACarvedBlock) {
    const Ref<Camera> camera = Spawn<Camera>();
    // The camera draws into a texture so that the pixels can be read back.
    camera->targetTexture = New<RenderTexture>(400, 400, 24);
    camera->GetTransform().SetPosition({0, 16, 0});
    // Turned 90 about x, the camera looks straight down.
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    const Ref<Light> sun = Spawn<Light>();
    sun->type = LightType::Directional;
    sun->GetTransform().SetEulerAngles({70, 20, 0});

    Shape(PrimitiveType::Plane, Color::gray, {}, {1.2f, 1, 1.2f});
    NavMesh::Build({}, allLayers, NavMeshCollectGeometry::RenderMeshes);
    const Ref<SceneObject> block = Shape(PrimitiveType::Cube, Color::red, {0, 1, 0}, {2, 2, 6});
    block->AddComponent<NavMeshObstacle>()->carving = true;
    const Ref<SceneObject> walker = Shape(PrimitiveType::Capsule, Color::blue, {-5, 1, 0});
    const Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    // The capsule's centre is 1 above its foot, so the offset keeps it standing on the ground.
    agent->baseOffset = 1;
    // Lets the block cut its hole before the path is planned.
    Step();
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));

    // A small green ball where it was every third of a second.
    for (int frame = 0; frame < 150 && agent->RemainingDistance() > 0.05f; ++frame) {
        if (frame % 10 == 0) Shape(PrimitiveType::Sphere, Color::green, agent->NextPosition(), Vector3(0.3f));
        Step();
    }
    // The loop also ends after 150 frames, so arrival has to be checked here.
    EXPECT_LT(agent->RemainingDistance(), 0.05f);
    Step();
    const Picture picture = camera->targetTexture->ReadPixels();
    // Written before the colour checks, so there is a picture to look at when they fail.
    File::WriteAllBytes(BuildPath("tests/navigation-scene.png"), picture.EncodePng());

    // The block is drawn in the middle, and the trail passes beside it, not over it.
    const auto seen = [&](const Vector3& point) {
        const Vector3 at = camera->WorldToScreenPoint(point);
        return picture.At(Truncate(at.x), Truncate(at.y));
    };
    // The point is the middle of the block's top, at y = 2. Red must beat green by 0.2, which
    // neither the gray ground nor a green ball would do.
    EXPECT_GT(seen({0, 2, 0}).r, seen({0, 2, 0}).g + 0.2f);
    // The walker's top is 1 above its centre, and that is what the camera sees from above.
    EXPECT_GT(seen(walker->GetTransform().Position() + Vector3(0, 1, 0)).b, 0.3f);
}

}  // namespace
}  // namespace zorb
