/*
 * Exposes three effect components to Lua: GhostTrail, EffectQuarnTrail and EffectBuffStack. Each
 * Register adds one class to the given state, listing the methods and variables that scripts can
 * reach by name. The member pointers are checked by the compiler but the strings are not, so a
 * member renamed in C++ should keep its string, or scripts lose it.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "world/effects/EffectDelay.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/GhostTrail.h"

namespace zorb {

// The three values of SetTimeParams are also bound singly, as intervalTime, lifeTime and fadeTime,
// so scripts have two ways to them.
void GhostTrailWrap::Register(State& state) {
    using G = GhostTrail;
    // Describe names the parameters of the Method just before it, in C++ order: SetTimeParams(0.1,
    // 2, 0.5) means interval 0.1, life 2 and fade 0.5. Keep each pair together when adding a line.
    state.Class<G, Component>("GhostTrail")
        .Method<&G::SetMaterial>("SetMaterial")
        .Describe({"material"})
        .Method<&G::SetTimeParams>("SetTimeParams")
        .Describe({"interval", "life", "fade"})
        .Method<&G::SetIsShow>("SetIsShow")
        .Describe({"show"})
        .Variable<&G::openGhostTrail>("openGhostTrail")
        .Variable<&G::ghostMaterial>("ghostMaterial")
        .Variable<&G::tintColor>("tintColor")
        .Variable<&G::intervalTime>("intervalTime")
        .Variable<&G::lifeTime>("lifeTime")
        .Variable<&G::fadeTime>("fadeTime");
}

// MyMaterial and mMaterial are separate entries: a write to the first runs SetMyMaterial, while
// the second is bound without a setter function.
void EffectQuarnTrailWrap::Register(State& state) {
    using T = EffectQuarnTrail;
    // A Variable with two pointers has a reader and a writer, so assigning IsPause from a script
    // calls SetIsPause.
    state.Class<T, Component>("EffectQuarnTrail")
        .Method<&T::SetQuality>("SetQuality")
        .Describe({"useHighLevel", "granularityrate"})
        .Method<&T::SetSharedMaterial>("SetSharedMaterial")
        .Describe({"mat"})
        .Method<&T::Init>("Init")
        .Method<&T::Activate>("Activate")
        .Method<&T::Deactivate>("Deactivate")
        .Method<&T::StopSmoothly>("StopSmoothly")
        .Describe({"fadeTime"})
        .Method<&T::Clear>("Clear")
        .Method<&T::GetMaterialColorName>("GetMaterialColorName")
        .Describe({"mat"})
        .Variable<&T::Version>("Version")
        .Variable<&T::UseWith2D>("UseWith2D")
        .Variable<&T::SortingLayerName>("SortingLayerName")
        .Variable<&T::SortingOrder>("SortingOrder")
        .Variable<&T::PointStart>("PointStart")
        .Variable<&T::PointEnd>("PointEnd")
        .Variable<&T::MaxFrame>("MaxFrame")
        .Variable<&T::granularity>("granularity")
        .Variable<&T::trailStopTime>("trailStopTime")
        .Variable<&T::MyVetexColor>("MyVetexColor")
        .Variable<&T::sharedMaterial>("sharedMaterial")
        .Variable<&T::mMaterial>("mMaterial")
        .Variable<&T::matColorCurve>("matColorCurve")
        .Variable<&T::startMatColor>("startMatColor")
        .Variable<&T::endMatColor>("endMatColor")
        .Variable<&T::durationTime>("durationTime")
        .Variable<&T::startTime>("startTime")
        .Variable<&T::IsPause, &T::SetIsPause>("IsPause")
        .Variable<&T::CurHeadPos>("CurHeadPos")
        .Variable<&T::TrailWidth>("TrailWidth")
        .Variable<&T::MyMaterial, &T::SetMyMaterial>("MyMaterial");
}

void EffectBuffStackWrap::Register(State& state) {
    // The list is bound beside SetStack, so a script can reach objList without going through that
    // method.
    state.Class<EffectBuffStack, Component>("EffectBuffStack")
        .Method<&EffectBuffStack::SetStack>("SetStack")
        .Describe({"stack"})
        .Variable<&EffectBuffStack::objList>("objList");
}

}  // namespace zorb
