/*
 * Loads glTF models from packed bundles and checks what they draw, which materials they get and
 * how damaged files fail. Fixture files are read from the source tree, some are altered in memory,
 * and a bundle is packed from them and loaded again. Drawn collects the world positions of the
 * vertices and Farthest compares two such sets, so two forms of one model can be held against each
 * other at rest and in motion. The failure cases edit the JSON of good models and look for the
 * expected text in the error.
 */
#include <gmock/gmock.h>
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Instantiate.h"

#include "support/EngineTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

// Models exported by Blender (tests/fixtures/models/make_models.py), and copies rewritten as asset optimisers
// write them (pack.cpp there): quantised, meshopt-compressed over a fallback buffer, with sparse shapes.
std::string Fixture(std::string_view name) {
    // Read from the source tree, not from a bundle, so that tests can alter the content before
    // packing it.
    const Bytes bytes = File::ReadAllBytes(SourcePath("tests/fixtures/models/" + std::string(name)));
    return std::string(AsText(bytes));
}

/// A binary model with its JSON changed and its binary chunk kept.
std::string Respoiled(const std::string& glb, std::string_view from, std::string_view to) {
    uint32_t jsonLength;
    // In a binary model a header of 12 bytes is followed by the length of the JSON at 12, its type
    // at 16 and the JSON itself at 20.
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    std::string json = glb.substr(20, jsonLength);
    // Only the first place that matches is changed.
    const size_t at = json.find(from);
    // A text that is not found marks the test as failed, and the model then goes on with its JSON
    // unchanged. ASSERT cannot be used here because the function returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
    while (json.size() % 4) json += ' ';
    // The JSON has been padded with spaces, as chunks must be a multiple of four bytes long. The
    // eight zero bytes hold the place of its length and type, and what followed the old JSON is
    // appended as it was.
    std::string file = glb.substr(0, 12) + std::string(8, '\0') + json + glb.substr(20 + jsonLength);
    const auto put = [&](size_t offset, uint32_t value) { std::memcpy(file.data() + offset, &value, 4); };
    // The new lengths can be written only now that the JSON has its final size: the whole file's
    // at 8 and the JSON chunk's at 12.
    put(8, static_cast<uint32_t>(file.size()));
    put(12, static_cast<uint32_t>(json.size()));
    std::memcpy(file.data() + 16, "JSON", 4);
    return file;
}

/// A binary model whose header gives its length as it is.
std::string WithLength(std::string glb) {
    // A file that was cut short and then passed through here has a truthful header, so reading
    // gets past that check and fails at the chunk that is cut.
    const auto length = static_cast<uint32_t>(glb.size());
    std::memcpy(glb.data() + 8, &length, 4);
    return glb;
}

class ModelFilesTest : public EngineTest {
protected:
    ModelFilesTest() {
        // Models become objects with renderers and an Animation, so both groups of types are
        // registered before a test loads one.
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
    }

    /// A bundle of the fixtures, packed as a build packs one, the models in a folder of their own.
    Ref<AssetBundle> Bundle(const std::vector<std::pair<std::string, std::string>>& files) {
        // This folder lasts for the call only, which is enough because the bundle is loaded from
        // the packed file.
        TemporaryFolder folder;
        for (const auto& [name, content] : files) folder.Write("models/" + name, content);
        // The counter gives each bundle its own file, so a second one in a test does not overwrite
        // a file that the first may still read.
        const std::string path = data / ("bundle" + std::to_string(bundles_++) + ".zip");
        AssetBundle::Pack(folder.Root(), path);
        return AssetBundle::LoadFromFile(path);
    }

    Ref<AssetBundle> Fixtures(const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& name : names) files.emplace_back(name, Fixture(name));
        return Bundle(files);
    }

    /// Every vertex of every mesh below the root, where it is drawn now.
    static std::vector<Vector3> Drawn(SceneObject& root) {
        // Plain meshes come first and skinned ones after them. Two models can be compared point by
        // point only if they have the same meshes in the same order.
        std::vector<Vector3> points;
        for (const auto& filter : root.GetComponentsInChildren<MeshFilter>()) {
            for (const Vector3& v : filter->sharedMesh->Vertices())
                points.push_back(filter->GetTransform().TransformPoint(v));
        }
        for (const auto& renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>()) {
            // Baking applies the bones and gives points in the renderer's own space, which its
            // transform then takes to the world.
            auto baked = New<Mesh>();
            renderer->BakeMesh(*baked);
            for (const Vector3& v : baked->Vertices())
                points.push_back(renderer->GetTransform().TransformPoint(v));
        }
        return points;
    }

    static float Farthest(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        // Sets of different size are infinitely far apart, so any upper limit on the distance
        // fails instead of comparing part of the points.
        if (a.size() != b.size()) return INFINITY;
        float farthest = 0;
        for (size_t i = 0; i < a.size(); ++i) farthest = std::max(farthest, glm::distance(a[i], b[i]));
        return farthest;
    }

private:
    int bundles_ = 0;
};

TEST_F(ModelFilesTest, ASkinnedMeshIsPlacedByItsBonesAloneHoweverItsArmatureIsMoved) {
    // The armature object is moved, turned by 30 degrees and scaled by 1.5; the body is its child.
    const auto bundle = Fixtures({"rig.glb"});
    const Ref<SceneObject> rig = bundle->LoadAsset<SceneObject>("models/rig.glb");
    ASSERT_TRUE(rig);
    const auto body = rig->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bones.size(), 19u);
    // Blender writes the vertices where its armature puts them at rest, and the bind matrices to match: the
    // transforms of the armature and of the body's own object are not applied once more.
    EXPECT_LT(Farthest(Drawn(*rig), body->sharedMesh->Vertices()), 1e-4f);
    // The expected height is 1.5 * 1.75 = 2.625. If the armature's scale were applied a second
    // time, it would be about 3.94.
    float top = 0;
    for (const Vector3& v : Drawn(*rig)) top = std::max(top, v.y);
    EXPECT_NEAR(top, 1.5f * 1.75f, 0.02f) << "the head's top, scaled once";

    // Wherever the copy is placed, the mesh moves with it in one piece.
    const Ref<SceneObject> placed = Instantiate(*rig, {10, 0, -4}, FromEuler({0, 90, 0}));
    placed->GetTransform().SetLocalScale(Vector3(2));
    std::vector<Vector3> expected;
    // What the original draws, taken through the root of the copy, must be what the copy draws. A
    // mesh that missed the root's transform or took it twice would be off.
    for (const Vector3& v : Drawn(*rig)) expected.push_back(placed->GetTransform().TransformPoint(v));
    EXPECT_LT(Farthest(Drawn(*placed), expected), 1e-3f);
}

TEST_F(ModelFilesTest, EveryFormOfAModelDrawsWhatItsExporterWrote) {
    struct Case {
        std::vector<std::string> files;  ///< The model first, then what lies beside it.
        std::string reference;
        std::string clip;  ///< Played for a while before they are compared again.
        float tolerance;
        std::string content = {};  ///< In place of the first file's, when given.
    };
    // The compressed rig's records written as other tools may write them: the fallback buffer's spaced out,
    // with an escape in a key, with a key twice, of which the last holds; a view's with a number written
    // another way, and with a member that nothing reads.
    const std::string compressed = Fixture("rig_compressed.glb");
    // Alters the JSON of the compressed rig only, so these cases differ from the plain compressed
    // one in notation and not in meaning.
    const auto rewritten = [&](std::string_view from, std::string_view to) {
        return Respoiled(compressed, from, to);
    };
    const Case cases[] = {
        {{"rig.gltf", "rig.bin"}, "rig.glb", "Walk", 1e-5f},
        {{"rig_embedded.gltf"}, "rig.glb", "Walk", 1e-5f},
        {{"rig_quantised.glb"}, "rig.glb", "Walk", 1e-3f},
        {{"rig_compressed.glb"}, "rig.glb", "Wave", 1e-3f},
        {{"rig_draco.glb"}, "rig.glb", "Walk", 1e-3f},
        {{"shapes_sparse.glb"}, "shapes.glb", "Puffing", 1e-5f},
        {{"shapes_compressed.glb"}, "shapes.glb", "Puffing", 1e-3f},
        {{"shapes_sparse_compressed.glb"}, "shapes.glb", "Puffing", 1e-3f},
        {{"materials.gltf", "materials.bin", "Checker.png", "Bumps.png"}, "materials.glb", "", 1e-5f},
        {{"materials_embedded.gltf"}, "materials.glb", "", 1e-5f},
        {{"materials_quantised.glb"}, "materials.glb", "", 1e-3f},
        {{"materials_compressed.glb"}, "materials.glb", "", 1e-3f},
        {{"materials_draco.glb"}, "materials.glb", "", 1e-3f},
        {{"rig_compressed.glb"},
         "rig.glb",
         "Wave",
         1e-3f,
         rewritten(R"("fallback":true)", "\n  \"fallback\" :\ttrue\n")},
        {{"rig_compressed.glb"},
         "rig.glb",
         "Wave",
         1e-3f,
         rewritten(R"("fallback":true)", R"("\u0066allback":true)")},
        {{"rig_compressed.glb"},
         "rig.glb",
         "Wave",
         1e-3f,
         rewritten(R"("fallback":true)", R"("fallback":false,"fallback":true)")},
        {{"rig_compressed.glb"},
         "rig.glb",
         "Wave",
         1e-3f,
         rewritten(R"("count":456,"mode")", R"("count":4.56E+2,"mode")")},
        {{"rig_compressed.glb"},
         "rig.glb",
         "Wave",
         1e-3f,
         rewritten(R"({"buffer":0,"byteLength":)", R"({"extras":{"by":"hand"},"buffer":0,"byteLength":)")},
    };
    for (const Case& c : cases) {
        // Cases with the same file name are told apart by their index, which is the distance of
        // this element from the start of the array. The loop variable must stay a reference for
        // that.
        SCOPED_TRACE(c.files[0] +
                     (c.content.empty() ? "" : ", rewritten as case " + std::to_string(&c - cases)));
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& name : c.files) files.emplace_back(name, Fixture(name));
        // Replaces the content but keeps the name, so that the altered model is the one loaded
        // below. The reference is added afterwards and stays as it was exported.
        if (!c.content.empty()) files[0].second = c.content;
        files.emplace_back(c.reference, Fixture(c.reference));
        const auto bundle = Bundle(files);
        // Copies are made because the clips are played on them, and the loaded assets should stay
        // at rest.
        const Ref<SceneObject> model = Instantiate(*bundle->LoadAsset<SceneObject>("models/" + c.files[0]));
        const Ref<SceneObject> reference =
            Instantiate(*bundle->LoadAsset<SceneObject>("models/" + c.reference));
        EXPECT_LT(Farthest(Drawn(*model), Drawn(*reference)), c.tolerance);
        if (c.clip.empty()) continue;
        // Both are started before any step, so the same frames move them and their poses can be
        // compared.
        for (const auto& root : {model, reference}) {
            ASSERT_TRUE(root->GetComponent<Animation>()->Play(c.clip));
        }
        const auto before = Drawn(*reference);
        Step(8);
        std::cerr << "\n";
        // Without this check, two models that both stood still would pass the comparison below.
        EXPECT_GT(Farthest(Drawn(*reference), before), 0.02f) << c.clip << " moves something";
        // Errors in the bones and in the keys add up in motion, so the limit is four times as
        // wide: 1e-3 becomes 4e-3.
        EXPECT_LT(Farthest(Drawn(*model), Drawn(*reference)), c.tolerance * 4);
    }
}

TEST_F(ModelFilesTest, MaterialsKeepWhatTheLitShaderDrawsAndNameWhatIsLeftOut) {
    const auto bundle = Fixtures({"materials.glb"});
    const Ref<SceneObject> panels = bundle->LoadAsset<SceneObject>("models/materials.glb");
    ASSERT_TRUE(panels);
    // Gives null for a name that is not below the root.
    const auto material = [&](std::string_view name) {
        const auto object = panels->GetTransform().Find(name);
        return object ? object->GetSceneObject().GetComponent<MeshRenderer>()->SharedMaterial() : nullptr;
    };
    const auto textured = material("Textured");
    ASSERT_TRUE(textured);
    // The cast gives null if the main texture is of another kind, which the next check catches.
    const auto checker = dynamic_cast<Texture2D*>(textured->MainTexture().Get());
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->Width(), 16);
    EXPECT_EQ(checker->filterMode, FilterMode::Point) << "Blender's closest pixel";
    // The file's first row of pixels is the picture's top, which is our last row.
    EXPECT_TRUE(IsNear(checker->GetPixel(0, 15), Color(1, 1, 1, 1)));
    // Four pixels further along the same row lies the other colour of the pattern. The tolerance
    // allows for colours stored in whole steps.
    EXPECT_TRUE(IsNear(checker->GetPixel(4, 15), Color(0.1f, 0.3f, 0.9f, 1), 0.02f));
    EXPECT_NEAR(textured->GetFloat("_Smoothness"), 0.4f, 1e-4f);
    EXPECT_EQ(textured->GetFloat("_Reflectivity"), 0) << "not metal";

    const auto bumped = material("NormalMapped");
    EXPECT_TRUE(bumped->IsKeywordEnabled("NORMALMAP"));
    EXPECT_TRUE(bumped->GetTexture("_BumpMap"));
    EXPECT_FALSE(panels->GetTransform()
                     .Find("NormalMapped")
                     ->GetSceneObject()
                     .GetComponent<MeshFilter>()
                     ->sharedMesh->Tangents()
                     .empty());
    EXPECT_TRUE(IsNear(material("Emissive")->GetColor("_EmissionColor"), Color(1, 0.4f, 0, 1)));
    const auto glass = material("Transparent");
    // Blending needs these settings together: a late queue, so that what lies behind is drawn
    // first, the two blend factors, and no depth writing, so that the glass does not hide what is
    // drawn after it.
    EXPECT_EQ(glass->GetRenderQueue(), RenderQueue::transparent);
    EXPECT_EQ(glass->GetInt("_SrcBlend"), static_cast<int>(BlendFactor::SrcAlpha));
    EXPECT_EQ(glass->GetInt("_DstBlend"), static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    EXPECT_EQ(glass->GetInt("_ZWrite"), 0);
    EXPECT_EQ(material("DoubleSided")->GetInt("_Cull"), static_cast<int>(CullMode::Off));
    EXPECT_EQ(material("OneSided")->GetInt("_Cull"), static_cast<int>(CullMode::Back));
    // The untouched model gives no warning, so those counted further down come from the altered
    // copy.
    EXPECT_EQ(log.Count("[Warning]"), 0) << log.Text();

    // A transform of the picture's coordinates, a turn of it, an occlusion map and a picture outside the
    // model's folder: what can be drawn is, and each of the rest is a warning naming file and material.
    std::string text = Fixture("materials.gltf");
    // Here ASSERT leaves the lambda and not the test: after a failed search the text stays
    // unchanged and the test goes on.
    const auto replace = [&](std::string_view from, std::string_view to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\"baseColorTexture\" : {\n                    \"index\" : 0\n                }",
            "\"baseColorTexture\" : {\"index\" : 0, \"extensions\": {\"KHR_texture_transform\": "
            "{\"scale\": [2, 3], \"offset\": [0.25, 0.5], \"rotation\": 0.3}}}");
    replace("\"normalTexture\" : {", "\"occlusionTexture\": {\"index\": 1}, \"normalTexture\" : {");
    // Bumps.png is still packed beside the model. It is the path leading out of the folder that is
    // refused, not a missing file.
    replace("\"uri\" : \"Bumps.png\"", "\"uri\" : \"../Bumps.png\"");
    const auto spoiled = Bundle({{"materials.gltf", text},
                                 {"materials.bin", Fixture("materials.bin")},
                                 {"Checker.png", Fixture("Checker.png")},
                                 {"Bumps.png", Fixture("Bumps.png")}});
    const Ref<SceneObject> read = spoiled->LoadAsset<SceneObject>("models/materials.gltf");
    ASSERT_TRUE(read);
    const auto turned = read->GetTransform()
                            .Find("Textured")
                            ->GetSceneObject()
                            .GetComponent<MeshRenderer>()
                            ->SharedMaterial();
    // The scale is taken over as it is. The file counts v from the top of the picture and the
    // engine from the bottom, so the offset becomes 1 - 3 - 0.5 = -2.5.
    EXPECT_TRUE(IsNear(turned->GetTextureScale("_MainTex"), {2, 3}));
    EXPECT_TRUE(IsNear(turned->GetTextureOffset("_MainTex"), {0.25f, 1 - 3 - 0.5f}));
    const auto unbumped = read->GetTransform()
                              .Find("NormalMapped")
                              ->GetSceneObject()
                              .GetComponent<MeshRenderer>()
                              ->SharedMaterial();
    // With the picture refused, the material is still made, but without normal mapping.
    EXPECT_FALSE(unbumped->IsKeywordEnabled("NORMALMAP")) << "its picture was not read";
    for (const std::string_view warning :
         {"model models/materials.gltf: material Textured: its base colour texture is turned, which is not "
          "drawn",
          "model models/materials.gltf: material NormalMapped: its occlusion texture is left out",
          "model models/materials.gltf: a picture is left out: \"../Bumps.png\" lies outside the model's "
          "folder"}) {
        EXPECT_EQ(log.Count(warning), 1) << warning << "\n" << log.Text();
    }
}

TEST_F(ModelFilesTest, BrokenHostileAndUnreadableFilesAreClearErrors) {
    const std::string glb = Fixture("rig.glb"), gltf = Fixture("rig.gltf"), bin = Fixture("rig.bin"),
                      draco = Fixture("rig_draco.glb"), compressed = Fixture("rig_compressed.glb"),
                      sparse = Fixture("shapes_sparse.glb");
    // The counterpart of Respoiled for text models, which have no lengths to correct. It too
    // changes the first match only.
    const auto spoil = [](std::string text, std::string_view from, std::string_view to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // Putting "99" in front of this number in a case below makes the model claim far more bytes
    // than rig.bin has.
    const std::string binLength = std::to_string(bin.size());
    // The length of the first compressed stream, as the packer writes it.
    const std::string stream = [&] {
        // The text searched for is 25 characters long, so the search for the comma begins at the
        // number. If the number were 814, the result would be {"buffer":0,"byteLength":814, with
        // the comma included.
        const size_t at = compressed.find("{\"buffer\":0,\"byteLength\":");
        return compressed.substr(at, compressed.find(',', at + 25) - at + 1);
    }();
    struct Case {
        // The model to load from the bundle's models folder. The error must name it as well.
        std::string name;
        std::vector<std::pair<std::string, std::string>> files;
        // A part of the expected error, so the rest of its wording may change freely.
        std::string message;
    };
    // Each case breaks one thing, so that the check meant for it is the one that answers. The view
    // of 3648 bytes holds 456 records of 8 bytes, and a count of 400000000 no longer fits it. The
    // next case also raises the view's length to the matching 3200000000, which passes that check
    // and meets the limit on decoded size. An index of 1e300 is held to the largest 32-bit
    // integer, 2147483647, and is then reported as not existing.
    const Case cases[] = {
        {"rig.glb",
         {{"rig.glb", glb.substr(0, 30000)}},
         fmt::format("rig.glb is cut short: the length in its header needs {} bytes, and the file has 30000",
                     glb.size())},
        {"rig.glb",
         {{"rig.glb", WithLength(glb.substr(0, 30000))}},
         fmt::format("rig.glb is cut short: its binary chunk needs {} bytes, and the file has 30000",
                     glb.size())},
        {"rig.glb",
         {{"rig.glb", Respoiled(glb, "\"version\":\"2.0\"", "\"version\":\"3.0\"")}},
         "rig.glb is glTF 3.0, and only glTF 2 is read"},
        {"rig.glb",
         {{"rig.glb", Respoiled(glb, "\"asset\":{",
                                "\"extensionsRequired\":[\"EXT_mesh_gpu_instancing\"],"
                                "\"asset\":{")}},
         "requires the extension EXT_mesh_gpu_instancing, which is not read"},
        {"rig.gltf", {{"rig.gltf", gltf}}, "\"rig.bin\" is not beside it (looked for models/rig.bin)"},
        {"rig.gltf",
         {{"rig.gltf", spoil(gltf, "\"rig.bin\"", "\"../rig.bin\"")}, {"rig.bin", bin}},
         "\"../rig.bin\" lies outside the model's folder"},
        {"rig.gltf",
         {{"rig.gltf", spoil(gltf, "\"rig.bin\"", "\"/etc/hostname\"")}},
         "outside the model's folder"},
        {"rig.gltf",
         {{"rig.gltf", spoil(gltf, "\"rig.bin\"", "\"file:///etc/hostname\"")}},
         "outside the model's folder"},
        {"rig.gltf",
         {{"rig.gltf", spoil(gltf, "\"rig.bin\"", "\"a/../../rig.bin\"")}, {"rig.bin", bin}},
         "outside the model's folder"},
        {"rig.gltf",
         {{"rig.gltf", spoil(gltf, "\"byteLength\" : " + binLength, "\"byteLength\" : 99" + binLength)},
          {"rig.bin", bin}},
         "rig.bin"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb", Respoiled(compressed, "\"mode\":\"TRIANGLES\"", "\"mode\":\"SPIRALS\"")}},
         "compressed in the unknown mode \"SPIRALS\""},
        {"rig_compressed.glb",
         {{"rig_compressed.glb",
           Respoiled(compressed, "\"filter\":\"OCTAHEDRAL\"", "\"filter\":\"QUATERNION\"")}},
         "the filter \"QUATERNION\" over 4 bytes"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb", Respoiled(compressed, stream, "{\"buffer\":0,\"byteLength\":40,")}},
         "the compressed data of buffer view 0 is damaged"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb", Respoiled(compressed, stream, "{\"buffer\":0,\"byteLength\":99999999,")}},
         "the compressed data of buffer view 0 reaches past its buffer"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb",
           Respoiled(compressed, "\"count\":456,\"mode\"", "\"count\":400000000,\"mode\"")}},
         "buffer view 0 holds 3648 bytes, not 400000000 of 8 bytes"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb",
           Respoiled(Respoiled(compressed, "\"count\":456,\"mode\"", "\"count\":400000000,\"mode\""),
                     "\"byteLength\":3648,\"byteOffset\":0,",
                     "\"byteLength\":3200000000,\"byteOffset\":0,")}},
         "would decode"},
        {"rig_draco.glb",
         {{"rig_draco.glb", Respoiled(draco, "\"bufferView\":5}", "\"bufferView\":0}")}},
         "its compressed mesh is damaged"},
        {"rig_draco.glb",
         {{"rig_draco.glb", Respoiled(draco, "\"NORMAL\":1,", "\"NORMAL\":5,")}},
         "its compressed NORMAL does not match its accessor"},
        {"rig_draco.glb",
         {{"rig_draco.glb", Respoiled(draco, "\"NORMAL\":1,", "\"NORMAL\":-1e300,")}},
         "its compressed NORMAL does not match its accessor"},
        {"rig_draco.glb",
         {{"rig_draco.glb", Respoiled(draco, "\"bufferView\":5}", "\"bufferView\":1e300}")}},
         "buffer view 2147483647 does not exist"},
        {"rig_draco.glb",
         {{"rig_draco.glb", Respoiled(draco, "\"bufferView\":5}", "\"bufferView\":50}")}},
         "buffer view 50 does not exist"},
        {"shapes_sparse.glb",
         {{"shapes_sparse.glb", Respoiled(sparse, "\"sparse\":{\"count\":", "\"sparse\":{\"count\":9")}},
         "sparse"},
        {"rig.glb",
         {{"rig.glb", Respoiled(glb, "\"name\":\"Armature\"}", "\"name\":\"Armature\",\"skeleton\":9999}")}},
         "skeleton node 9999 does not exist"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb",
           Respoiled(compressed, "\"count\":684,\"mode\":\"TRIANGLES\"",
                     "\"count\":684,\"filter\":\"EXPONENTIAL\",\"mode\":\"TRIANGLES\"")}},
         "the filter \"EXPONENTIAL\" over 2 bytes"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb",
           Respoiled(compressed, "\"count\":684,\"mode\":\"TRIANGLES\"",
                     "\"count\":684,\"filter\":\"OCTAHEDRAL\",\"mode\":\"TRIANGLES\"")}},
         "the filter \"OCTAHEDRAL\" over 2 bytes"},
        {"rig_compressed.glb",
         {{"rig_compressed.glb", Respoiled(compressed, "{\"buffer\":0,\"byteLength\":814,",
                                           "{\"buffer\":1e300,\"byteLength\":814,")}},
         "buffer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new bundle for each case, because many of them use the same file name with different
        // content.
        const auto bundle = Bundle(c.files);
        // The failure is caught and returned as text, so one case that does not fail as expected
        // does not keep the others from running.
        const std::string failure = FailureOf([&] { bundle->LoadAsset<SceneObject>("models/" + c.name); });
        EXPECT_THAT(failure, testing::HasSubstr(c.message));
        EXPECT_THAT(failure, testing::HasSubstr(c.name));
    }
}

}  // namespace
}  // namespace zorb
