/*
 * Checks the helpers around the timeline: keyframe tangent modes, path and easing arithmetic, and
 * lookup of types and members by name. The arithmetic tests call plain functions and need no
 * scene, while the others use the story fixture for its registered types, its spawned objects or
 * its log. The path cases concentrate on both ends and on degenerate lines, where walking along
 * segments can go wrong. The reflection cases pass from a name to a type or member, then to a
 * callable that reads or changes a live object.
 */
#include <cmath>

#include "story/Easing.h"
#include "story/KeyframeUtility.h"
#include "story/RuntimeTools.h"
#include "story/StoryEditorPath.h"
#include "story/StoryTest.h"

namespace zorb::StoryEditor {
namespace {

using namespace KeyframeUtility;

TEST(KeyframeUtilityTest, PacksTangentModesAndTheBrokenBit) {
    const Keyframe constant = GetNew(0, 1, TangentMode::Constant);
    EXPECT_TRUE(std::isinf(constant.inTangent));
    EXPECT_TRUE(std::isinf(constant.outTangent));
    EXPECT_FALSE(GetIsKeyBroken(constant));
    EXPECT_EQ(GetKeyTangentMode(constant, 0), 3);

    // Writing the mode of one side drops the broken flag set just before. What remains is the mode
    // 2 of side 1, stored three bits up as 2 << 3 = 16, with side 0 still 0.
    Keyframe key = SetKeyBroken({}, true);
    key = SetKeyTangentMode(key, 1, TangentMode::Linear);
    EXPECT_FALSE(GetIsKeyBroken(key));
    EXPECT_EQ(key.tangentMode, 2 << 3);
    EXPECT_EQ(GetKeyTangentMode(key.tangentMode, 0), 0);

    const Keyframe mixed = GetNew(1, 2, TangentMode::Linear, TangentMode::Constant);
    EXPECT_EQ(mixed.inTangent, 0);
    EXPECT_TRUE(std::isinf(mixed.outTangent));
}

TEST(KeyframeUtilityTest, SmoothKeysTurnEditableInPlace) {
    Keyframe smooth = GetNew(1, 2, TangentMode::Smooth);
    smooth.inTangent = 0.5f;
    // Turning a smooth key editable keeps its hand-set tangent of 0.5, while the change to Linear
    // below starts with a tangent of 0 and keeps only the key's place.
    const Keyframe editable = GetNewModeFromExistingKey(smooth, TangentMode::Editable);
    EXPECT_EQ(editable.inTangent, 0.5f);
    EXPECT_EQ(editable.tangentMode, 0);
    const Keyframe fresh = GetNewModeFromExistingKey(smooth, TangentMode::Linear);
    EXPECT_EQ(fresh.inTangent, 0);
    EXPECT_EQ(fresh.time, 1);
}

TEST_F(StoryTest, AModeOutOfRangeIsLogged) {
    // Seven is no valid mode. The test uses the fixture because it has to read the log; the bad
    // value is reported there instead of thrown.
    SetKeyTangentMode({}, 0, static_cast<TangentMode>(7));
    EXPECT_EQ(log.TakeErrors("Bug occured. This should not happen, but it did."), 1);
}

TEST(StoryEditorPathTest, CurvesAndPolylines) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(1, 3, 0);
    // A parameter of 2 runs on past b on the straight line, but is held at the end point c on the
    // quadratic curve.
    EXPECT_EQ(StoryEditorPath::GetLinearPoint(a, b, 2), Vector3(2, 0, 0));
    EXPECT_EQ(StoryEditorPath::GetQuadraticCurvePoint(a, b, c, 2), c);
    // With doubled end points the curve is symmetric, so its middle is the midpoint of a and c.
    EXPECT_TRUE(IsNear(StoryEditorPath::GetCubicCurvePoint(a, a, c, c, 0.5f), {0.5f, 1.5f, 0}));
    const Vector3 line[] = {a, b, c};
    EXPECT_EQ(StoryEditorPath::GetLength(line), 4);
    EXPECT_EQ(StoryEditorPath::GetLength({}), 0);
    // The line is 1 + 3 = 4 long. Half of it is 2: one unit uses up the first segment, and the
    // other is a third of the second, which gives (1, 1, 0).
    EXPECT_TRUE(IsNear(StoryEditorPath::GetPoint(0.5f, line), {1, 1, 0})) << "a third of the way from b to c";
    EXPECT_EQ(StoryEditorPath::GetPoint(-1, line), a);
    EXPECT_EQ(StoryEditorPath::GetPoint(1, line), c);
    EXPECT_TRUE(IsNear(StoryEditorPath::GetPoint(std::nextafter(1.0f, 0.0f), line), c));
    const Vector3 uneven[] = {a, {0.1f, 0, 0}, {0.3f, 0, 0}, {0.7f, 0, 0}, {1.3f, 0, 0}};
    // Steps through each float from 0.99 up to 1, because rounding in the summed segment lengths
    // can matter for just a few of them. The line is 1.3 long and 0.99 of that is 1.287, so 1.28
    // is a bound with a little slack.
    for (float t = 0.99f; t < 1; t = std::nextafter(t, 1.0f)) {
        ASSERT_GE(StoryEditorPath::GetPoint(t, uneven).x, 1.28f) << "near the end, never the zero vector";
    }
    const Vector3 still[] = {b, b, b};
    EXPECT_EQ(StoryEditorPath::GetPoint(0.5f, still), b) << "zero length: the first point";
}

TEST_F(StoryTest, BezierPathRunsThroughItsPoints) {
    const auto path = Spawn<BezierPath>();
    for (float x : {0.0f, 10.0f}) {
        const auto point = Spawn<BezierPoint>(&path->GetTransform());
        point->GetTransform().SetPosition({x, 0, 0});
    }
    EXPECT_NEAR(path->length(), 10, 1e-3);
    EXPECT_TRUE(IsNear(path->GetPointAt(0.5f), {5, 0, 0}));
    EXPECT_TRUE(IsNear(path->GetPointAt(1), {10, 0, 0}));
}

TEST(EasingTest, EveryCurveRunsFromStartToEnd) {
    // Relies on BackInOut being the last value and on there being no gaps; a curve added after it
    // would not be tested.
    for (int type = 0; type <= static_cast<int>(EaseType::BackInOut); ++type) {
        const auto ease = static_cast<EaseType>(type);
        // The start value 2 and end value 4 differ from 0 and 1, so a curve that ignored its range
        // would be caught.
        EXPECT_NEAR(Easing::Ease(ease, 2, 4, 0), 2, 1e-4) << ToString(ease);
        EXPECT_NEAR(Easing::Ease(ease, 2, 4, 1), 4, 1e-4) << ToString(ease);
    }
    EXPECT_LT(Easing::Ease(EaseType::QuadraticIn, 0.5f), 0.5f);
    EXPECT_GT(Easing::Ease(EaseType::QuadraticOut, 0.5f), 0.5f);
    EXPECT_NEAR(Easing::Ease(EaseType::Linear, 0.3f), 0.3f, 1e-6);
    EXPECT_LT(Easing::Ease(EaseType::BackIn, 0.2f), 0) << "back overshoots";
}

TEST_F(StoryTest, TypesAreFoundByNameAndAttributesRead) {
    EXPECT_EQ(RuntimeTools::GetType("Cutscene"), &TypeOf<Cutscene>());
    EXPECT_EQ(RuntimeTools::GetType("StoryEditor.ActorGroup"), &TypeOf<ActorGroup>());
    EXPECT_EQ(RuntimeTools::GetType("NoSuchType"), nullptr);
    // Asked twice on purpose: a name that failed before is reported again, hence two errors.
    EXPECT_EQ(RuntimeTools::GetType("NoSuchType"), nullptr);
    EXPECT_EQ(log.TakeErrors("Requested Type with name 'NoSuchType', could not be loaded"), 2);

    const auto tracks = RuntimeTools::GetDerivedTypesOf(TypeOf<CutsceneTrack>());
    EXPECT_TRUE(std::ranges::count(tracks, &TypeOf<AudioTrack>()));
    EXPECT_FALSE(std::ranges::count(tracks, &TypeOf<CutsceneTrack>()));
    EXPECT_TRUE(RuntimeTools::RTIsSubclassOf(TypeOf<ActorGroup>(), TypeOf<CutsceneGroup>()));
    EXPECT_TRUE(RuntimeTools::RTIsAssignableFrom(TypeOf<CutsceneGroup>(), TypeOf<ActorGroup>()));
    EXPECT_TRUE(RuntimeTools::RTIsAbstract(TypeOf<CutsceneGroup>()));
    EXPECT_TRUE(RuntimeTools::RTGetField(TypeOf<ActorGroup>(), "_active"));

    const Method* sample = RuntimeTools::RTGetMethod(TypeOf<Cutscene>(), "SkipAll");
    ASSERT_TRUE(sample);
    // Binds the method to this cutscene. The signature is checked here, so asking for an extra int
    // below gives an empty delegate instead of a failing call.
    const auto skip = RuntimeTools::RTCreateDelegate<void>(*sample, *cutscene);
    ASSERT_TRUE(skip);
    skip();
    EXPECT_EQ(cutscene->currentTime(), cutscene->length());
    EXPECT_FALSE((RuntimeTools::RTCreateDelegate<void, int>(*sample, *cutscene)))
        << "another number of arguments";
    // The delegate outlives its object. Calling it afterwards has to raise an error that says so.
    EngineObject::DestroyImmediate(cutscene);
    EXPECT_TRUE(FailsWith(skip, "destroyed"));
}

/// A class with a field, a property and a note on the field.
class Gauge : public Object {
public:
    // The only stored value; both properties are computed from it, so a write through doubled
    // shows in half.
    float level = 1;
    float Doubled() const { return level * 2; }
    void SetDoubled(float value) { level = value / 2; }

    // With attaches its note to the member registered just before it, so the tooltip belongs to
    // level and not to doubled. Without a setter, half is read-only.
    static void Describe(Type<Gauge>& type) {
        type.Field("level", &Gauge::level)
            .With("Tooltip", "from 0 to 1")
            .Property("doubled", &Gauge::Doubled, &Gauge::SetDoubled)
            .Property("half", [](const Gauge& gauge) { return gauge.level / 2; });
    }
};

TEST_F(StoryTest, MembersAreFieldsOrPropertiesAndKeepTheirNotes) {
    const TypeInfo& gauge = TypeOf<Gauge>();
    const auto names = [](const std::vector<const Member*>& members) {
        std::string joined;
        for (const Member* member : members) joined += member->name + ",";
        return joined;
    };
    // The joined names compare content and order at once; the order is that of registration.
    EXPECT_EQ(names(RuntimeTools::RTGetFields(gauge)), "level,");
    EXPECT_EQ(names(RuntimeTools::RTGetProperties(gauge)), "doubled,half,");
    EXPECT_EQ(names(RuntimeTools::RTGetPropsAndFields(TypeOf<Section>())),
              "_UID,_name,_time,_color,_colorizeBackground,");
    EXPECT_FALSE(RuntimeTools::RTGetField(gauge, "doubled")) << "a property is no field";
    EXPECT_FALSE(RuntimeTools::RTGetProperty(gauge, "level"));
    ASSERT_TRUE(RuntimeTools::RTGetProperty(TypeOf<ActorGroup>(), "name")) << "inherited";
    // An inherited member reports the type that declares it, not the one it was looked up on.
    EXPECT_EQ(&RuntimeTools::RTReflectedType(*RuntimeTools::RTGetField(TypeOf<ActorGroup>(), "_active")),
              &TypeOf<CutsceneGroup>());

    const Member& level = *RuntimeTools::RTGetField(gauge, "level");
    const Member& doubled = *RuntimeTools::RTGetProperty(gauge, "doubled");
    const Member& half = *RuntimeTools::RTGetProperty(gauge, "half");
    const auto object = New<Gauge>();
    // A field has no accessor methods, so both lookups come back empty; only properties have them.
    EXPECT_FALSE(RuntimeTools::RTGetGetMethod(level));
    EXPECT_FALSE(RuntimeTools::RTGetSetMethod(level));
    EXPECT_FALSE(RuntimeTools::RTGetSetMethod(half)) << "read-only";
    // Setting doubled to 1 stores a level of 0.5, from which half reads 0.25.
    RuntimeTools::RTGetSetMethod(doubled)(*object, Value(1.0));
    EXPECT_FLOAT_EQ(object->level, 0.5f);
    EXPECT_DOUBLE_EQ(RuntimeTools::RTGetGetMethod(half)(*object).AsNumber(), 0.25);

    const Value* tooltip = RuntimeTools::RTGetAttribute(level, "Tooltip", true);
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->AsText(), "from 0 to 1");
    EXPECT_FALSE(RuntimeTools::RTGetAttribute(doubled, "Tooltip", true));
}

}  // namespace
}  // namespace zorb::StoryEditor
