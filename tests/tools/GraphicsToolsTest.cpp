/*
 * Checks the graphics debugging tools by drawing small scenes and reading back what the tools
 * leave behind: overdraw figures, normal lines and exported effect frames. A test builds its scene
 * from a tagged camera and a few primitives, advances frames with Step, then reads component
 * fields, screen pixels or files under its data folder. The capture tests configure the component
 * while its object is inactive, because activation starts it with the settings it then holds. Time
 * scale, render target and background colour are borrowed by the tools, so the tests also check
 * that they are handed back.
 */
#include <filesystem>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "tools/ToolTypes.h"
#include "tools/graphics/OverdrawReader.h"
#include "tools/helpers/TestHelpers.h"

namespace zorb {
namespace {

// GoogleTest constructs a new fixture for each test, so the normals test can pick another
// resolution and the next test still starts at 320 by 180.
class GraphicsTools : public EngineTest {
protected:
    GraphicsTools() {
        RegisterGraphicsTypes();
        RegisterToolTypes();
        Screen::SetResolution(320, 180);
    }

    /// A camera at the origin looking along +z.
    static Ref<Camera> MakeCamera() {
        const auto object = New<SceneObject>("Main Camera");
        object->tag = "MainCamera";
        const Ref<Camera> camera = object->AddComponent<Camera>();
        // With a solid clear, pixels that no object covers show backgroundColor, which the tests
        // set and read back.
        camera->clearMode = CameraClearMode::SolidColor;
        return camera;
    }

    /// A quad facing the camera at that distance, in a colour of the transparent shader.
    static Ref<SceneObject> Layer(float z, float x, const Color& color) {
        // The depth comes before the sideways offset: Layer(2.5f, 0.6f, ...) stands at x = 0.6, z
        // = 2.5. The quad gets a material of its own, so its colour leaves the other layers alone.
        const Ref<SceneObject> quad = Primitives::Create(PrimitiveType::Quad);
        quad->GetTransform().SetPosition({x, 0, z});
        const auto material = New<Material>(Shader::Get("Unlit/Transparent"));
        material->SetMainColor(color);
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return quad;
    }
};

TEST_F(GraphicsTools, ThreeOverlappingLayersMeasureThree) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<OverdrawReader> reader = camera->GetSceneObject().AddComponent<OverdrawReader>();
    Step();
    EXPECT_EQ(reader->maxOverDraw, 0);
    EXPECT_EQ(reader->avgOverDraw, 0) << "no drawn pixel gives 0";

    // The quads stand at z = 3, 4 and 5 with x = 0, 0.3 and 0.6. Perspective shrinks the shifts
    // (0.3 / 4 = 0.075, 0.6 / 5 = 0.12), so the middle is covered three times and the edges less
    // often.
    for (int i = 0; i < 3; ++i)
        Layer(3.0f + static_cast<float>(i), 0.3f * static_cast<float>(i), Color(1, 1, 1, 0.3f));
    camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    Step();
    EXPECT_NEAR(reader->maxOverDraw, 3, 0.05f);
    // The average runs over drawn pixels alone, so it starts at 1; the overlap lifts it and the
    // thinly covered edges keep it under 3.
    EXPECT_GT(reader->avgOverDraw, 1);
    EXPECT_LT(reader->avgOverDraw, 3);
    EXPECT_EQ(camera->backgroundColor, Color(0.2f, 0.4f, 0.6f, 1)) << "the camera's own colour comes back";

    reader->isOpenOverDraw = false;
    Step();
    const Picture shown = Graphics::ReadScreen();
    // The corner lies outside the quads and shows the background, whose blue of 0.6 is about 153
    // of 255.
    EXPECT_GT(shown.At(0, 0).b, 100) << "with the meter off the scene draws as it is";
}

TEST_F(GraphicsTools, NormalsAreDrawnAsRedLinesFromTheScaledVerticesWithoutTheRotation) {
    Screen::SetResolution(640, 360);
    const Ref<Camera> camera = MakeCamera();
    camera->backgroundColor = Color(0, 0, 0, 1);
    const Ref<SceneObject> cube = Primitives::Create(PrimitiveType::Cube);
    cube->GetTransform().SetPosition({0, 0, 6});
    cube->GetTransform().SetLocalScale({2, 1, 1});
    cube->GetTransform().SetLocalEulerAngles({25, 35, 0});
    // The cube's own renderer is off, so that lit pixels come from the normal lines.
    cube->GetComponent<MeshRenderer>()->SetEnabled(false);
    const Ref<ShowNormals> normals = cube->AddComponent<ShowNormals>();
    normals->length = 0.5f;
    normals->bias = {0, 0.25f, 0};

    const Mesh& mesh = *cube->GetComponent<MeshFilter>()->sharedMesh;
    const auto lines = normals->Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(mesh.VertexCount()));
    for (size_t i = 0; i < lines.size(); ++i) {
        // A vertex at (0.5, 0.5, -0.5) starts its line at (1, 0.75, 5.5): scaled, raised by the
        // bias, moved to z = 6. With the normal (0, 0, -1) and length 0.5 the line ends at (1,
        // 0.75, 5). The angles set above play no part.
        const Vector3 start = mesh.Vertices()[i] * Vector3(2, 1, 1) + Vector3(0, 0.25f, 6);
        EXPECT_NEAR(glm::distance(lines[i].first, start), 0, 1e-5f) << i;
        EXPECT_NEAR(glm::distance(lines[i].second, start + mesh.Normals()[i] * 0.5f), 0, 1e-5f) << i;
    }

    Step();
    const Picture shown = Graphics::ReadScreen();
    File::WriteAllBytes(data.Root() + "/normals.png", shown.EncodePng());
    int red = 0, other = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const auto pixel = shown.At(x, y);
            // Pixels whose channels add up to 30 or less pass as background. A faded red such as
            // (150, 0, 0) counts as other and fails the test, so the lines must have their full
            // strength.
            if (pixel.r > 200 && pixel.g < 40 && pixel.b < 40)
                ++red;
            else if (pixel.r + pixel.g + pixel.b > 30)
                ++other;
        }
    }
    EXPECT_GT(red, 400) << "the lines show";
    EXPECT_EQ(other, 0) << "in red alone";

    // A filter without a mesh draws nothing, and the next frame has no lines of the last one.
    cube->GetComponent<MeshFilter>()->sharedMesh = nullptr;
    EXPECT_TRUE(normals->Lines().empty());
    Step();
    const Picture empty = Graphics::ReadScreen();
    EXPECT_EQ(empty.At(shown.width / 2, shown.height / 2).r, 0);
}

TEST_F(GraphicsTools, EffectFramesAreWrittenWithAlpha) {
    const Ref<Camera> camera = MakeCamera();
    camera->GetSceneObject().SetName("Spark");
    Layer(3, 0, Color(1, 0.5f, 0, 1));
    const auto glow = Layer(2.5f, 0.6f, Color(0, 0, 1, 0.5f));
    camera->GetSceneObject().SetActive(false);
    const Ref<EffectFrame> capture = camera->GetSceneObject().AddComponent<EffectFrame>();
    const std::string root = data.Root() + "/frames";
    capture->folder = root;
    capture->frameCount = 3;
    capture->screenWidth = 320;
    capture->screenHeight = 180;
    camera->GetSceneObject().SetActive(true);
    // Six frames are more than the three to capture, so the capture can finish, and a fourth file
    // would show up if it ran on.
    Step(6);
    EXPECT_EQ(Time::CaptureFrameRate(), 25);
    EXPECT_EQ(log.Count("Finish"), 1);
    EXPECT_FALSE(capture->Enabled());
    EXPECT_EQ(Time::TimeScale(), 1) << "the time scale comes back";
    for (const char* name : {"0001.png", "0002.png", "0003.png"})
        EXPECT_TRUE(File::Exists(root + "/Spark/" + name)) << name;
    EXPECT_FALSE(File::Exists(root + "/Spark/0004.png"));

    const Picture frame = Picture::Decode(File::ReadAllBytes(root + "/Spark/0001.png"));
    ASSERT_EQ(frame.width, 320);
    const Color32 corner = frame.At(0, 0);
    EXPECT_EQ(corner.a, 0) << "where nothing is drawn";
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
    // Column 150 is just left of the middle, on the orange quad and clear of the blue one at x =
    // 0.6; column 215 is on the blue one alone.
    const Color32 centre = frame.At(150, 90);
    EXPECT_EQ(centre.a, 255) << "an opaque pixel";
    EXPECT_GT(centre.r, 200);
    const Color32 glowing = frame.At(215, 90);
    // Half opacity gives 0.5 * 255, about 128, and full blue at half strength over black gives the
    // same figure.
    EXPECT_NEAR(glowing.a, 128, 8) << "a pixel of half the opacity";
    EXPECT_NEAR(glowing.b, 128, 8) << "its colour as the colour pass drew it over black";
    // With the variable set, the frame is copied out for viewing. Without the overwrite option
    // copy_file throws when the target already exists.
    if (const char* folder = std::getenv("ZORB_TEST_PICTURES"))
        std::filesystem::copy_file(root + "/Spark/0001.png", std::string(folder) + "/effect_frame.png",
                                   std::filesystem::copy_options::overwrite_existing);
    (void)glow;
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

TEST_F(GraphicsTools, AFailedCaptureGivesTheTimeScaleBack) {
    const auto object = New<SceneObject>("NoCamera");
    object->SetActive(false);
    const Ref<EffectFrame> capture = object->AddComponent<EffectFrame>();
    capture->folder = data.Root() + "/frames";
    capture->frameCount = 1;
    // A scale other than 1 shows that the capture restores the earlier value and does not just set
    // 1.
    Time::SetTimeScale(0.5f);
    object->SetActive(true);
    Step(2);
    EXPECT_GE(log.TakeErrors("the effect capture has no camera"), 1);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(GraphicsTools, AFrameThatCannotBeWrittenHandsTheCameraBack) {
    const Ref<Camera> camera = MakeCamera();
    camera->GetSceneObject().SetName("Spark");
    camera->GetSceneObject().SetActive(false);
    const Ref<EffectFrame> capture = camera->GetSceneObject().AddComponent<EffectFrame>();
    const std::string root = data.Root() + "/frames";
    capture->folder = root;
    capture->frameCount = 2;
    capture->screenWidth = 32;
    capture->screenHeight = 18;
    camera->GetSceneObject().SetActive(true);
    Step(1);
    std::filesystem::remove_all(root + "/Spark");
    // A plain file takes the folder's name while the capture is under way, so writing a frame
    // below that path must fail.
    File::WriteAllText(root + "/Spark", "not a folder");
    Step(2);
    EXPECT_GE(log.TakeErrors(), 1);
    EXPECT_FALSE(camera->targetTexture) << "the camera draws to the screen again";
    EXPECT_FALSE(Graphics::ActiveTarget().texture);
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace zorb
