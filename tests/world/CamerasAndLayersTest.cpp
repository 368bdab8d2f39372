/*
 * Covers world helpers that place cameras, number layers, switch quality sets, build sector meshes
 * and zoom a viewer. Most tests share a fixture with a tagged main camera; two others run the
 * layer numbering under different application settings. Behaviour spread over time is checked by
 * stepping the engine and comparing against positions worked out by hand.
 */
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Quaternion.h"
#include "support/EngineTest.h"
#include "world/LayerManager.h"
#include "world/camera/CameraFollowPlayer.h"
#include "world/camera/MouseMove.h"
#include "world/scene/DrawSectorSolid.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {
namespace {

class CamerasAndLayers : public EngineTest {
protected:
    // The follow component is never handed a camera; the tag set below is how this one can be
    // found.
    Ref<Camera> camera = MainCamera();

    static Ref<Camera> MainCamera() {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->GetSceneObject().tag = "MainCamera";
        return camera;
    }
};

TEST_F(CamerasAndLayers, FollowCameraSitsBehindAndAboveAtAClampedDistance) {
    const Ref<CameraFollowPlayer> follow = Spawn<CameraFollowPlayer>();
    follow->GetTransform().SetPosition({3, 0, 4});
    follow->m_followDistance = 30;  // Used as the maximum, 17.
    Step();
    // The limited distance is written back into the field, so a caller reads 17 and not the 30 it
    // set.
    EXPECT_EQ(follow->m_followDistance, 17);
    // The camera aims 0.8 above the character's origin.
    const Vector3 lookPoint = Vector3(3, 0.8f, 4);
    // Backing off 17 along a view tilted 40 degrees down gives about 10.9 up and 13.0 back, so the
    // camera stands near (3, 11.7, -9.0).
    const Vector3 expected = lookPoint - FromEuler(40, 0, 0) * Axis::forward * 17.0f;
    EXPECT_TRUE(IsNear(camera->GetTransform().Position(), expected, 1e-3f));
    EXPECT_NEAR(camera->GetTransform().EulerAngles().x, 40, 0.01f);
    EXPECT_EQ(camera->fieldOfView, 36);

    // It follows the character exactly, and a near setting is used as the minimum.
    follow->m_followDistance = 2;
    follow->GetTransform().Translate({0, 0, 10});
    Step();
    // 2 lies below the minimum of 6. One step is enough to arrive, as no smoothing lags behind the
    // move of 10.
    const Vector3 near = Vector3(3, 0.8f, 14) - FromEuler(40, 0, 0) * Axis::forward * 6.0f;
    EXPECT_TRUE(IsNear(camera->GetTransform().Position(), near, 1e-3f));

    // Locked, the camera stays and only turns toward the character.
    follow->lockCameraPosition = true;
    // Taken before the character moves, so that it proves the lock.
    const Vector3 held = camera->GetTransform().Position();
    follow->GetTransform().Translate({5, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(camera->GetTransform().Position(), held));
    // Locked, the aim is the character's position itself, without the 0.8 used above.
    const Vector3 toTarget = Normalized(follow->GetTransform().Position() - held);
    EXPECT_TRUE(IsNear(camera->GetTransform().Forward(), toTarget, 1e-3f));
}

TEST_F(CamerasAndLayers, LayerMasksAndTrees) {
    // 0x100 is bit 8 alone; 40 lies beyond a 32-bit mask and adds no further bit.
    EXPECT_EQ(LayerManager::GetLayerMask({8, 40}), 0x100);
    EXPECT_EQ(LayerManager::GetLayerMask({}), 0);
    // All bits but the listed ones: without bit 0 the mask is ~1, which is -2.
    EXPECT_EQ(LayerManager::GetLayerNoMask({0}), -2);
    const auto root = New<SceneObject>("root");
    const auto child = New<SceneObject>("child");
    child->GetTransform().SetParent(&root->GetTransform(), false);
    // Inactive children must be reached too, or they would turn up on the old layer once
    // activated.
    child->SetActive(false);
    LayerManager::SetTransformLayers(&root->GetTransform(), 5);
    EXPECT_EQ(child->Layer(), 5);
    LayerManager::SetTransformLayers(nullptr, 5);
}

/// A run whose application names its own layers.
class OwnLayers : public EngineTest {
protected:
    OwnLayers()
        : EngineTest([](ApplicationSettings& settings) {
              // A name's place in this list is its number, counted from 0, so Terrain in third
              // place gets 2.
              settings.layers = {"Default", "", "Terrain", "UI"};
          }) {}
};

TEST_F(OwnLayers, TheGamesLayersAreNumberedAsTheApplicationNamesThem) {
    EXPECT_EQ(LayerManager::Default, 0);
    EXPECT_EQ(LayerManager::Terrain, 2);
    EXPECT_EQ(LayerManager::UI, 3);
    // A name the application does not list gives -1, which is no usable layer number.
    EXPECT_EQ(LayerManager::Water, -1);
    EXPECT_EQ(LayerManager::GetLayerMask({LayerManager::Terrain, LayerManager::UI}), 0b1100);
}

// After a run with its own layers: the numbers are looked up again for each run.
using BuiltInLayers = EngineTest;

TEST_F(BuiltInLayers, ServeARunWithoutItsOwn) {
    EXPECT_EQ(LayerManager::Terrain, 9);
    EXPECT_EQ(LayerManager::IgnoreRaycast, 2);
    EXPECT_EQ(LayerManager::Effect, 17);
}

TEST_F(CamerasAndLayers, QualitySetsKeepSharedObjectsShown) {
    const Ref<GameQualitySetting> setting = Spawn<GameQualitySetting>();
    const auto high = New<SceneObject>("high");
    const auto low = New<SceneObject>("low");
    const auto both = New<SceneObject>("both");
    const auto gone = New<SceneObject>("gone");
    setting->highLevel = {high, both, gone};
    setting->lowLevel = {low, both};
    // The destroyed object stays in highLevel, so switching has to pass over dead entries.
    SceneObject::DestroyImmediate(gone);
    EXPECT_EQ(GameQualitySetting::GameQualityList().size(), 1u);
    setting->SetQualityLevel(1);
    // An object in both lists must end up shown at either level; hiding the other list after
    // showing this one would lose it.
    EXPECT_TRUE(high->ActiveSelf() && !low->ActiveSelf() && both->ActiveSelf());
    setting->SetQualityLevel(0);
    EXPECT_TRUE(!high->ActiveSelf() && low->ActiveSelf() && both->ActiveSelf());
    SceneObject::Destroy(setting);
    // Destroy takes effect with the step, and the component then leaves the static list.
    Step();
    EXPECT_TRUE(GameQualitySetting::GameQualityList().empty());

    const Ref<HouseTop> roof = Spawn<HouseTop>();
    Step();
    EXPECT_FALSE(roof->Enabled());
}

TEST_F(CamerasAndLayers, SectorsFanAroundTheirForward) {
    const Ref<SceneObject> sector = DrawSectorSolid::DrawSector("range", {0, 0, 1}, {0, 0, 0}, 90, 2);
    const Ref<Mesh> mesh = sector->GetComponent<MeshFilter>()->sharedMesh;
    // One centre and 101 rim points make 102 vertices; the 100 triangles between them take 300
    // indices.
    ASSERT_EQ(mesh->VertexCount(), 102);
    EXPECT_EQ(mesh->Triangles().size(), 300u);
    // Rim points start at half the angle to the left: at -45 degrees and radius 2, x is -√2 and z
    // is √2. Point 51 is 50 steps of 0.9 degrees later, exactly forward.
    EXPECT_TRUE(IsNear(mesh->Vertices()[1], {-std::sqrt(2.0f), 0, std::sqrt(2.0f)}));
    EXPECT_TRUE(IsNear(mesh->Vertices()[51], {0, 0, 2}));
    // Raised by 0.1 above the position passed in.
    EXPECT_TRUE(IsNear(sector->GetTransform().Position(), {0, 0.1f, 0}));
    EXPECT_EQ(sector->GetComponent<MeshRenderer>()->SharedMaterial()->MainColor(), Color(1, 0, 0, 0.5f));

    DrawSectorSolid::DrawSector(sector, {1, 0, 0}, {0, 0, 0}, 360, 1);
    const Ref<Mesh> disc = sector->GetComponent<MeshFilter>()->sharedMesh;
    // A full circle repeats its first rim point as its last, which closes the disc with the same
    // vertex count.
    EXPECT_TRUE(IsNear(disc->Vertices()[1], disc->Vertices()[101]));
    // This overload refills an existing object and fails on one that lacks the mesh components.
    EXPECT_FALSE(FailureOf([] {
                     DrawSectorSolid::DrawSector(New<SceneObject>("bare"), {0, 0, 1}, {}, 30, 1);
                 }).empty());
}

TEST_F(CamerasAndLayers, PinchesStepBetweenZoomStops) {
    const auto object = New<SceneObject>("viewer");
    // Kept inactive until the camera and the viewer are both in place, so neither starts half
    // assembled.
    object->SetActive(false);
    object->AddComponent<Camera>();
    const Ref<MouseMove> viewer = object->AddComponent<MouseMove>();
    object->SetActive(true);
    viewer->SetDefaultPosition({0, 1, -3}, {0, 1, -6}, {0, 1, -9});
    EXPECT_EQ(object->GetComponent<Camera>()->fieldOfView, 5);
    const auto pinch = [&](float from, float to) {
        for (int i = 0; i <= 4; ++i) {
            // Half the distance between the fingers, which lie on either side of x = 640: a gap of
            // 200 puts them 400 apart.
            const float gap = from + (to - from) * static_cast<float>(i) / 4;
            Input::InjectTouch(0, {640 - gap, 360});
            Input::InjectTouch(1, {640 + gap, 360});
            Step();
        }
        Input::InjectTouchEnd(0);
        Input::InjectTouchEnd(1);
        // The lifted fingers need a step to register, or the next pinch would run on from this
        // one.
        Step();
    };
    pinch(200, 50);  // Fingers together: one stop farther.
    // The view glides to its stop, hence the seconds of stepping before the comparison.
    StepFor(3);
    EXPECT_NEAR(object->GetComponent<Camera>()->fieldOfView, 15, 0.1f);
    EXPECT_NEAR(object->GetTransform().Position().z, -6, 0.1f);
    pinch(50, 200);  // Apart: one stop closer.
    StepFor(3);
    EXPECT_NEAR(object->GetComponent<Camera>()->fieldOfView, 5, 0.1f);
    // The argument is not an angle: from 5, the view settles at 35.
    viewer->ResetFieldOfView(0);
    StepFor(3);
    EXPECT_NEAR(object->GetComponent<Camera>()->fieldOfView, 35, 0.1f);
}

}  // namespace
}  // namespace zorb
