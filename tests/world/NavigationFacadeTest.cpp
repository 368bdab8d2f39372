/*
 * Exercises navigation from script-style integer ids down to the meshes it walks on. The id tests
 * cover the facade's bookkeeping. The walking tests build a floor with a wall, send an agent round
 * it and watch position, camera and bones on the way. The rest cover triangulating outlines,
 * editing a surface by hand and loading nav terrain from a template. The walks need a fixed order:
 * ground first, then the nav mesh, then the walker and its agent.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Picture.h"
#include "engine/assets/SceneReader.h"
#include "engine/base/Enum.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "world/WorldTypes.h"
#include "world/camera/CameraFollowPlayer.h"
#include "world/character/OstrelAnimation.h"
#include "world/navigation/CustomNavMeshAgent.h"
#include "world/navigation/NavMeshObject.h"

namespace zorb {
namespace {

namespace Agents = CustomLuaObjectInterface::CustomNavMeshAgent;

// Supplies the coloured boxes and the shared arena. The tests that walk call FloorWithWall
// themselves, so the id and surface tests run without a nav mesh.
class NavigationFacade : public EngineTest {
protected:
    /// A drawn box with a collider, coloured.
    static Ref<SceneObject> Block(const Vector3& position, const Vector3& size, const Color& color) {
        const auto block = Primitives::Create(PrimitiveType::Cube);
        block->GetTransform().SetPosition(position);
        block->GetTransform().SetLocalScale(size);
        const auto material = New<Material>(*Shader::Find("Lit"));
        material->SetMainColor(color);
        block->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return block;
    }

    /// A 20 by 20 floor with a wall across its middle from z = -6 to 6.
    static void FloorWithWall() {
        // A height of 1 centred at -0.5 puts the floor's top at y = 0, the height used for the
        // agents' starts and goals. The floor ends at z = 10 and the wall at 6, which leaves a gap
        // 4 wide at each end.
        Block({0, -0.5f, 0}, {20, 1, 20}, Color(0.4f, 0.6f, 0.4f, 1));
        Block({0, 1, 0}, {1, 2, 12}, Color(0.7f, 0.3f, 0.3f, 1));
        // Built from whatever is drawn at this moment on any layer, so an object that must not
        // become ground has to be created after this call.
        NavMesh::Build({}, allLayers, NavMeshCollectGeometry::RenderMeshes);
    }
};

TEST_F(NavigationFacade, IdsAreStableAndReused) {
    const auto first = New<SceneObject>("first");
    const int id = Agents::AddNavMeshAgent(first);
    // 0 is the answer for a null object, so no real agent may be given it.
    EXPECT_GE(id, 2);
    EXPECT_EQ(Agents::AddNavMeshAgent(first), id);
    EXPECT_EQ(Agents::AddNavMeshAgent(nullptr), 0);
    EXPECT_TRUE(Agents::ContiansId(id));
    Agents::SetSpeed(id, 7);
    EXPECT_EQ(first->GetComponent<NavMeshAgent>()->speed, 7);
    Agents::Remove(id);
    // Removing the same id again is allowed and changes nothing.
    Agents::Remove(id);
    EXPECT_TRUE(Agents::IsNull(id));
    // The freed id goes to the next object. An id kept after Remove can therefore come to name a
    // different agent.
    EXPECT_EQ(Agents::AddNavMeshAgent(New<SceneObject>("second")), id);

    // Ids without an agent do nothing and read as zero.
    EXPECT_EQ(Agents::GetSpeed(99), 0);
    Agents::SetSpeed(99, 1);
    Agents::Stop(0);
    // After the id come the goal's x, y and z. A failed search still returns a whole result: not
    // found, status 2 and no corners, where a full path has status 0.
    const Agents::PathResult none = Agents::CalculatePath(99, 1, 0, 1);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(none.corners.empty());
}

TEST_F(NavigationFacade, AnAgentWalksAroundTheWallUnderTheFollowCamera) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetSceneObject().tag = "MainCamera";
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.12f, 0.18f, 1);
    camera->targetTexture = New<RenderTexture>(200, 150, 24);
    Spawn<Light>()->GetTransform().SetEulerAngles({50, 30, 0});

    FloorWithWall();  // Before the walker, whose body is no ground.
    const Ref<SceneObject> walker = Block({-5, 0.5f, 0}, {0.6f, 1, 0.6f}, Color(0.9f, 0.8f, 0.2f, 1));
    const Ref<CameraFollowPlayer> follow = walker->AddComponent<CameraFollowPlayer>();
    follow->m_followDistance = 12;
    const int id = Agents::AddNavMeshAgent(walker);
    // Puts the agent on the mesh at floor height; the block's own centre was placed at 0.5.
    ASSERT_TRUE(walker->GetComponent<NavMeshAgent>()->Warp({-5, 0, 0}));
    const Agents::PathResult path = Agents::CalculatePath(id, 5, 0, 0);
    ASSERT_TRUE(path.found);
    EXPECT_EQ(path.status, 0);
    ASSERT_GE(path.corners.size(), 3u);  // It turns at an end of the wall.
    // Start and goal both lie at z = 0, so a large z can come only from a turning point. The
    // absolute value accepts either end of the wall, since both are equally far away.
    float widest = 0;
    for (const Vector3& corner : path.corners) widest = std::max(widest, std::abs(corner.z));
    EXPECT_GT(widest, 5.5f);

    walker->GetComponent<NavMeshAgent>()->SetDestination({5, 0, 0});
    Step();
    // Taken after one step, so the camera has already placed itself. The same difference is
    // compared again once the walk is over.
    const Vector3 offset = camera->GetTransform().Position() - walker->GetTransform().Position();
    EXPECT_TRUE(StepUntil(
        [&] { return glm::distance(walker->GetTransform().Position(), Vector3(5, 0, 0)) < 0.6f; }, 600));
    // The camera kept its place behind the walker all the way.
    EXPECT_TRUE(IsNear(camera->GetTransform().Position() - walker->GetTransform().Position(), offset, 0.3f));
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/nav-walk.png"), picture.EncodePng());
}

TEST_F(NavigationFacade, TheCharacterWalksItsPathUnderTheFollowCamera) {
    RegisterGraphicsTypes();
    RegisterAnimationTypes();
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetSceneObject().tag = "MainCamera";
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.55f, 0.7f, 0.85f, 1);
    camera->targetTexture = New<RenderTexture>(320, 240, 24);
    Spawn<Light>()->GetTransform().SetEulerAngles({50, -30, 0});
    FloorWithWall();

    const ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    const Ref<SceneObject> character = InstantiateModel(model, "character");
    // The instantiated model brings its own Animation. It is removed at once so that only
    // OstrelAnimation drives the bones.
    SceneObject::DestroyImmediate(character->GetComponent<Animation>());
    const auto skin = New<Material>(*Shader::Find("Character/Skin"));
    skin->SetMainColor(Color(0.95f, 0.75f, 0.3f, 1));
    character->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(skin);
    // Inactive while the components are added and filled in, so both start with their final
    // settings.
    character->SetActive(false);
    const Ref<OstrelAnimation> animation = character->AddComponent<OstrelAnimation>();
    for (const Ref<AnimationClip>& clip : MakeModelClips(model)) {
        if (clip->Name() == "Walk") animation->m_Clip = clip;
    }
    // Keeps the bones moving whether or not a camera sees the character, so the swing measured
    // below does not depend on the view.
    animation->m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
    const Ref<CameraFollowPlayer> follow = character->AddComponent<CameraFollowPlayer>();
    follow->m_followDistance = 9;
    follow->m_XRotate = 30;
    character->SetActive(true);

    const int id = Agents::AddNavMeshAgent(character);
    const Ref<NavMeshAgent> agent = character->GetComponent<NavMeshAgent>();
    agent->radius = 0.35f;
    ASSERT_TRUE(agent->Warp({-5, 0, -2}));
    agent->SetDestination({5, 0, 2});
    const Ref<Transform> leg = character->GetTransform().Find("Character/Hips/LegL");
    float farthest = 0, swing = 0;
    Step();
    const Vector3 offset = camera->GetTransform().Position() - character->GetTransform().Position();
    bool pictured = false;
    // The condition doubles as a check along the way: camera offset and wall clearance are tested
    // each time it is asked, not only at the goal.
    EXPECT_TRUE(StepUntil(
        [&] {
            const Vector3 at = character->GetTransform().Position();
            EXPECT_TRUE(IsNear(camera->GetTransform().Position() - at, offset, 1e-3f));
            // The wall reaches x = 0.5 on either side. Adding the agent's radius of 0.35 gives
            // 0.85, so 0.8 leaves a little slack. Past z = 6 the wall has ended and any x will do.
            EXPECT_TRUE(std::abs(at.x) > 0.8f || std::abs(at.z) > 6);  // Never through the wall.
            farthest = std::max(farthest, std::abs(at.z));
            // An Euler angle can read 350 for a swing of -10. DeltaAngle from 0 folds it back;
            // without it a leg almost at rest could count as a huge swing.
            swing = std::max(swing, std::abs(DeltaAngle(0, leg->LocalEulerAngles().x)));
            // Takes one picture, on the first frame seen within 1 of the wall's middle line. The
            // flag also shows that the walk really crossed from one side to the other.
            if (!pictured && at.x > -1 && at.x < 1) {
                pictured = true;
                const Picture picture = camera->targetTexture->ReadPixels();
                File::WriteAllBytes(BuildPath("tests/character-walk.png"), picture.EncodePng());
            }
            return glm::distance(at, Vector3(5, 0, 2)) < 0.3f;
        },
        600));
    EXPECT_TRUE(pictured);
    EXPECT_GT(farthest, 5.5f);  // Round an end of the wall.
    EXPECT_GT(swing, 20);       // The legs walked.
    EXPECT_TRUE(Agents::CalculatePath(id, -5, 0, 0).found);
}

TEST(NavTriangulator, SquaresFaceTheCameraAndLinesGiveNothing) {
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const bool reversed : {false, true}) {
        std::vector<Vector2> ring = square;
        if (reversed) std::ranges::reverse(ring);
        // The outline is given in both windings and the result must face the same way for each, so
        // a caller need not care how the ring runs.
        const std::vector<int> indices = NavTriangulator::Triangulate(ring, {0, 10, 0});
        ASSERT_EQ(indices.size(), 6u) << reversed;
        for (size_t t = 0; t < 6; t += 3) {
            // Puts a 2D point back on the ground plane, its y becoming z. The order (0,0), (1,1),
            // (1,0) then gives edges (1,0,1) and (0,0,-1), whose cross product has y = 1 and so
            // faces up. The opposite order gives -1.
            const auto lift = [&](int i) { return Vector3(ring[i].x, 0, ring[i].y); };
            const Vector3 a = lift(indices[t]), b = lift(indices[t + 1]), c = lift(indices[t + 2]);
            EXPECT_GT(glm::cross(b - a, c - b).y, 0) << reversed;
        }
    }
    // Points on one line enclose no area and two points make no triangle. Both give an empty list
    // rather than an error.
    EXPECT_TRUE(NavTriangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}}, {0, 1, 0}).empty());
    EXPECT_TRUE(NavTriangulator::Triangulate({{0, 0}, {1, 1}}, {0, 1, 0}).empty());
    EXPECT_EQ(NavTriangulator::ToVector2({{1, 2, 3}})[0], Vector2(1, 3));
}

TEST_F(NavigationFacade, HandMadeSurfacesEditTheirMesh) {
    const auto object = New<SceneObject>("surface");
    object->SetActive(false);
    // Moved off the origin so that world and local points differ. With the object at 0, a missing
    // conversion would go unnoticed.
    object->GetTransform().SetPosition({10, 0, 0});
    object->AddComponent<MeshFilter>();
    const Ref<NavMeshObject> surface = object->AddComponent<NavMeshObject>();
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<MeshFilter>()->sharedMesh, surface->mesh());
    for (const Vector3& point :
         {Vector3(10, 0, 0), Vector3(11, 0, 0), Vector3(11, 0, 1), Vector3(10, 0, 1)}) {
        surface->AddPoint(point);
    }
    // AddPoint takes world points and stores them relative to the object: (11, 0, 0) less (10, 0,
    // 0) is (1, 0, 0).
    EXPECT_TRUE(IsNear(surface->vertices[1], {1, 0, 0}));
    surface->AddTriangle({0, 1, 2});
    surface->AddTriangle({0, 1, 2});  // There already.
    surface->AddTriangle({0, 2, 3});
    // A triangle is stored in both windings, six indices in all. Two different triangles make 12;
    // had the repeat been added too there would be 18.
    EXPECT_EQ(surface->triangles.size(), 12u);
    surface->RemovePointAt(1);  // Used by both windings of the first triangle.
    // What stays is 0, 2, 3 and its reverse 2, 0, 3. Indices above the removed point move down by
    // one, giving 0, 1, 2 and 1, 0, 2.
    EXPECT_EQ(surface->triangles, (std::vector{0, 1, 2, 1, 0, 2}));
    EXPECT_EQ(surface->mesh()->Triangles().size(), 6u);
    // Index 1 now names the point that was at 2, returned in world space.
    EXPECT_TRUE(IsNear(surface->TransformPoints()[1], {11, 0, 1}));
    // Three points are left, so index 7 must fail with a message.
    EXPECT_FALSE(FailureOf([&] { surface->RemovePointAt(7); }).empty());
}

// A level's nav-terrain as its template brings it: the pieces' grids and kinds, the hand-made surface's
// authoring copy, and the clean-up that hides the pieces when their manager goes.
TEST_F(NavigationFacade, ALevelsNavTerrainLoadsFromItsTemplateAndHidesWithItsManager) {
    // The template names its components by text, so their types have to be registered before it is
    // read.
    RegisterGraphicsTypes();
    RegisterWorldTypes();
    game.Write("gamesetting.json", "{}");
    const auto bundle = New<AssetBundle>(game.Root());
    const Ref<SceneObject> made = ReadTemplate(Json::Parse(R"json({
        "name": "level",
        "components": [{"type": "NEManager", "path": "Levels/One"}],
        "children": [
            {"name": "piece", "layer": "NETerrain", "components": [
                {"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer"},
                {"type": "NEObject", "fields": {"GirdSize": 2, "type": "AreaB", "TriListDic": [0, 1, 2],
                 "CoorToVerIndexDic": [[0, 1], [2]], "CoorToTrisIndexDic": [[0], []]}}]},
            {"name": "surface", "components": [
                {"type": "MeshFilter"}, {"type": "NavMeshObject", "trianglesInt": [0, 2, 1]}]}
        ]
    })json"),
                                               *bundle);
    ASSERT_TRUE(made);
    // The checks run on a copy of the template, so the fields have to survive both the reading and
    // the copying.
    const Ref<SceneObject> level = Instantiate(*made);
    SceneObject& piece = level->GetTransform().Find("piece")->GetSceneObject();
    const Ref<NEObject> terrain = piece.GetComponent<NEObject>();
    ASSERT_TRUE(terrain);
    EXPECT_EQ(piece.Layer(), NEObject::NETerrain_Layer());
    EXPECT_EQ(NEObject::NETerrain_Layer(), Layers::NameToLayer("NETerrain"));
    EXPECT_EQ(terrain->type, NETerrainType::AreaB);
    // Rows may differ in length, and an empty one has to stay: a row's position is part of the
    // data.
    EXPECT_EQ(terrain->CoorToVerIndexDic, (std::vector<std::vector<int>>{{0, 1}, {2}}));
    EXPECT_EQ(terrain->CoorToTrisIndexDic, (std::vector<std::vector<int>>{{0}, {}}));
    const auto surface =
        level->GetTransform().Find("surface")->GetSceneObject().GetComponent<NavMeshObject>();
    EXPECT_EQ(surface->trianglesInt, (std::vector{0, 2, 1}));

    // Painted levels also mark jumps, at the number the plain kinds leave free.
    const EnumInfo& painted = EnumOf<NETerrainTypeForTerv>();
    EXPECT_EQ(painted.Find("Jump"), 2);
    EXPECT_EQ(painted.Entries().size(), EnumOf<NETerrainType>().Entries().size() + 1);
    // The painted kinds must keep the plain kinds' numbers, or the same stored number would mean
    // different things in the two sets.
    for (const auto& [name, number] : EnumOf<NETerrainType>().Entries())
        EXPECT_EQ(painted.Find(name), number);

    // Destroyed at once, so the piece must already be hidden on the next line, without a frame in
    // between.
    SceneObject::DestroyImmediate(level->GetComponent<NEManager>());
    EXPECT_FALSE(piece.GetComponent<MeshRenderer>()->Enabled());
}

}  // namespace
}  // namespace zorb
