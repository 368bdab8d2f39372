#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "script/LuaFunction.h"

namespace zorb {

class NavMeshAgent;
class Renderer;
class SceneObject;

/// What the script utility table does for characters, meshes and world effects. Colours go into each
/// renderer's own property block, so a shared material stays as it is for everyone else.
namespace ZorbUtilsWorld {

/// The object's own skinned renderer, or else the first on its active descendants; nothing without one.
void ChangeHairColor(const Ref<SceneObject>& go, const Color& color);
/// Only the object's own skinned renderer when it has one; else every one on its active descendants.
void ChangeClothColor(const Ref<SceneObject>& go, const Color& r, const Color& g, const Color& b,
                      const Color& a, float power, float wrap);
/// Gives the target's skinned renderer a copy of its mesh in the source's present pose. Throws when
/// either side has no skinned renderer.
void BakeMesh(const Ref<SceneObject>& source, const Ref<SceneObject>& target);
/// Rebinds the object's animator to its present hierarchy; nothing without one.
void AnimatorReBind(const Ref<SceneObject>& go);

inline constexpr int defaultShatterType = 1;
inline constexpr float defaultShatterForce = 1;
inline constexpr float defaultShatterDisappearTime = 2;

void Shatter(const Ref<SceneObject>& go, const LuaFunction& callBack, int type = defaultShatterType,
             float force = defaultShatterForce, float disappearTime = defaultShatterDisappearTime);

/// What roofs a segment crosses: the renderers and objects of transparent ones, and whether an occluding
/// one is among them. Each roof counts once a hit of its colliders.
struct HouseTopHits {
    bool hitAnything = false;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<SceneObject>> objects;
    bool occluded = false;
};
HouseTopHits RaycastAllHouseTop(const Vector3& from, const Vector3& to, int layerMask);

/// A point of the nav mesh and its distance from where it was looked for.
struct NavPoint {
    Vector3 position;
    float distance = 0;
};
/// The nearest point within the whole metres of `maxDistance` (truncated).
std::optional<NavPoint> FindClosestEdge(const Vector3& position, int areaMask, float maxDistance);
/// The nearest point within a metre.
std::optional<NavPoint> SamplePosition(const Vector3& position, int areaMask);
/// The nearest point within a metre of the ground below (x, z), found by a ray from 200 m high down to
/// -200 m against the "NETerrain" and "Terrain" layers.
std::optional<NavPoint> SamplePositionXZ(float x, float z, int areaMask);
/// The area mask of the nearest point within the distance.
std::optional<int> GetAgentLayer(const Vector3& position, float maxDistance, int areaMask);
/// None for no object. A new agent gets the game's movement settings; an existing one only its area mask and
/// base offset.
Ref<NavMeshAgent> AddNavMeshAgent(const Ref<SceneObject>& go, int areaMask);

}  // namespace ZorbUtilsWorld

}  // namespace zorb
