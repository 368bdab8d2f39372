/*
 * Checks how draws are ordered and where they end up: the sort of a draw list, meshes queued for
 * one frame, command buffers, the screen overlay, fog and the limit on lights. The first test
 * looks at the sorted list itself; the others step the engine and read pixels back. Settings such
 * as fog and quality are shared by the whole engine, so a test changes them between steps and
 * compares the two pictures.
 */
#include "engine/device/Screen.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {
namespace {

using DrawingTest = GraphicsTest;

TEST_F(DrawingTest, DrawsGoByLayerOrderQueueAndDistance) {
    const Ref<Mesh> mesh = Primitives::GetMesh(PrimitiveType::Quad);
    const Ref<Material> material = &Material::Default();
    DrawList list;
    // The draws differ in their order alone, and the number beside each call is its place in the
    // list, by which the result below names it.
    const auto add = [&](DrawOrder order) { list.Add({.mesh = mesh, .material = material}, order); };
    add({.sortingLayer = 1, .queue = RenderQueue::transparent, .distance = 1});  // 0
    add({.queue = RenderQueue::transparent, .distance = 1});                     // 1
    add({.queue = RenderQueue::transparent, .distance = 9});                     // 2
    add({.sortingOrder = 5, .queue = RenderQueue::transparent, .distance = 9});  // 3
    add({.queue = RenderQueue::opaque, .distance = 9});                          // 4
    add({.queue = RenderQueue::opaque, .distance = 1});                          // 5
    add({.queue = RenderQueue::background, .distance = 5});                      // 6
    // The sorting layer is compared first, then the sorting order, then the queue and last the
    // distance. So draw 3, with order 5, follows draw 1 although it is further away, and draw 0
    // comes last for its layer.
    list.Sort();
    std::vector<long> order;
    // Subtracting the start of the items from a pointer gives back the place at which the draw was
    // added.
    for (const DrawList::Item* item : list.Opaque()) order.push_back(item - list.Items().data());
    for (const DrawList::Item* item : list.Transparent()) order.push_back(item - list.Items().data());
    // Opaque first, near to far; then transparent far to near, with layers and orders above all.
    EXPECT_EQ(order, (std::vector<long>{6, 5, 4, 2, 1, 3, 0}));
}

TEST_F(DrawingTest, QueuedMeshesLastAFrameAndGoToTheirCamera) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Camera> other = MakeCamera();
    // The last argument limits the mesh to one camera, so the other one must keep its blue
    // background.
    Graphics::DrawMesh(*Primitives::GetMesh(PrimitiveType::Cube), Matrix4(1), *Flat(Color::red), 0, camera);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
    EXPECT_TRUE(IsNear(Middle(*other->targetTexture), Color::blue));
    // Nothing queues the mesh again, so the second frame is empty.
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::blue));
}

TEST_F(DrawingTest, CommandBuffersRunAtTheirEventsWithTemporaries) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<SceneObject> cube = Shape(Color::red);
    const Ref<CommandBuffer> buffer = New<CommandBuffer>();
    const ShaderId grab = "_Grab";
    // The temporary has to be requested before a command uses its name; the last part of this test
    // shows the failure otherwise.
    buffer->GetTemporary(grab, {side, side});
    buffer->Blit(RenderTargetId::CameraTarget(), grab);
    buffer->SetGlobalTexture("_Grabbed", grab);
    buffer->SetRenderTarget(RenderTargetId::CameraTarget());  // The blit left its own target active.
    buffer->DrawRenderer(cube->GetComponent<MeshRenderer>(), Flat(Color::green));
    // At this event the red cube is already in the picture. The blit copies it, and the green draw
    // then covers it in the target but not in the copy.
    camera->AddCommandBuffer(CameraEvent::AfterOpaque, *buffer);
    Ref<Texture> grabbed;
    Camera::GetEvents().afterRender +=
        [&](const Ref<Camera>&) { grabbed = Shader::Globals().GetTexture("_Grabbed"); };
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::green));  // Drawn over the red one.
    ASSERT_TRUE(grabbed);
    EXPECT_TRUE(IsNear(Middle(*grabbed.As<RenderTexture>()), Color::red));  // What stood before.
    camera->RemoveCommandBuffer(CameraEvent::AfterOpaque, buffer);
    EXPECT_EQ(camera->CommandBufferCount(), 0);

    const Ref<CommandBuffer> broken = New<CommandBuffer>();
    broken->Blit(ShaderId("_Never"), RenderTargetId::CameraTarget());
    EXPECT_TRUE(FailsWith([&] { broken->Execute(camera.Get()); }, "no temporary texture \"_Never\""));
}

TEST_F(DrawingTest, TheOverlayDrawsInScreenPixelsOverTheCameras) {
    Screen::SetResolution(40, 30);
    const Ref<Camera> camera = MakeCamera();
    // Without a target texture the camera draws to the screen, which the overlay then covers in
    // part.
    camera->targetTexture = nullptr;
    Engine::Schedule(FramePhase::OverlayCanvases, [] {
        Graphics::BeginOverlay();
        Graphics::DrawTexture({30, 20, 10, 10}, &Texture2D::Plain("white"));
    });
    Step();
    const Picture screen = Graphics::ReadScreen();
    EXPECT_EQ(screen.width, 40);
    // The rectangle covers x from 30 to 40 and y from 20 to 30. The next two points leave it on
    // one axis each, which would show a swapped or flipped axis.
    EXPECT_TRUE(IsNear(screen.At(35, 25), Color::white));
    EXPECT_TRUE(IsNear(screen.At(25, 25), Color::blue));
    EXPECT_TRUE(IsNear(screen.At(35, 15), Color::blue));
}

TEST_F(DrawingTest, FogHidesWhatLiesFarAway) {
    const Ref<Camera> camera = MakeCamera();
    RenderSettings::Values& settings = RenderSettings::Get();
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogColor = Color::yellow;
    settings.fogStartDistance = 1;
    settings.fogEndDistance = 3;
    Shape(Color::white)->GetComponent<MeshRenderer>()->SetSharedMaterial(&Material::Default());
    Step();
    // The cube lies beyond the end distance of 3, so the fog covers it completely.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::yellow));
    // Linear fog grows from the start to the end distance: something 5 away now gets (5 - 1) /
    // 299, about one percent.
    settings.fogEndDistance = 300;
    Step();
    const Color cube = Middle(*camera->targetTexture);
    // Yellow has full red and no blue, so fog would show as a gap between the two channels.
    EXPECT_LT(cube.r - cube.b, 0.05f);  // The cube in its ambient light, with no yellow.
}

TEST_F(DrawingTest, TheQualityLevelCapsTheLightsAnObjectTakes) {
    const Ref<Camera> camera = MakeCamera();
    // With the ambient light black, whatever brightness the cube has comes from the lamp.
    RenderSettings::Get().ambientLight = Color::black;
    Shape(Color::white)->GetComponent<MeshRenderer>()->SetSharedMaterial(&Material::Default());
    const Ref<Light> lamp = Spawn<Light>();
    lamp->type = LightType::Point;
    lamp->GetTransform().SetPosition({0, 0, -1.5f});
    Step();
    EXPECT_GT(Middle(*camera->targetTexture).r, 0.3f);
    // The lamp stays on, but a limit of zero keeps it from the cube, which must turn almost black.
    QualitySettings::Get().pixelLightCount = 0;
    Step();
    EXPECT_LT(Middle(*camera->targetTexture).r, 0.02f);
    EXPECT_TRUE(FailsWith([] { QualitySettings::SetQualityLevel(7); }, "7"));
}

}  // namespace
}  // namespace zorb
