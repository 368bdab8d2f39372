/*
 * Runs a table of bad inputs one after another in a single scene and checks how each is refused.
 * Good samples of a model, a picture and a sound are made first, so that the cases can cut or
 * alter their bytes, and a walkable plane is laid out for the physics and navigation cases. An
 * error may arrive as an exception or in the log, and the loop accepts either. As the cases share
 * the scene and the log, the closing frames also show whether they left trouble behind.
 */
#include <limits>

#include "engine/assets/ModelReader.h"
#include "engine/assets/Picture.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/text/FontFace.h"
#include "support/EngineTest.h"
#include "support/TestCharacter.h"

namespace zorb {
namespace {

// Ordered comparisons with NaN are false, so a plain range check such as value > limit lets it
// through; code that refuses it has to look for it on purpose.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

/// A good file with its tail cut off.
Bytes Cut(ByteView bytes, size_t keep) {
    // keep must not exceed the size of bytes, as nothing here clamps it.
    return Bytes(bytes.begin(), bytes.begin() + keep);
}

/// Damaged files and values that are no numbers, handed to every part of the engine that reads outside input.
/// Each is an error that says what is wrong, short enough for a log line, and the frames go on.
class BadInputTest : public EngineTest {};

TEST_F(BadInputTest, IsAClearErrorAndNeverACrash) {
    RegisterGraphicsTypes();
    // The plane has to stand before the nav mesh is built, which takes its render mesh and not
    // this collider. With walkable ground in place, NaN is the only thing wrong in the navigation
    // cases.
    Primitives::Create(PrimitiveType::Plane)->AddComponent<BoxCollider>()->size = {10, 0.01f, 10};
    NavMesh::Build({}, allLayers, NavMeshCollectGeometry::RenderMeshes);
    const std::string gltf = TestCharacterGltf();
    const Bytes png = Picture(8, 8).EncodePng();
    // A plain WAV header takes 44 bytes, so the 30 that the sound case keeps end inside it.
    const Bytes wav = AudioClip::Create("tone", 100, 1, 8000)->EncodeWav();

    const struct {
        const char* input;
        std::function<void()> work;
        std::string_view expected;  ///< In the exception's message, or else in an error logged.
    } cases[] = {
        {"cut picture", [&] { Picture::Decode(Cut(png, png.size() / 2)); }, "the picture is damaged"},
        {"cut model", [&] { ReadModel(Cut(AsBytes(gltf), gltf.size() / 2), "cut.gltf"); },
         "cut.gltf cannot be read"},
        {"model with a short buffer",
         [&] { ReadModel(AsBytes(ReplaceAll(gltf, "\"byteLength\":", "\"byteLength\":9")), "long.gltf"); },
         "long.gltf cannot be read"},
        {"font", [] { FontFace(Bytes(64, 0x4f)); }, "not a font that can be read"},
        {"cut sound", [&] { AudioClip::FromWav(Cut(wav, 30), "cut.wav"); }, "WAV"},
        {"shader header", [] { New<Shader>("shader \"Bad\"\nqueue Later\n"); },
         "line 2: 'Later' is no queue"},
        {"shader program",
         [] {
             // The undeclared name stands on the third line of the whole text, after the shader
             // and @fragment lines, and the message must count from there.
             New<Shader>("shader \"Bad\"\n@fragment\nvoid main() { fragColor = nothing; }\n")->IsSupported();
         },
         "Bad, line 3"},
        {"index past the vertices",
         [] {
             const Ref<Mesh> mesh = New<Mesh>();
             mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
             // Three vertices have the indices 0 to 2, so 3 is the first one past them.
             mesh->SetTriangles({0, 1, 3});
         },
         "index 3 lies past the 3 vertices"},
        {"empty texture", [] { New<Texture2D>(0, 0); }, "a texture cannot be 0 by 0 pixels"},
        {"empty render texture", [] { New<RenderTexture>(0, 16); }, "a texture cannot be 0 by 16 pixels"},
        {"ray from NaN",
         [] {
             Physics::Raycast(Ray({nan, 1, 0}, {0, -1, 0}));
         },
         "origin of a physics query"},
        {"ray towards NaN",
         [] {
             // The origin is sound this time, so the message has to name the other argument.
             Physics::Raycast(Ray({0, 1, 0}, {nan, -1, 0}));
         },
         "direction of a physics query"},
        {"ball of NaN", [] { Physics::OverlapSphere({}, nan); }, "radius of a physics query"},
        {"NaN force",
         [this] {
             const Ref<SceneObject> box = Primitives::Create(PrimitiveType::Cube);
             box->AddComponent<BoxCollider>();
             box->AddComponent<RigidBody>()->AddForce({nan, 0, 0});
             // Reached only if AddForce did not throw. The loop wants exactly one such error, so a
             // complaint repeated in these frames would fail the case.
             Step(2);
         },
         "force given to a rigid body"},
        {"NaN sample",
         [] {
             NavMesh::SamplePosition({nan, 0, 0}, 1, -1);
         },
         "position given to the nav mesh"},
        {"path to NaN",
         [] {
             NavMeshPath path;
             NavMesh::CalculatePath({}, {0, nan, 0}, -1, path);
         },
         "target given to the nav mesh"},
        {"agent sent to NaN",
         [this] {
             const Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>();
             Step();
             agent->SetDestination({nan, 0, 0});
         },
         "destination given to a nav mesh agent"},
    };
    for (const auto& c : cases) {
        const std::string failure = FailureOf(c.work);
        // An empty failure means that nothing was thrown, and then the log must hold the error.
        const bool said = failure.empty() ? log.TakeErrors(c.expected) == 1 : Contains(failure, c.expected);
        EXPECT_TRUE(said) << c.input << ": " << (failure.empty() ? log.Text() : failure);
        EXPECT_LT(failure.size(), 400u) << c.input;
    }
    // Nothing above destroys the box or the agent, so these frames run with both still present.
    Step(2);
    EXPECT_EQ(log.TakeErrors(), 0) << "the frames go on without further errors";
}

}  // namespace
}  // namespace zorb
