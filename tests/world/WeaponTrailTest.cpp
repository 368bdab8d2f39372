#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/EffectTrailAdapt.h"

namespace zorb {
namespace {

TEST(Spline, LengthQueriesAlongChordsWithoutDividingByZero) {
    Spline line;
    for (int i = 0; i < 5; ++i) line.AddControlPoint({static_cast<float>(i), 0, 0}, {0, 1, 0});
    line.RefreshSpline();
    ASSERT_EQ(line.Segments().size(), 4u);
    EXPECT_EQ(line[3]->Dist, 3);
    EXPECT_EQ(line[4], nullptr);
    EXPECT_EQ(line[-1], nullptr);
    // Evenly spaced points on a line: Catmull-Rom stays on it, and the last span is never reached.
    EXPECT_NEAR(line.InterpolateByLen(0.5f).x, 1.5f, 1e-4f);
    EXPECT_NEAR(line.InterpolateByLen(1).x, 3, 1e-4f);
    EXPECT_NEAR(line.InterpolateNormalByLen(0.3f).y, 1, 1e-4f);

    Spline still;
    for (int i = 0; i < 3; ++i) still.AddControlPoint({2, 2, 2}, {0, 0, 1});
    still.RefreshSpline();
    EXPECT_EQ(still.InterpolateByLen(0.7f), Vector3(2, 2, 2));

    Spline lonely;
    lonely.AddControlPoint({0, 0, 0}, {0, 1, 0});
    lonely.RefreshSpline();
    EXPECT_THROW(lonely.InterpolateByLen(0.5f), Error);
}

TEST(Spline, OneWalkAnswersAsEachLengthQueryDoes) {
    // Uneven spans on a bend, so the walk must pass several segment points between samples and skip none.
    Spline bend;
    for (const Vector3& at : {Vector3(0, 0, 0), Vector3(0.1f, 0, 0), Vector3(2, 1, 0), Vector3(2.2f, 3, 1),
                              Vector3(2.2f, 3, 1), Vector3(-1, 4, 0), Vector3(-1.5f, 4, 0.5f)}) {
        bend.AddControlPoint(at, Vector3(at.y, 1, -at.x));
    }
    bend.RefreshSpline();
    for (const float scale : {1.0f, 0.37f, 0.0f}) {
        int samples = 0;
        bend.SampleEvenly(45, scale, [&](int c, const Vector3& position, const Vector3& normal) {
            const float t = scale * (static_cast<float>(c) / 45);
            EXPECT_EQ(position, bend.InterpolateByLen(t)) << c << " at " << scale;
            EXPECT_EQ(normal, bend.InterpolateNormalByLen(t)) << c << " at " << scale;
            EXPECT_EQ(c, samples++);
        });
        EXPECT_EQ(samples, 45);
    }
}

class WeaponTrail : public EngineTest {
protected:
    Ref<SceneObject> blade = New<SceneObject>("blade");
    Ref<EffectQuarnTrail> trail;

    WeaponTrail() {
        blade->SetActive(false);
        trail = blade->AddComponent<EffectQuarnTrail>();
        trail->PointStart = End("start", 0.5f);
        trail->PointEnd = End("end", 2);
        trail->sharedMaterial = New<Material>(*Shader::Find("Effects/Trail"));
    }

    ~WeaponTrail() override { EffectQuarnTrail::SetQuality(true, 1); }

    Ref<Transform> End(const std::string& name, float height) {
        const auto end = New<SceneObject>(name);
        end->GetTransform().SetParent(&blade->GetTransform(), false);
        end->GetTransform().SetLocalPosition({0, height, 0});
        return &end->GetTransform();
    }

    /// Swings the blade about z, a few degrees a frame.
    void Swing(int frames, float degrees = 8) {
        for (int i = 0; i < frames; ++i) {
            blade->GetTransform().Rotate({0, 0, degrees});
            Step();
        }
    }
};

TEST_F(WeaponTrail, ColumnCountFollowsTheQualityRate) {
    EXPECT_EQ(EffectQuarnTrail::Version, "1.2.0");
    struct Case {
        int rate;
        int columns;
    };
    for (const Case& test : {Case{1, 60}, Case{2, 30}, Case{10, 14}, Case{0, 14}}) {
        EffectQuarnTrail::SetQuality(true, test.rate);
        trail->Clear();
        EXPECT_EQ(trail->Granularity, test.columns) << test.rate;
    }
}

TEST_F(WeaponTrail, SnapshotsGrowToMaxFrameAndRecycle) {
    blade->SetActive(true);
    EXPECT_EQ(trail->mSnapshotList.size(), 2u);
    // The pool starts with MaxFrame spare snapshots, two of which are in use.
    EXPECT_EQ(trail->mElemPool->CountAll(), 14);
    EXPECT_EQ(trail->mElemPool->CountActive(), 2);
    EXPECT_EQ(trail->mSpline.ControlPointCount(), 14);
    EXPECT_FLOAT_EQ(trail->TrailWidth(), 1.5f);
    Swing(5);
    EXPECT_EQ(trail->mSnapshotList.size(), 7u);
    Swing(20);
    EXPECT_EQ(trail->mSnapshotList.size(), 14u);
    EXPECT_EQ(trail->mSpline.Segments().size(), 13u);
    const int made = trail->mElemPool->CountAll();
    Swing(20);
    EXPECT_EQ(trail->mElemPool->CountAll(), made);

    // A frozen game with a full list keeps the ribbon as it is.
    const Ref<Mesh> mesh = trail->mVertexPool->MyMesh();
    const std::vector<Vector3> before = mesh->Vertices();
    Time::SetTimeScale(0);
    Swing(3);
    Time::SetTimeScale(1);
    EXPECT_EQ(mesh->Vertices(), before);
}

TEST_F(WeaponTrail, PoolArraysGrowInBlocks) {
    blade->SetActive(true);
    const VertexPool& pool = *trail->mVertexPool;
    EXPECT_EQ(pool.VertexTotal, 220);
    EXPECT_EQ(pool.IndexTotal, 762);
    EXPECT_EQ(trail->mVertexSegment.VertCount, 180);
    Step();
    const Ref<Mesh> mesh = trail->mVertexPool->MyMesh();
    EXPECT_EQ(mesh->VertexCount(), 220);
    EXPECT_EQ(mesh->Triangles().size(), 762u);
    // The bounds fitted while the ribbon was written hold every vertex, the spare ones at the origin too.
    Swing(5);
    const Bounds bounds = mesh->GetBounds(), all = Bounds::Around(mesh->Vertices());
    EXPECT_TRUE(IsNear(bounds.center, all.center, 1e-5f));
    EXPECT_TRUE(IsNear(bounds.extents, all.extents, 1e-5f));
    EXPECT_TRUE(bounds.Contains(Vector3(0)));
    // The ribbon is written in place in the mesh from the second frame on: each frame must still count as a
    // change, so that the driver's copy follows, and move the bounds along.
    const uint32_t version = mesh->Version();
    const std::vector<Vector3> before = mesh->Vertices();
    Swing(1);
    EXPECT_GT(mesh->Version(), version);
    EXPECT_NE(mesh->Vertices(), before);
    EXPECT_TRUE(IsNear(mesh->GetBounds().extents, Bounds::Around(mesh->Vertices()).extents, 1e-5f));
}

TEST_F(WeaponTrail, BothBuildsPutTheNormalSideOnOppositeTextureEdges) {
    for (const bool high : {true, false}) {
        EffectQuarnTrail::SetQuality(high, 1);
        blade->SetActive(false);
        blade->SetActive(true);
        Swing(20);
        const VertexPool& pool = *trail->mVertexPool;
        EXPECT_EQ(pool.UVs[0].y, high ? 1 : 0);
        EXPECT_EQ(pool.UVs[2].y, high ? 0 : 1);
        // Column 0 sits on the edge's newest pose: its centre is the edge's midpoint.
        const std::vector<Vector3>& vertices = pool.MyMesh()->Vertices();
        EXPECT_TRUE(IsNear(vertices[1], trail->CurHeadPos(), 0.01f)) << high;
        for (int v = 0; v < trail->Granularity * 3; ++v) ASSERT_TRUE(IsFinite(vertices[v])) << v;
    }
}

TEST_F(WeaponTrail, ColourAndQualityChangesReachTheMeshMidSwing) {
    blade->SetActive(true);
    Swing(3);
    const Ref<Mesh> mesh = trail->mVertexPool->MyMesh();
    trail->MyVetexColor = Color(1, 0, 0, 1);
    Swing(1);
    EXPECT_EQ(mesh->Colors()[3 * 59 + 2], Color(1, 0, 0, 1));
    EffectQuarnTrail::SetQuality(false, 1);
    Swing(1);
    EXPECT_EQ(mesh->UVs()[0].y, 0);
    EffectQuarnTrail::SetQuality(true, 1);
    Swing(1);
    EXPECT_EQ(mesh->UVs()[0].y, 1);
    EXPECT_EQ(mesh->UVs()[3 * 30], Vector2(0.5f, 1));
}

TEST_F(WeaponTrail, FadeShrinksTheRibbonAndDeactivates) {
    blade->SetActive(true);
    Swing(20);
    trail->StopSmoothly(0.5f);
    Swing(7);  // About 0.25 s.
    EXPECT_NEAR(trail->mFadeT, 0.5f, 0.05f);
    Swing(10);
    EXPECT_FALSE(blade->ActiveSelf());
    EXPECT_EQ(log.TakeErrors("mFadeT < 0f"), 1);
    trail->Activate();
    EXPECT_TRUE(blade->ActiveSelf());
    EXPECT_EQ(trail->mFadeT, 1);
}

TEST_F(WeaponTrail, StopTimeFreezesTheRibbonOnItsLastPose) {
    trail->trailStopTime = 0.3f;
    blade->SetActive(true);
    Swing(40);
    const Vector3 head = trail->mSnapshotList.front()->Pos();
    for (const auto* snapshot : trail->mSnapshotList) EXPECT_TRUE(IsNear(snapshot->Pos(), head));
    EXPECT_FALSE(IsNear(head, trail->CurHeadPos(), 0.1f));
}

TEST_F(WeaponTrail, MaterialColourAnimatesACopy) {
    EXPECT_FALSE(trail->SetSharedMaterial(trail->sharedMaterial));
    // A material with none of the colour names gives none, and the name found before is kept.
    EXPECT_EQ(trail->GetMaterialColorName(nullptr), "_TintColor");
    EXPECT_EQ(trail->GetMaterialColorName(New<Material>(*Shader::Find("Skybox/Gradient"))), std::nullopt);
    EXPECT_EQ(trail->materialColorName, "_TintColor");
    trail->matColorCurve = AnimationCurve::Linear(0, 0, 1, 1);
    trail->endMatColor = Color(1, 0, 0, 1);
    blade->SetActive(true);
    EXPECT_EQ(trail->materialColorName, "_TintColor");
    StepFor(0.5f);
    ASSERT_TRUE(trail->mMaterial);
    EXPECT_TRUE(IsNear(trail->mMaterial->GetColor("_TintColor"), Color(1, 0.5f, 0.5f, 1), 0.05f));
    EXPECT_EQ(trail->sharedMaterial->GetColor("_TintColor"), Color(1, 1, 1, 1));
    EXPECT_EQ(trail->MyMaterial(), trail->mMaterial);
}

TEST_F(WeaponTrail, PooledEnablesLeaveNoMeshBehind) {
    trail->UseWith2D = true;
    blade->SetActive(true);
    Step();
    const Ref<Mesh> first = trail->mVertexPool->MyMesh();
    for (int i = 0; i < 20; ++i) {
        blade->SetActive(false);
        blade->SetActive(true);
    }
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(EngineObject::All<MeshFilter>().size(), 1u);
    SceneObject::Destroy(blade);
    Step();
    EXPECT_TRUE(EngineObject::All<MeshFilter>().empty());

    // A trail that never got going, for want of its ends, still builds a pool for a new material, and the
    // pool goes with the trail.
    const Ref<EffectQuarnTrail> endless = Spawn<EffectQuarnTrail>();
    EXPECT_GE(log.TakeErrors("PointStart"), 1);
    endless->UseWith2D = true;
    EXPECT_TRUE(endless->SetSharedMaterial(New<Material>(*Shader::Find("Effects/Trail"))));
    EXPECT_EQ(EngineObject::All<MeshFilter>().size(), 1u);
    SceneObject::Destroy(&endless->GetSceneObject());
    Step();
    EXPECT_TRUE(EngineObject::All<MeshFilter>().empty());
}

TEST_F(WeaponTrail, MissingEndPointsAreReportedAndChangeNothing) {
    trail->PointEnd = nullptr;
    blade->SetActive(true);
    Step(3);
    EXPECT_FALSE(trail->mInited);
    EXPECT_GE(log.TakeErrors("PointEnd"), 1);
}

TEST_F(WeaponTrail, TrailClearRestartsTheTrailsBelow) {
    const Ref<EffectTrailClear> clear = blade->AddComponent<EffectTrailClear>();
    const Ref<TrailRenderer> streak = blade->AddComponent<TrailRenderer>();
    blade->SetActive(true);
    Swing(20);
    EXPECT_GT(trail->mSnapshotList.size(), 2u);
    blade->SetActive(false);
    blade->SetActive(true);
    EXPECT_EQ(trail->mSnapshotList.size(), 2u);
    EXPECT_EQ(streak->PositionCount(), 0);
    (void)clear;
}

TEST_F(WeaponTrail, DebugViewsMarkTheEdgesEnds) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 1.25f, -2});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color::black;
    camera->targetTexture = New<RenderTexture>(96, 96, 24);
    // A big edge, so that the markers are large enough to find; the ribbon itself stays still and thin.
    trail->PointStart->SetLocalPosition({0, 0.25f, 0});
    trail->PointEnd->SetLocalPosition({0, 2.25f, 0});
    trail->MyVetexColor = Color(0, 0, 0, 0);
    blade->SetActive(true);
    const auto colourAt = [&](Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Picture picture = camera->targetTexture->ReadPixels();
        return picture.pixels[Truncate(screen.y) * 96 + Truncate(screen.x)];
    };
    Step();
    EXPECT_LT(colourAt(trail->PointStart->Position()).r, 50);

    Gizmos::SetShown(true);
    Step();
    File::WriteAllBytes(BuildPath("tests/trail-gizmos.png"), camera->targetTexture->ReadPixels().EncodePng());
    const Color32 start = colourAt(trail->PointStart->Position()),
                  end = colourAt(trail->PointEnd->Position());
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 50);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 50);

    // A missing end shows nothing, and the trail's step fails without changing anything.
    const int made = trail->mElemPool->CountAll();
    const float elapsed = trail->mElapsedTime;
    trail->PointEnd = nullptr;
    Step(3);
    EXPECT_LT(colourAt(trail->PointStart->Position()).r, 50);
    EXPECT_EQ(log.TakeErrors("PointEnd"), 3);
    EXPECT_EQ(trail->mElemPool->CountAll(), made);
    EXPECT_EQ(trail->mElapsedTime, elapsed);
}

// Trails that stop, go, come back or are cleared while stopped, among many that run, some of them stopping in
// the middle of the frame's pass: those that kept running all draw the fixture's ribbon, whatever the others
// did, and the ones that came back draw it again once they have recorded as many frames.
TEST_F(WeaponTrail, TrailsThatComeAndGoLeaveTheOthersRibbonsAlone) {
    struct Blade {
        Ref<SceneObject> object;
        Ref<EffectQuarnTrail> trail;
    };
    std::vector<Blade> blades;
    for (int i = 0; i < 24; ++i) {
        Blade& made = blades.emplace_back();
        made.object = Instantiate(*blade);
        made.trail = made.object->GetComponent<EffectQuarnTrail>();
    }
    blade->SetActive(true);
    for (Blade& each : blades) each.object->SetActive(true);
    const auto swing = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            blade->GetTransform().Rotate({0, 0, 8});
            for (Blade& each : blades) {
                if (each.object) each.object->GetTransform().Rotate({0, 0, 8});
            }
            Step();
        }
    };
    swing(3);
    // Let go of, so that their memory goes at the end of the frame.
    for (int i = 0; i < 24; i += 3) {
        SceneObject::Destroy(blades[i].object);
        blades[i] = {};
    }
    for (int i = 1; i < 24; i += 3) blades[i].object->SetActive(false);
    // Cleared while stopped, then gone: it never ran again.
    blades[4].trail->Clear();
    SceneObject::Destroy(blades[4].object);
    blades[4] = {};
    // Each of these runs out of fade in its next frame and stops itself in the middle of the pass.
    for (const int i : {5, 11, 17}) blades[i].trail->StopSmoothly(0);
    swing(2);
    EXPECT_EQ(log.TakeErrors("mFadeT < 0f"), 3);
    for (int i = 1; i < 24; i += 3) {
        if (blades[i].object) blades[i].object->SetActive(true);
    }
    swing(20);

    const std::vector<Vector3> expected = trail->mVertexPool->MyMesh()->Vertices();
    int running = 0;
    for (size_t i = 0; i < blades.size(); ++i) {
        const Blade& each = blades[i];
        if (!each.object || !each.object->ActiveInHierarchy()) continue;
        ++running;
        // Those that came back measured their width anew, from ends that had turned: it may differ in the
        // last bit.
        const std::vector<Vector3>& vertices = each.trail->mVertexPool->MyMesh()->Vertices();
        ASSERT_EQ(vertices.size(), expected.size()) << i;
        for (size_t v = 0; v < vertices.size(); ++v)
            EXPECT_TRUE(IsNear(vertices[v], expected[v], 1e-5f)) << i;
    }
    EXPECT_EQ(running, 12);
}

TEST_F(WeaponTrail, ASwungBladeDrawsAnArc) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 0, -6});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color::black;
    camera->targetTexture = New<RenderTexture>(160, 160, 24);
    trail->MyVetexColor = Color(0.3f, 0.7f, 1, 1);
    blade->GetTransform().SetEulerAngles({0, 0, 60});
    blade->SetActive(true);
    Swing(12, -10);
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/weapon-trail.png"), picture.EncodePng());
    // The arc lies above the pivot and sweeps from upper left to the right.
    const auto lit = [&](int x, int y) { return picture.pixels[y * 160 + x].b > 50; };
    int litPixels = 0;
    for (const Color32 pixel : picture.pixels) litPixels += pixel.b > 50;
    EXPECT_GT(litPixels, 400);
    EXPECT_FALSE(lit(80, 80));  // The pivot, inside the inner radius.
}

}  // namespace
}  // namespace zorb
