/*
 * Checks the two sides of shadow drawing: fitting a light camera around a box, and the running
 * components that follow the main camera or turn towards it. The second test steps a frame after
 * each spawn, since its results are read after that step.
 */
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/light/LightManager.h"
#include "render/shadow/ShadowMap.h"

namespace zorb {
namespace {

using ShadowUtilsTest = PostSceneTest;

TEST_F(ShadowUtilsTest, ALightCameraHoldsTheBoxAndBacksOffToSeeAllOfIt) {
    const Ref<Camera> light = Spawn<Camera>();
    light->SetEnabled(false);
    // The second vector acts as half sizes: height 1 gives the orthographic size, 2 / 1 the
    // aspect, and depth 3 puts the camera at z -3 with a far plane of 6.
    ShadowUtils::SetLightCamera({Vector3(0, 0, 0), Vector3(2, 1, 3)}, *light);
    EXPECT_TRUE(light->orthographic);
    EXPECT_FLOAT_EQ(light->orthographicSize, 1);
    EXPECT_FLOAT_EQ(light->Aspect(), 2);
    EXPECT_TRUE(IsNear(light->GetTransform().Position(), {0, 0, -3}));
    EXPECT_FLOAT_EQ(light->farClipPlane, 6);
}

TEST_F(ShadowUtilsTest, ThePlayerMapFollowsTheMainCameraAndALampFacesIt) {
    const Ref<ShadowMap> map = Spawn<ShadowMap>();
    Step();
    ASSERT_TRUE(map->ShadowCamera());
    EXPECT_EQ(&map->ShadowCamera()->GetTransform().Parent()->GetSceneObject(), &camera->GetSceneObject());
    EXPECT_TRUE(Shader::Globals().GetTexture("_shadowMap"));

    const Ref<PointLightLookAt> lamp = Spawn<PointLightLookAt>();
    lamp->XRotate = 0;
    lamp->GetTransform().SetPosition({0, 1.6f, 10});
    Step();
    EXPECT_TRUE(IsNear(lamp->GetTransform().Forward(), {0, 0, -1}));
}

}  // namespace
}  // namespace zorb
