#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "script/LuaFunction.h"

namespace zorb {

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

}  // namespace ZorbUtilsWorld

}  // namespace zorb
