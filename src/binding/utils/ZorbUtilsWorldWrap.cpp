// The functions of the utility table for characters, meshes, attached components, ray casts and the
// navigation mesh. Each reads its arguments here and leaves the work to ZorbUtilsWorld.

#include "binding/engine/physics/RaycastHitConvert.h"
#include "binding/utils/ZorbUtilsWrap.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Renderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "script/Convert.h"
#include "script/LuaFunction.h"
#include "world/ZorbUtilsWorld.h"
#include "world/scene/DrawSectorSolid.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb::ZorbUtilsWrap {
namespace {

/// A scene object, or a transform standing for its scene object; anything else fails.
SceneObject& ObjectOrItsTransform(LuaStack& stack, int index) {
    // Nil fails as well: both casts of a null pointer give null, and control reaches the throw.
    const Ref<Object> object = stack.ObjectOrNone(index);
    if (auto* go = dynamic_cast<SceneObject*>(object.Get())) return *go;
    if (auto* transform = dynamic_cast<Transform*>(object.Get())) return transform->GetSceneObject();
    stack.ThrowNot(index, "SceneObject or Transform");
}

/// None for nil; a value of any other kind fails.
Ref<Transform> TransformOrNil(LuaStack& stack, int index) {
    const Ref<Object> object = stack.ObjectOrNone(index);
    if (!object) {
        // ObjectOrNone also gives nothing for values that are not objects, so the type name has to
        // tell a real nil from, say, a number. Without this test a wrong argument would pass as
        // none.
        if (stack.TypeNameOf(index) != "nil") stack.ThrowNot(index, "Transform");
        return nullptr;
    }
    auto* transform = dynamic_cast<Transform*>(object.Get());
    if (!transform) stack.ThrowNot(index, "Transform");
    return transform;
}

/// The single casts take exactly a ray, a distance and a layer mask.
std::optional<RaycastHit> SingleCast(LuaStack& stack) {
    // Empty when nothing was hit. The three casts that call this differ only in what they return
    // to the script.
    ExpectCount(stack, 3);
    const Ray ray = stack.Get<Ray>(1);
    const float distance = Number(stack, 2);
    const int mask = Whole(stack, 3);
    return Physics::Raycast(ray, distance, LayerMask(mask));
}

// Without a point the script gets no results at all; otherwise it gets the position and then the
// distance.
int PushPoint(LuaStack& stack, const std::optional<ZorbUtilsWorld::NavPoint>& point) {
    if (!point) return 0;
    return stack.Return(point->position, point->distance);
}

// Leaves one new table on top of the stack, holding the items in order. An empty list gives an
// empty table, not nil.
template <class T>
void PushList(LuaStack& stack, const std::vector<Ref<T>>& items) {
    stack.PushNewTable();
    // The table was just pushed, so the count is its index. It is taken once, before the loop,
    // because each key and value pushed later raises the count.
    const int table = stack.Count();
    for (size_t i = 0; i < items.size(); ++i) {
        // Lua lists start at 1, so item 0 goes under key 1.
        stack.PushNumber(static_cast<double>(i + 1));
        stack.Push(items[i]);
        stack.SetEntry(table);
    }
}

}  // namespace

// Characters, meshes and attached components.

int ChangeHairColor(LuaStack& stack) {
    const Ref<SceneObject> go = stack.Get<Ref<SceneObject>>(1);
    ZorbUtilsWorld::ChangeHairColor(go, stack.Get<Color>(2));
    return 0;
}

// Arguments 2 to 5 are the four colours in the order r, g, b, a, followed by power and wrap.
int ChangeClothColor(LuaStack& stack) {
    const Ref<SceneObject> go = stack.Get<Ref<SceneObject>>(1);
    const Color r = stack.Get<Color>(2), g = stack.Get<Color>(3), b = stack.Get<Color>(4),
                a = stack.Get<Color>(5);
    const float power = Number(stack, 6), wrap = Number(stack, 7);
    ZorbUtilsWorld::ChangeClothColor(go, r, g, b, a, power, wrap);
    return 0;
}

int BakeMesh(LuaStack& stack) {
    const Ref<SceneObject> source = stack.Get<Ref<SceneObject>>(1);
    ZorbUtilsWorld::BakeMesh(source, stack.Get<Ref<SceneObject>>(2));
    return 0;
}

int AnimatorReBind(LuaStack& stack) {
    ZorbUtilsWorld::AnimatorReBind(stack.Get<Ref<SceneObject>>(1));
    return 0;
}

// Takes an object, a callback and up to three optional values. Defaults depend on the number of
// arguments, not on nil: with three the type is read while force and time take their defaults, but
// a nil in fourth place is still read as a number.
int Shatter(LuaStack& stack) {
    const int count = stack.Count();
    if (count < 2 || count > 5) {
        throw Error(ErrorKind::Script, "invalid arguments to method: ShatterManager.Shatter");
    }
    const Ref<SceneObject> go = stack.Get<Ref<SceneObject>>(1);
    const LuaFunction callBack = stack.Get<LuaFunction>(2);
    const int type = count >= 3 ? Whole(stack, 3) : ZorbUtilsWorld::defaultShatterType;
    const float force = count >= 4 ? Number(stack, 4) : ZorbUtilsWorld::defaultShatterForce;
    const float disappearTime = count >= 5 ? Number(stack, 5) : ZorbUtilsWorld::defaultShatterDisappearTime;
    ZorbUtilsWorld::Shatter(go, callBack, type, force, disappearTime);
    return 0;
}

// The first argument selects the form: a string goes to one DrawSector overload, anything else is
// read as a scene object for the other. The remaining four arguments are the same for both, so
// they are read before the choice.
int DrawSector(LuaStack& stack) {
    const Vector3 forward = stack.Get<Vector3>(2), center = stack.Get<Vector3>(3);
    const float angle = Number(stack, 4), radius = Number(stack, 5);
    if (stack.TypeNameOf(1) == "string") {
        return stack.Return(
            DrawSectorSolid::DrawSector(std::string(stack.CheckText(1)), forward, center, angle, radius));
    }
    return stack.Return(
        DrawSectorSolid::DrawSector(stack.Get<Ref<SceneObject>>(1), forward, center, angle, radius));
}

// The object is required and may be given as its transform. The bone may be nil, which is passed
// on as none, but any other value that is not a transform throws.
int AddFollowBone(LuaStack& stack) {
    SceneObject& go = ObjectOrItsTransform(stack, 1);
    const Ref<Transform> bone = TransformOrNil(stack, 2);
    ZorbUtilsWorld::AddFollowBone(&go, bone, stack.Truth(3));
    return 0;
}

int GetAudioClipLength(LuaStack& stack) {
    return stack.Return(ZorbUtilsWorld::GetAudioClipLength(stack.Get<AudioSource&>(1)));
}

int SetQualityLevels(LuaStack& stack) {
    const int level = Whole(stack, 1);
    // A copy: showing or hiding a set may create or destroy instances.
    const std::vector<Ref<GameQualitySetting>> list = GameQualitySetting::GameQualityList();
    for (const Ref<GameQualitySetting>& setting : list) {
        // An entry of the copied list can be an empty reference, so each one is tested before the
        // call.
        if (setting) setting->SetQualityLevel(level);
    }
    return 0;
}

// Ray casts.

int Raycast(LuaStack& stack) {
    const std::optional<RaycastHit> hit = SingleCast(stack);
    // Always two results: on a miss the script gets false and a default hit, so the second value
    // is there but means nothing.
    return stack.Return(hit.has_value(), hit.value_or(RaycastHit{}));
}

int RaycastSimple(LuaStack& stack) {
    const std::optional<RaycastHit> hit = SingleCast(stack);
    // A miss returns no results, unlike Raycast, so a script sees nil for both values.
    if (!hit) return 0;
    // A hit without a collider gives no object, but its point is still returned.
    const Ref<SceneObject> go = hit->collider ? &hit->collider->GetSceneObject() : nullptr;
    return stack.Return(go, hit->point);
}

int RaycastPos(LuaStack& stack) {
    const std::optional<RaycastHit> hit = SingleCast(stack);
    if (!hit) return 0;
    return stack.Return(hit->point);
}

// Always returns three values: a list of renderers, a list of objects and a number that is 1 when
// the hits report occlusion and 0 when not.
int RaycastAllHouseTop(LuaStack& stack) {
    const Vector3 from = stack.Get<Vector3>(1), to = stack.Get<Vector3>(2);
    const ZorbUtilsWorld::HouseTopHits hits = ZorbUtilsWorld::RaycastAllHouseTop(from, to, Whole(stack, 3));
    if (!hits.hitAnything) {
        // With no hit at all the lists are nil, not empty tables, so a script has to test them
        // before walking them.
        stack.PushNil();
        stack.PushNil();
        stack.PushNumber(0);
        return 3;
    }
    // The push order is the result order, and each PushList must leave exactly one value for the
    // count of 3 to hold.
    PushList(stack, hits.renderers);
    PushList(stack, hits.objects);
    stack.PushNumber(hits.occluded ? 1 : 0);
    return 3;
}

// The navigation mesh.

int FindClosestEdge(LuaStack& stack) {
    const Vector3 position = stack.Get<Vector3>(1);
    const int areaMask = Whole(stack, 2);
    // The script passes position, area mask and then the number given on as the last argument, in
    // the same order as the C++ call.
    return PushPoint(stack, ZorbUtilsWorld::FindClosestEdge(position, areaMask, Number(stack, 3)));
}

int SamplePosition(LuaStack& stack) {
    const Vector3 position = stack.Get<Vector3>(1);
    return PushPoint(stack, ZorbUtilsWorld::SamplePosition(position, Whole(stack, 2)));
}

int SamplePositionXZ(LuaStack& stack) {
    // Takes two loose numbers instead of a vector, so the area mask is the third argument here and
    // the second in SamplePosition.
    const float x = Number(stack, 1), z = Number(stack, 2);
    return PushPoint(stack, ZorbUtilsWorld::SamplePositionXZ(x, z, Whole(stack, 3)));
}

int GetAgentLayer(LuaStack& stack) {
    const Vector3 position = stack.Get<Vector3>(1);
    const float maxDistance = Number(stack, 2);
    const std::optional<int> mask = ZorbUtilsWorld::GetAgentLayer(position, maxDistance, Whole(stack, 3));
    // No mask and a mask of 0 stay distinct: the first returns no results, the second returns the
    // number 0.
    if (!mask) return 0;
    return stack.Return(*mask);
}

// The object is read with SceneObjectOrNone, so a missing one is handed on to ZorbUtilsWorld as
// none. The result of that call goes back to the script unchanged.
int AddNavMeshAgent(LuaStack& stack) {
    const Ref<SceneObject> go = SceneObjectOrNone(stack, 1);
    const int areaMask = Whole(stack, 2);
    return stack.Return(ZorbUtilsWorld::AddNavMeshAgent(go, areaMask));
}

}  // namespace zorb::ZorbUtilsWrap
