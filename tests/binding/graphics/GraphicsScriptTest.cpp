/*
 * Scripts set up rendering, read input and change device settings, and the results are checked
 * from Lua or by reading pixels back. The first test takes the whole path: Lua builds camera, cube
 * and material, C++ adds the mesh and steps a frame, and a second chunk copies the render target
 * into a texture. Input follows a similar order, injected first and visible to scripts after a
 * step. The checks also separate values that are pulled into range from values that raise an
 * error.
 */
#include "binding/BindingTest.h"
#include "engine/device/Input.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"

namespace zorb {
namespace {

using GraphicsScriptTest = BindingTest;

// The camera sits at z = -5 and looks along +z at the origin, onto a target of 32 by 32 pixels.
// The origin therefore projects to (16, 16) with a depth of 5, and the ray through that pixel
// points straight along z. Background and cube are pure blue and pure red, so a single channel
// tells which of them a pixel shows.
TEST_F(GraphicsScriptTest, ScriptsBuildASceneAndReadBackItsPixels) {
    ASSERT_TRUE(Runs(R"lua(
        local object = Engine.SceneObject.New("Main Camera")
        object.tag = "MainCamera"
        camera = object:AddComponent(Engine.Camera)
        camera.clearFlags = Engine.CameraClearFlags.SolidColor
        camera.backgroundColor = Color.New(0, 0, 1, 1)
        camera.targetTexture = Engine.RenderTexture.New(32, 32, 24)
        object.transform.position = Vector3.New(0, 0, -5)
        assert(Engine.Camera.main == camera and camera.pixelWidth == 32)

        local cube = Engine.SceneObject.New("Cube")
        local renderer = cube:AddComponent(Engine.MeshRenderer)  -- Which brings the mesh filter along.
        cube:AddComponent(Engine.MeshFilter)
        local material = Engine.Material.New(Engine.Shader.Find("Unlit/Color"))
        material:SetColor("_Color", Color.New(1, 0, 0, 1))
        renderer.sharedMaterial = material
        assert(renderer.sharedMaterial.shader.name == "Unlit/Color")
        assert(material:GetColor("_Color") == Color.New(1, 0, 0, 1))
        material:EnableKeyword("GLOW")
        assert(material:IsKeywordEnabled("GLOW") and not material:IsKeywordEnabled("DIM"))
        assert(material.renderQueue == 2000 and material.passCount == 1)
        assert(Engine.Shader.Find("Nothing") == nil)

        local point = camera:WorldToScreenPoint(Vector3.zero)
        assert(math.abs(point.x - 16) < 0.01 and math.abs(point.y - 16) < 0.01 and math.abs(point.z - 5) < 0.01)
        local ray = camera:ScreenPointToRay(Vector3.New(16, 16, 0))
        assert(math.abs(ray.direction.z - 1) < 0.001)
    )lua"));
    // The script gave the cube a filter and a material but no mesh; the shape is set from C++
    // before the frame is drawn.
    SceneObject::Find("Cube")->GetComponent<MeshFilter>()->sharedMesh =
        Primitives::GetMesh(PrimitiveType::Cube);
    // The camera draws into its target during this step, so it has to come before the pixels are
    // read.
    Step();
    // ReadPixels copies from the active render texture, which is why the camera's target is made
    // active first. Pixel (16, 16) lies on the cube and must be red; (0, 0) lies outside it and
    // must be the blue background.
    ASSERT_TRUE(Runs(R"lua(
        local texture = Engine.Texture2D.New(32, 32)
        Engine.RenderTexture.active = camera.targetTexture
        texture:ReadPixels(Engine.Rect.New(0, 0, 32, 32), 0, 0)
        texture:Apply()
        local middle, corner = texture:GetPixel(16, 16), texture:GetPixel(0, 0)
        assert(middle.r > 0.99 and middle.b < 0.01, tostring(middle))
        assert(corner.b > 0.99 and corner.r < 0.01, tostring(corner))
        assert(#texture:EncodeToPNG() > 50)
    )lua"));
    // A size with a zero side is refused with both numbers in the message.
    EXPECT_TRUE(Raises("Engine.Texture2D.New(0, 4)", "cannot be 0 by 4 pixels"));
    // A number where a texture belongs raises an error that names the expected type.
    EXPECT_TRUE(
        Raises("Engine.Material.New(Engine.Shader.Find('Lit')):SetTexture('_MainTex', 5)", "Texture"));
}

TEST_F(GraphicsScriptTest, ScriptsReadTheScreenInputAndSettings) {
    // Injected input reaches scripts with the next step. GetKeyDown is asked right after that
    // single step, in the frame where the key went down.
    Input::InjectKey(Key::Space, true);
    Input::InjectMouseMove({12, 34});
    Step();
    // Space also answers for the "Jump" button, and a key can be given as a KeyCode or by name.
    // The tier is pulled into range, so 5 reads back as 3. The list of quality names counts from 0
    // like the levels do, so level 2 is names[2], "High".
    ASSERT_TRUE(Runs(R"lua(
        local Input, Screen = Engine.Input, Engine.Screen
        assert(Input.GetKeyDown(Engine.KeyCode.Space) and Input.GetKey("Space") and Input.GetButton("Jump"))
        assert(Input.mousePosition == Vector2.New(12, 34) and Input.touchCount == 0)
        assert(Screen.width == 1280 and Screen.height == 720)
        Screen.SetResolution(640, 360)
        assert(Screen.width == 640 and Screen.currentResolution.width == 640)
        Engine.RenderSettings.fog = true
        Engine.RenderSettings.fogColor = Color.New(1, 0, 0, 1)
        assert(Engine.RenderSettings.fog and Engine.RenderSettings.fogMode == Engine.FogMode.ExponentialSquared)
        Engine.Shader.SetGlobalFloat("_Wind", 2)
        assert(Engine.Shader.GetGlobalFloat("_Wind") == 2)
        Engine.Graphics.activeTier = 5
        assert(Engine.Graphics.activeTier == 3)
        local Quality, System = Engine.QualitySettings, Engine.SystemInfo
        assert(Quality.GetQualityLevel() == 2 and Quality.names[2] == "High")
        Quality.SetQualityLevel(0)
        assert(Quality.GetQualityLevel() == 0 and Quality.shadowDistance == 150)
        assert(System.processorCount >= 1 and System.systemMemorySize > 0 and System.maxTextureSize >= 2048)
        assert(#System.deviceUniqueIdentifier == 32 and System.deviceUniqueIdentifier == System.deviceUniqueIdentifier)
        assert(System.graphicsDeviceVersion:find("OpenGL ES") ~= nil, System.graphicsDeviceVersion)
    )lua"));
    EXPECT_TRUE(Raises("Engine.Input.GetAxis('Sideways')", "no input axis \"Sideways\""));
    EXPECT_TRUE(Raises("Engine.Screen.SetResolution(0, 5)", "cannot be 0 by 5"));
    // Unlike the graphics tier, a quality level out of range is not pulled back but raises an
    // error that holds the number.
    EXPECT_TRUE(Raises("Engine.QualitySettings.SetQualityLevel(3)", "3"));
}

// Variants compare by shader and keywords, not by object: adding the same one twice returns false
// the second time, and Contains finds it through a newly built equal variant. The keyword list
// counts from 0.
TEST_F(GraphicsScriptTest, ScriptsWarmUpAShaderVariantCollection) {
    ASSERT_TRUE(Runs(R"lua(
        local shader = Engine.Shader.Find("Unlit/Color")
        local collection = Engine.ShaderVariantCollection.New()
        local variant = Engine.ShaderVariantCollection.ShaderVariant.New(shader, {"GLOW"})
        assert(collection:Add(variant) and not collection:Add(variant))
        assert(collection:Contains(Engine.ShaderVariantCollection.ShaderVariant.New(shader, {"GLOW"})))
        assert(collection.variantCount == 1 and collection.shaderCount == 1 and not collection.isWarmedUp)
        collection:WarmUp()
        assert(collection.isWarmedUp)
        assert(variant.shader == shader and variant.keywords[0] == "GLOW")
    )lua"));
}

// No textures are waiting to load, so the cut happens within SetPreloading itself: the new camera
// is on, the old one off, and nothing is left preloading without a step in between. The mipmap
// bias is limited, so 40 reads back as 15, while a negative timeout raises an error. The pcall
// passes the controller by hand because the method is taken with a dot.
TEST_F(GraphicsScriptTest, ACameraCutSwitchesCamerasOnceTexturesAreIn) {
    EXPECT_TRUE(Runs(R"lua(
        local from = Engine.SceneObject.New("From"):AddComponent(Engine.Camera)
        local toObject = Engine.SceneObject.New("To")
        local to = toObject:AddComponent(Engine.Camera)
        to.enabled = false
        local controller = toObject:AddComponent(Engine.StreamingController)
        controller:SetPreloading(2, true, from)
        assert(to.enabled and not from.enabled and not controller:IsPreloading())
        controller.streamingMipmapBias = 40
        assert(controller.streamingMipmapBias == 15)
        assert(not pcall(controller.SetPreloading, controller, -1, true, nil))
    )lua"));
}

}  // namespace
}  // namespace zorb
