/*
 * Renders small scenes through cameras into textures and reads single pixels back to see what was
 * drawn. The scenes use flat colours over a blue background, so a pixel's colour tells which
 * object, or none, reached it. Along the way the tests cover culling, clearing, callbacks, image
 * filters, replacement shaders, cube maps and projections. Two helper components sit beside a
 * camera or renderer: one records the callbacks it hears, the other replaces the finished picture
 * by its negative. Changes to a scene show up after the next step, or after a direct call to
 * render.
 */
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Projector.h"

namespace zorb {
namespace {

/// Hears everything a camera or a renderer tells the components beside it.
class Witness final : public Component, public CameraListener, public RendererListener {
public:
    // Holds one word for each call, in the order they came, so a test can compare the whole
    // sequence. Clear it between steps to look at one frame alone.
    std::vector<std::string> heard;

    void OnBeforeCull() override { heard.emplace_back("cull"); }
    void OnBeforeRender() override { heard.emplace_back("render"); }
    void OnAfterRender() override { heard.emplace_back("rendered"); }
    void OnWillRender(Camera&) override { heard.emplace_back("will render"); }
    void OnBecameVisible() override { heard.emplace_back("visible"); }
    void OnBecameInvisible() override { heard.emplace_back("invisible"); }
};

/// Turns the picture into its negative.
class Negative final : public Component, public ImageFilter {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // The material is built for the first picture and kept, so later frames do not compile the
        // shader again.
        if (!material) {
            material = New<Material>(*New<Shader>(R"(shader "Test/Negative"
property _MainTex texture white
@fragment
void main() { vec4 c = texture(_MainTex, v_uv); fragColor = vec4(1.0 - c.rgb, 1.0); })"));
        }
        // The filter has to fill the destination itself. Red (1, 0, 0) comes out as cyan (0, 1,
        // 1), and the blue background as yellow.
        Graphics::Blit(&source, &destination, *material);
    }

    Ref<Material> material;
};

using CameraTest = GraphicsTest;

TEST_F(CameraTest, DrawsWhatItSeesOverItsBackground) {
    const Ref<Camera> camera = MakeCamera();
    Shape(Color::red);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
    // The corner lies outside the cube, so it shows the camera's background.
    EXPECT_TRUE(IsNear(PixelOf(*camera->targetTexture, 1, 1), Color::blue));
    EXPECT_EQ(Graphics::Counters().cameraRenders, 1);
}

TEST_F(CameraTest, ATexturesDepthIsMadeForTheFirstDrawThatUsesIt) {
    const Ref<Camera> camera = MakeCamera();
    RenderTexture& picture = *camera->targetTexture;
    // A far green wall drawn after a near red box, which hides the wall only by the depth test.
    const Ref<SceneObject> box = Shape(Color::red, {0, 0, -2});
    const Ref<SceneObject> wall = Shape(Color::green, {0, 0, 2});
    wall->GetTransform().SetLocalScale({4, 4, 1});
    // The higher queue puts the wall after the box. Without a depth test it would then paint over
    // the box.
    wall->GetComponent<MeshRenderer>()->SharedMaterial()->SetRenderQueue(2100);
    // Clearing it makes none, nor does a quad that only tests depth as the widgets do.
    box->SetActive(false);
    wall->GetComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(*New<Shader>(R"(shader "Test/Over"
zwrite Off
@fragment
void main() { fragColor = vec4(1.0); })")));
    Step(2);
    EXPECT_TRUE(picture.DepthWaits());
    // Four bytes a pixel are the colours alone, as no depth has been allocated after two frames.
    EXPECT_EQ(picture.MemorySize(), size_t{side} * side * 4);
    EXPECT_TRUE(IsNear(Middle(picture), Color::white));

    // The queue belongs to the material, so the new one has to be given 2100 again.
    wall->GetComponent<MeshRenderer>()->SetSharedMaterial(Flat(Color::green));
    wall->GetComponent<MeshRenderer>()->SharedMaterial()->SetRenderQueue(2100);
    box->SetActive(true);
    Step();
    EXPECT_FALSE(picture.DepthWaits());
    // Depth now adds another four bytes to each pixel.
    EXPECT_EQ(picture.MemorySize(), size_t{side} * side * 8);
    EXPECT_TRUE(IsNear(Middle(picture), Color::red)) << "the box hides the wall behind it";
    // Twelve pixels left of the middle is beside the box but still on the wall, which is four
    // times as wide.
    EXPECT_TRUE(IsNear(PixelOf(picture, side / 2 - 12, side / 2), Color::green));
    EXPECT_TRUE(IsNear(PixelOf(picture, 1, 1), Color::blue));
}

// Whatever aspect a script sets, a camera and a projector still make a projection and a frame is drawn.
TEST_F(CameraTest, AnyAspectStillProjects) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Projector> projector = Spawn<Projector>();
    Shape(Color::red);
    // Zero, a tiny value, a negative one, not-a-number and infinity would each spoil a plain
    // division by the aspect, or the matrix made from it.
    for (const float aspect : {0.0f, std::numeric_limits<float>::epsilon(), -1.0f, std::nanf(""), infinity}) {
        camera->SetAspect(aspect);
        projector->aspectRatio = aspect;
        Step();
        EXPECT_TRUE(IsFinite(projector->WorldToProjector()[0][0])) << aspect;
    }
    // The last aspect set was infinity; after the reset the camera must draw as usual, with
    // nothing left over from it.
    camera->ResetAspect();
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
}

TEST_F(CameraTest, CamerasRenderByDepthAndClearAsTheySay) {
    const Ref<Camera> front = MakeCamera();
    const Ref<Camera> back = MakeCamera();
    // Both cameras draw into one texture, and the greater depth makes the front one draw second.
    back->targetTexture = front->targetTexture;
    front->depth = 1;
    front->clearMode = CameraClearMode::Depth;
    // The masks split the scene: layer 8 goes to the front camera and the other layers to the back
    // one, so neither draws the other's object.
    front->cullingMask = LayerMask::Of(8);
    back->cullingMask = ~LayerMask::Of(8);
    Shape(Color::red);
    // Further away, yet drawn over the red one: the front camera keeps the colours and clears only the depth.
    const Ref<SceneObject> green = Shape(Color::green, {0, 0, 3});
    green->SetLayer(8);
    Step();
    RenderTexture& picture = *front->targetTexture;
    EXPECT_TRUE(IsNear(Middle(picture), Color::green));
    EXPECT_TRUE(IsNear(PixelOf(picture, 1, 1), Color::blue));

    // Clearing nothing keeps the last picture; a solid colour replaces it.
    back->SetEnabled(false);
    green->GetTransform().SetPosition({20, 0, 3});
    front->clearMode = CameraClearMode::Nothing;
    Step();
    EXPECT_TRUE(IsNear(Middle(picture), Color::green));
    front->clearMode = CameraClearMode::SolidColor;
    front->backgroundColor = Color::yellow;
    Step();
    EXPECT_TRUE(IsNear(Middle(picture), Color::yellow));
}

TEST_F(CameraTest, RenderersOutsideTheViewOrTheMaskAreCulled) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<SceneObject> cube = Shape(Color::red);
    const Ref<Witness> witness = cube->AddComponent<Witness>();
    const Ref<MeshRenderer> renderer = cube->GetComponent<MeshRenderer>();
    Step();
    EXPECT_TRUE(renderer->IsVisible());
    // The renderer learns that it became visible before it is told that it will be drawn.
    EXPECT_EQ(witness->heard, (std::vector<std::string>{"visible", "will render"}));

    witness->heard.clear();
    cube->GetTransform().SetPosition({0, 0, -10});  // Behind the camera.
    Step();
    EXPECT_FALSE(renderer->IsVisible());
    // A culled renderer hears of the change alone, with no call about being drawn.
    EXPECT_EQ(witness->heard, (std::vector<std::string>{"invisible"}));
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::blue));

    // The cube is back in view, so this time the mask is what keeps it out.
    cube->GetTransform().SetPosition({});
    cube->SetLayer(5);
    camera->cullingMask = ~LayerMask::Of(5);
    Step();
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::blue));
}

TEST_F(CameraTest, CallbacksComeInOrderAndFiltersTakeThePicture) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Witness> witness = camera->GetSceneObject().AddComponent<Witness>();
    camera->GetSceneObject().AddComponent<Negative>();
    Camera::Events& events = Camera::GetEvents();
    // For each stage the global event comes before the call to the components on the camera,
    // whatever order they were added in here.
    events.beforeCull += [&](const Ref<Camera>&) { witness->heard.emplace_back("event cull"); };
    events.beforeRender += [&](const Ref<Camera>& rendering) {
        EXPECT_EQ(Camera::Current(), rendering);
        witness->heard.emplace_back("event render");
    };
    events.afterRender += [&](const Ref<Camera>&) { witness->heard.emplace_back("event rendered"); };
    Shape(Color::red);
    Step();
    EXPECT_EQ(witness->heard, (std::vector<std::string>{"event cull", "cull", "event render", "render",
                                                        "event rendered", "rendered"}));
    // A current camera exists while one renders, as the handler above checks, and is gone once the
    // frame is done.
    EXPECT_FALSE(Camera::Current());
    // Both pixels are inverted, red to cyan and blue to yellow, so the filter took the background
    // along with the cube.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::cyan));
    EXPECT_TRUE(IsNear(PixelOf(*camera->targetTexture, 1, 1), Color::yellow));
}

TEST_F(CameraTest, TargetBuffersTakeTheSceneOnItsWayToTheTarget) {
    const Ref<Camera> camera = MakeCamera();
    // The buffers are 32 by 32 while the target is 64 by 64, so the copy at the end has to scale
    // the picture.
    const Ref<RenderTexture> color = New<RenderTexture>(32, 32);
    const Ref<RenderTexture> depth = New<RenderTexture>(32, 32, 24, RenderTextureFormat::Depth);
    camera->SetTargetBuffers(color, depth);
    Shape(Color::red);
    Step();
    EXPECT_TRUE(IsNear(Middle(*color), Color::red));
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));  // The camera copies it there.

    // A command buffer at the end takes over the copy.
    const Ref<CommandBuffer> buffer = New<CommandBuffer>();
    // The camera target named here is the final texture and not the colour buffer: the clear turns
    // the former green and leaves the latter red.
    buffer->SetRenderTarget(RenderTargetId::CameraTarget());
    buffer->ClearRenderTarget(false, true, Color::green);
    camera->AddCommandBuffer(CameraEvent::AfterEverything, *buffer);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::green));
    EXPECT_TRUE(IsNear(Middle(*color), Color::red));

    // A texture that holds depth alone cannot stand in for the colour buffer.
    EXPECT_TRUE(FailsWith([&] { camera->SetTargetBuffers(depth); }, "no colour"));
}

TEST_F(CameraTest, ReplacementShadersDrawByTag) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<SceneObject> opaque = Shape(Color::red, {-1, 0, 0});
    const Ref<SceneObject> clear = Shape(Color::red, {1, 0, 0});
    clear->GetComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(Shader::Get("Unlit/Transparent")));
    const Ref<Shader> white = New<Shader>(R"(shader "Test/White"
tag RenderType Opaque
@fragment
void main() { fragColor = vec4(1.0); })");
    // Finds the pixel at which an object's centre appears, so the checks need no fixed positions
    // for the two cubes.
    const auto at = [&](const Ref<SceneObject>& object) {
        const Vector3 point = camera->WorldToScreenPoint(object->GetTransform().Position());
        return PixelOf(*camera->targetTexture, Truncate(point.x), Truncate(point.y));
    };

    // With a tag name given, an object is drawn if its own shader's value for that tag matches one
    // in the replacement. The opaque cube matches; the transparent one is left out and its pixel
    // stays blue.
    camera->SetReplacementShader(white, "RenderType");
    Step();
    EXPECT_TRUE(IsNear(at(opaque), Color::white));
    EXPECT_TRUE(IsNear(at(clear), Color::blue));  // No technique of the shader has its tag.

    // Without a tag name nothing is compared, and the transparent cube is drawn in white as well.
    camera->SetReplacementShader(white);
    Step();
    EXPECT_TRUE(IsNear(at(clear), Color::white));

    camera->ResetReplacementShader();
    Step();
    EXPECT_TRUE(IsNear(at(opaque), Color::red));
}

TEST_F(CameraTest, PublishesTheDepthOfWhatItSees) {
    const Ref<Camera> camera = MakeCamera();
    camera->depthTextureMode = DepthTextureMode::Depth;
    Shape(Color::red);
    std::optional<Picture> depth;
    // The texture is read inside the callback, while the camera has just finished with it, and the
    // picture is kept for the checks after the step.
    Camera::GetEvents().afterRender += [&](const Ref<Camera>&) {
        const Ref<Texture> texture = Shader::Globals().GetTexture("_CameraDepthTexture");
        ASSERT_TRUE(texture);
        depth = texture.As<RenderTexture>()->ReadPixels();
    };
    Step();
    // A failed assertion in the callback leaves only the callback, so the test has to check here
    // that a picture was really taken.
    ASSERT_TRUE(depth);
    EXPECT_LT(depth->At(side / 2, side / 2).r, 250);  // The cube's face.
    EXPECT_EQ(depth->At(1, 1).r, 255);                // The far plane.
}

TEST_F(CameraTest, CapturesTheSixDirectionsOfACube) {
    const Ref<Camera> camera = MakeCamera({});
    // The camera is switched off, since the call below renders the faces by itself without a step.
    camera->SetEnabled(false);
    // The order is that of the faces: +x, -x, +y, -y, +z, -z. The index of a shape is therefore
    // the face that must show it.
    const std::pair<Vector3, Color> shapes[] = {{{3, 0, 0}, Color::red},    {{-3, 0, 0}, Color::green},
                                                {{0, 3, 0}, Color::yellow}, {{0, -3, 0}, Color::cyan},
                                                {{0, 0, 3}, Color::white},  {{0, 0, -3}, Color::magenta}};
    for (const auto& [position, color] : shapes)
        Shape(color, position)->GetTransform().SetLocalScale(Vector3(3));
    // A small mark above the middle of +x, which the face shows in its lower half: its rows run down the
    // world.
    Shape(Color::black, {1.2f, 0.4f, 0})->GetTransform().SetLocalScale(Vector3(0.2f));
    // And one toward +z, which it shows on its left: its columns run toward -z.
    Shape(Color::gray, {1.2f, 0, 0.4f})->GetTransform().SetLocalScale(Vector3(0.2f));
    const Ref<RenderTexture> cube =
        New<RenderTexture>(RenderTextureDescriptor{32, 32, 0, RenderTextureFormat::RGBA32, true});
    camera->RenderToCubemap(*cube);
    for (int face = 0; face < 6; ++face) {
        // Row 22 and not the middle is read, which keeps clear of the two small marks on the first
        // face.
        EXPECT_TRUE(IsNear(PixelOf(*cube, 16, 22, face), shapes[face].second)) << "face " << face;
    }
    // The mark stands 0.4 up at a distance of 1.2, a third of the way to the edge. A third of 16
    // pixels is about 5, which from the middle at 16 leads to row 10.
    EXPECT_TRUE(IsNear(PixelOf(*cube, 16, 10, 0), Color::black));
    EXPECT_TRUE(IsNear(PixelOf(*cube, 16, 22, 0), Color::red));
    EXPECT_TRUE(IsNear(PixelOf(*cube, 10, 16, 0), Color::gray));
    EXPECT_TRUE(IsNear(PixelOf(*cube, 22, 16, 0), Color::red));
    EXPECT_TRUE(FailsWith([&] { camera->RenderToCubemap(*camera->targetTexture); }, "no cube"));
}

TEST_F(CameraTest, AnObliqueNearPlaneCutsAwayWhatLiesBeforeIt) {
    const Ref<Camera> camera = MakeCamera({0, 0, -5});
    Shape(Color::red, {0, 0, -3});  // Two metres ahead.
    Shape(Color::green, {0, 0, 2})->GetTransform().SetLocalScale(Vector3(4));
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
    // In camera space, the plane z = 4 faces away from the camera: only what lies beyond it stays.
    camera->SetProjectionMatrix(camera->ObliqueProjection({{0, 0, 1}, -4}));
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::green));
}

TEST_F(CameraTest, PointsAndRaysAgreeWithThePicture) {
    const Ref<Camera> camera = MakeCamera({1, 2, -5});
    camera->GetTransform().SetEulerAngles({10, 20, 0});
    // The camera takes the right half of a target 64 wide, so its pixels begin at x = 32, and
    // screen points have to include that shift.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->PixelRect(), (Rect{32, 0, 32, 64}));
    const Vector3 world{0.5f, 1, 3};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_TRUE(IsNear(camera->ScreenToWorldPoint(screen), world));
    const Ray ray = camera->ScreenPointToRay(Vector2(screen));
    EXPECT_TRUE(IsNear(glm::normalize(world - ray.origin), ray.direction));
    const auto corners = camera->FrustumCorners(10);
    // Corner 1 is the top left one, viewport (0, 1). Corners are given in camera space and must go
    // through the camera's matrix before they compare with a world point.
    EXPECT_TRUE(IsNear(camera->ViewportToWorldPoint({0, 1, 10}),
                       MultiplyPoint(camera->CameraToWorldMatrix(), corners[1])));

    // Only its half of the target is drawn.
    Shape(Color::red, world)->GetTransform().SetLocalScale(Vector3(40));
    // From here the huge cube fills the camera's whole view, so a pixel that is not red must lie
    // outside its rectangle.
    camera->GetTransform().SetPosition({1, 2, -25});
    const Ref<RenderTexture> target = camera->targetTexture;
    Step();
    EXPECT_TRUE(IsNear(PixelOf(*target, 48, 32), Color::red));
    // The left half does not even get the background colour: clearing keeps to the rectangle too.
    EXPECT_TRUE(IsNear(PixelOf(*target, 16, 32), Color::clear));
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndItsRenderCannotNest) {
    const Ref<Camera> camera = MakeCamera();
    EXPECT_FALSE(Camera::Main());
    camera->GetSceneObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), camera);
    // The handler runs in the middle of a render and asks the same camera for another, which must
    // be refused instead of recursing.
    Camera::GetEvents().beforeRender += [&](const Ref<Camera>& rendering) {
        EXPECT_TRUE(FailsWith([&] { rendering->Render(); }, "rendering already"));
    };
    camera->Render();
}

}  // namespace
}  // namespace zorb
