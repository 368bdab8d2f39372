/*
 * Breaks objects through ShatterManager::Shatter and checks what is left behind: closed hulls,
 * shared mass, bodies that fall, and timers that remove them. A cut is spread over frames, so most
 * tests step until the ShatterTool has left the source and then collect the pieces by name with
 * Pieces(). Null sources, sources without a mesh and objects already made of parts are covered
 * too, and the last test renders pieces in flight to a picture.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "world/effects/ShatterTool.h"

namespace zorb {
namespace {

class ShatterTest : public EngineTest {
protected:
    Ref<SceneObject> crate = Primitives::Create(PrimitiveType::Cube);

    ShatterTest() {
        crate->SetName("crate");
        crate->GetTransform().SetPosition({0, 2, 0});
        crate->GetTransform().SetLocalScale({2, 1, 1});
    }

    // Matches the name a piece gets, which is the source's name plus " piece", so a source has to
    // be called "crate" for its pieces to count. Inactive objects are left out.
    static std::vector<Ref<SceneObject>> Pieces() {
        std::vector<Ref<SceneObject>> pieces;
        for (const Ref<SceneObject>& object : SceneObject::AllActive()) {
            if (object->Name() == "crate piece") pieces.push_back(object);
        }
        return pieces;
    }

    static HullGeometry GeometryOf(const Mesh& mesh) { return {mesh.Vertices(), {}, {}, mesh.Triangles()}; }
};

TEST_F(ShatterTest, ACrateBreaksIntoClosedPiecesThatFallAndGo) {
    ShatterManager::Shatter(crate, {}, 1, 2, 1.5f);
    EXPECT_EQ(Pieces().size(), 1u);  // The first at once, then one a frame.
    Step();
    EXPECT_EQ(Pieces().size(), 2u);
    // The tool goes away after the last piece, so its absence marks the end of the cut. Pieces
    // read before that would be a partial set, with too little volume and mass.
    ASSERT_TRUE(StepUntil([&] { return !crate->GetComponent<ShatterTool>(); }, 40));
    const std::vector<Ref<SceneObject>> pieces = Pieces();
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_LE(pieces.size(), 16u);
    // The source is not destroyed by the cut but parked far away.
    EXPECT_TRUE(IsNear(crate->GetTransform().Position(), {1000, 1000, 1000}));

    // Volumes come from the mesh vertices, before the object's scale is applied. In world space
    // the crate measures 2 * 1 * 1 = 2, yet the sum here must be 1; a missing piece would lower
    // it.
    float volume = 0, mass = 0;
    for (const Ref<SceneObject>& piece : pieces) {
        const HullGeometry geometry = GeometryOf(*piece->GetComponent<MeshFilter>()->sharedMesh);
        EXPECT_TRUE(IsClosed(geometry));
        EXPECT_TRUE(piece->GetComponent<MeshCollider>()->convex);
        volume += Volume(geometry);
        mass += piece->GetComponent<RigidBody>()->Mass();
    }
    EXPECT_NEAR(volume, 1, 1e-3f);  // The unit cube, in the crate's own space.
    EXPECT_NEAR(mass, 1, 1e-3f);

    const float height = pieces[0]->GetTransform().Position().y;
    StepFor(0.5f);
    EXPECT_LT(pieces[0]->GetTransform().Position().y, height - 0.5f);
    // Together 0.5 + 1.5 = 2 s have passed since the cut, more than the 1.5 s lifetime given to
    // Shatter.
    StepFor(1.5f);
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(ShatterTest, FlatPiecesShareTheMassEqually) {
    const Ref<SceneObject> sheet = Primitives::Create(PrimitiveType::Quad);
    sheet->SetName("crate");  // So that its pieces are counted too.
    sheet->GetTransform().SetPosition({0, 3, 0});
    crate->SetActive(false);
    ShatterManager::Shatter(sheet, {}, 1, 1, 5);
    ASSERT_TRUE(StepUntil([&] { return !sheet->GetComponent<ShatterTool>(); }, 40));
    const std::vector<Ref<SceneObject>> pieces = Pieces();
    ASSERT_GE(pieces.size(), 2u);
    for (const Ref<SceneObject>& piece : pieces) {
        EXPECT_EQ(piece->GetComponent<MeshFilter>()->sharedMesh->GetBounds().Size().z, 0);
        // A flat piece has no volume to weigh it by, so the mass of 1 is divided by the count:
        // four pieces would get 0.25 each.
        EXPECT_FLOAT_EQ(piece->GetComponent<RigidBody>()->Mass(), 1.0f / static_cast<float>(pieces.size()));
    }
}

TEST_F(ShatterTest, APreBrokenObjectThrowsItsPartsAtOnce) {
    const auto vase = New<SceneObject>("vase");
    for (int i = 0; i < 3; ++i) {
        const auto part = Primitives::Create(PrimitiveType::Cube);
        part->GetTransform().SetParent(&vase->GetTransform(), false);
        part->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    // The vase has no mesh of its own, only children that have one. They are thrown as they are
    // instead of being cut, so the bodies can be counted without stepping first.
    ShatterManager::Shatter(vase, {}, 2, 1, 0);
    EXPECT_EQ(&vase->GetTransform().Parent()->GetSceneObject(), ShatterManager::Target().Get());
    int bodies = 0;
    for (const Ref<RigidBody>& body : EngineObject::All<RigidBody>()) {
        EXPECT_FLOAT_EQ(body->Mass(), 0.1f);
        EXPECT_TRUE(body->GetComponent<MeshCollider>()->convex);
        ++bodies;
    }
    EXPECT_EQ(bodies, 3);
    StepFor(3);
    EXPECT_TRUE(EngineObject::All<DestoryInTime>().empty());  // Disappear time 0: they stay.
    EXPECT_EQ(EngineObject::All<RigidBody>().size(), 3u);
}

TEST_F(ShatterTest, DestroyInTimeWaitsUntilThePeriodIsOver) {
    const Ref<DestoryInTime> timer = Spawn<DestoryInTime>();
    timer->disappearTime = 2 * frameTime;
    // After two frames the elapsed time has only reached the period, not passed it. The third
    // frame goes over, and the Ref turns false once its component is destroyed.
    Step(2);
    EXPECT_TRUE(timer);
    Step();
    EXPECT_FALSE(timer);
}

TEST_F(ShatterTest, PiecesKeepTheirLookWhenTheSourceGoes) {
    crate->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor(Color(0.8f, 0.55f, 0.3f, 1));
    ShatterManager::Shatter(crate, {}, 1, 1, 5);
    // The tool doing the cut sits on the crate, so it must finish before the crate is destroyed.
    ASSERT_TRUE(StepUntil([&] { return !crate->GetComponent<ShatterTool>(); }, 40));
    SceneObject::Destroy(crate);
    Step();
    ASSERT_FALSE(Pieces().empty());
    for (const Ref<SceneObject>& piece : Pieces()) {
        const Ref<Material> material = piece->GetComponent<MeshRenderer>()->SharedMaterial();
        ASSERT_TRUE(material);
        EXPECT_NEAR(material->MainColor().g, 0.55f, 1e-6f) << "the tint of the crate's own material";
    }
}

TEST_F(ShatterTest, NothingToCutEndsQuietly) {
    const auto empty = New<SceneObject>("nothing");
    // Its tool reports the missing mesh when it is made, and the cut then finds no hull.
    ShatterManager::Shatter(empty, {}, 1, 1, 1);
    EXPECT_EQ(log.TakeErrors("nothing has no mesh to shatter"), 1);
    Step(3);
    // A cut that finds no hull does not remove the tool, so waiting for the tool to disappear
    // would not work here.
    EXPECT_TRUE(empty->GetComponent<ShatterTool>());
    EXPECT_FALSE(FailureOf([&] { ShatterManager::Shatter(nullptr, {}, 1, 1, 1); }).empty());

    const Ref<ShatterTool> tool = crate->AddComponent<ShatterTool>();
    tool->StartTask(tool->Split({}));
    Step(3);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_TRUE(IsNear(crate->GetTransform().Position(), {0, 2, 0}));
}

TEST_F(ShatterTest, FlyingPiecesOnCamera) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 2, -7});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    camera->targetTexture = New<RenderTexture>(200, 160, 24);
    const Ref<Light> sun = Spawn<Light>();
    sun->GetTransform().SetEulerAngles({40, 30, 0});
    crate->GetComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(*Shader::Find("Lit")));
    crate->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor(Color(0.8f, 0.55f, 0.3f, 1));
    ShatterManager::Shatter(crate, {}, 1, 1.5f, 5);
    StepFor(0.6f);
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/shatter.png"), picture.EncodePng());
    int lit = 0;
    // The background's red is 0.1 * 255, about 26, so a pixel over 60 belongs to a lit piece.
    for (const Color32 pixel : picture.pixels) lit += pixel.r > 60;
    EXPECT_GT(lit, 300);
}

}  // namespace
}  // namespace zorb
