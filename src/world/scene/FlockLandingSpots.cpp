/*
 * Runs each scared bird through one coroutine that flies it out, hides it, waits and flies it in
 * to a free spot. The shared list flights_ holds one entry for each bird that is not settled, from
 * ScareAll until Forget, and the tests for landed birds and free spots rely on it. Tasks look
 * their entry up again after a wait, because the list may have changed meanwhile. OnDisabled stops
 * the tasks and finishes their work at once.
 */
#include "world/scene/FlockLandingSpots.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

Vector3 TakeOffPoint(const Vector3& perch, const Vector3& outward, float height, float distance,
                     float progress) {
    const float p = Clamp01(progress);
    // Halfway through the default flight the bird is 6 * 0.5 * 1.5 = 4.5 metres up but only 10 *
    // 0.25 = 2.5 metres out.
    return perch + Axis::up * (height * p * (2 - p)) + outward * (distance * p * p);
}

void FlockLandingSpots::Describe(Type<FlockLandingSpots>& type) {
    type.Field("flightTime", &FlockLandingSpots::flightTime)
        .Field("flightHeight", &FlockLandingSpots::flightHeight)
        .Field("flightDistance", &FlockLandingSpots::flightDistance)
        .Field("returnDelay", &FlockLandingSpots::returnDelay);
}

// Matches by identity, so that the entry of a destroyed bird can still be found. The pointer holds
// only until flights_ next grows or shrinks.
FlockLandingSpots::Flight* FlockLandingSpots::FlightOf(const Object* bird) {
    for (Flight& flight : flights_) {
        if (flight.bird.Identity() == bird) return &flight;
    }
    return nullptr;
}

// A bird that is leaving or away is still a child of its old spot, so its parent alone does not
// show that it sits there.
bool FlockLandingSpots::IsLanded(const SceneObject& bird) const {
    const auto isThis = [&](const Flight& flight) { return flight.bird.Identity() == &bird; };
    return bird.ActiveSelf() && std::ranges::none_of(flights_, isThis);
}

bool FlockLandingSpots::IsFree(const Transform& spot) const {
    // Asks for the spot's own switch, not the hierarchy's, so that spots still count while
    // OnDisabled settles the birds.
    if (!spot.GetSceneObject().ActiveSelf()) return false;
    const auto sitting = [&](Transform* bird) { return IsLanded(bird->GetSceneObject()); };
    const auto comingIn = [&](const Flight& flight) { return flight.landingOn == &spot; };
    return std::ranges::none_of(spot.Children(), sitting) && std::ranges::none_of(flights_, comingIn);
}

std::vector<Ref<SceneObject>> FlockLandingSpots::LandedBirds() const {
    std::vector<Ref<SceneObject>> birds;
    for (Transform* spot : GetTransform().Children()) {
        for (Transform* bird : spot->Children()) {
            SceneObject& object = bird->GetSceneObject();
            if (IsLanded(object) && object.ActiveInHierarchy()) birds.emplace_back(&object);
        }
    }
    return birds;
}

Ref<Transform> FlockLandingSpots::FreeSpot() const {
    std::vector<Ref<Transform>> free;
    for (Transform* spot : GetTransform().Children()) {
        if (IsFree(*spot)) free.emplace_back(spot);
    }
    if (free.empty()) return nullptr;
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

Vector3 FlockLandingSpots::OutwardFrom(const Vector3& position) const {
    Vector3 away = position - GetTransform().Position();
    away.y = 0;
    // A bird right above the centre picks its own way out.
    if (SquaredLength(away) < 1e-6f) {
        const Vector2 any = Random::InsideUnitCircle();
        away = SquaredLength(any) < 1e-6f ? Axis::forward : Vector3(any.x, 0, any.y);
    }
    // Straying a little from the straight way out spreads the flock.
    return AngleAxis(Random::Range(-20.0f, 20.0f), Axis::up) * Normalized(away);
}

void FlockLandingSpots::ScareAll() {
    if (!IsActiveAndEnabled()) return;
    std::vector<Ref<SceneObject>> scared = LandedBirds();
    for (const Ref<SceneObject>& bird : scared) {
        const Transform& seat = bird->GetTransform();
        // The entry must exist before the task starts, and it keeps the seat for the whole trip,
        // even if the bird is scared again on its way in.
        flights_.push_back({bird, seat.LocalPosition(), seat.LocalRotation(), nullptr, {}});
    }
    // Birds coming back turn round where they are.
    for (Flight& flight : flights_) {
        if (!flight.landingOn || !flight.bird) continue;
        flight.task.Stop();
        flight.landingOn = nullptr;
        scared.push_back(flight.bird);
    }
    // Loops over a list of its own, because TakeOff can lead to Forget, which erases from
    // flights_.
    for (const Ref<SceneObject>& bird : scared) TakeOff(bird);
}

void FlockLandingSpots::TakeOff(const Ref<SceneObject>& bird) {
    const TaskHandle task = StartTask(RoundTrip(bird));
    // Without flight time a bird that stays away is gone, and forgotten, in the first step.
    if (Flight* flight = FlightOf(bird.Identity())) flight->task = task;
}

Task FlockLandingSpots::RoundTrip(Ref<SceneObject> bird) {
    const Object* const key = bird.Identity();
    const Vector3 from = bird->GetTransform().Position();
    const Vector3 outward = OutwardFrom(from);
    // The default 3 seconds become 2.7 to 3.3, so birds do not move in step. At 0 the loop in Fly
    // is skipped, which also avoids its division by zero.
    const float seconds = std::max(flightTime, 0.0f) * Random::Range(0.9f, 1.1f);
    bird->GetTransform().SetRotation(LookRotation(outward));
    co_await Fly(bird, from, outward, seconds, true);
    if (bird) bird->SetActive(false);
    if (!bird || returnDelay < 0) {
        Forget(key);
        co_return;
    }

    // The entry stays in flights_ during the wait, so the hidden bird's old spot is open to
    // others.
    co_await Seconds(returnDelay);
    Ref<Transform> spot;
    while (bird && !(spot = FreeSpot())) co_await NextFrame();
    Flight* flight = FlightOf(key);
    if (!bird || !flight) {
        Forget(key);
        co_return;
    }
    // Reserves the spot with no wait since FreeSpot chose it, so no other bird can pick it in
    // between.
    flight->landingOn = spot;
    const Vector3 perch = spot->TransformPoint(flight->seatPosition);
    const Vector3 back = OutwardFrom(perch);
    Transform& transform = bird->GetTransform();
    transform.SetParent(spot, true);
    // Placed at the far end of the path while still hidden, so that it does not appear where it
    // vanished.
    transform.SetPosition(TakeOffPoint(perch, back, flightHeight, flightDistance, 1));
    transform.SetRotation(LookRotation(-back));
    bird->SetActive(true);
    co_await Fly(bird, perch, back, seconds, false);
    flight = FlightOf(key);
    if (bird && spot && flight) Land(*flight, spot);
    // Only now does the bird count as landed and can be scared from its seat.
    Forget(key);
}

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// last step is cut to a progress of 1, so a flight ends exactly at its end point.
Task FlockLandingSpots::Fly(Ref<SceneObject> bird, Vector3 perch, Vector3 outward, float seconds,
                            bool leaving) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        if (!bird) co_return;
        elapsed += Time::DeltaTime();
        const float progress = std::min(elapsed / seconds, 1.0f);
        bird->GetTransform().SetPosition(
            TakeOffPoint(perch, outward, flightHeight, flightDistance, leaving ? progress : 1 - progress));
    }
}

void FlockLandingSpots::Land(const Flight& flight, const Ref<Transform>& spot) {
    Transform& transform = flight.bird->GetTransform();
    transform.SetParent(spot, false);
    transform.SetLocalPosition(flight.seatPosition);
    transform.SetLocalRotation(flight.seatRotation);
    flight.bird->SetActive(true);
}

void FlockLandingSpots::Forget(const Object* bird) {
    std::erase_if(flights_, [&](const Flight& flight) { return flight.bird.Identity() == bird; });
}

void FlockLandingSpots::OnDisabled() {
    // Stopped first, so that no task goes on moving a bird that is settled below.
    StopAllTasks();
    if (GetSceneObject().IsDying()) {
        flights_.clear();
        return;
    }
    // Settle every bird: those coming in on the spots kept for them, the others on the spot they left
    // when it is still free, or else on any free one. A bird with no room left stays away.
    std::ranges::stable_partition(flights_, [](const Flight& flight) { return bool(flight.landingOn); });
    while (!flights_.empty()) {
        // A copy, since the entry is erased before Land uses it. Once erased and landed, the bird
        // makes its spot count as taken for those that follow.
        const Flight flight = flights_.front();
        if (!flight.bird) {
            flights_.erase(flights_.begin());
            continue;
        }
        Ref<Transform> spot = flight.landingOn;
        if (!spot) {
            // A bird that has not turned back yet still has the spot it left as its parent.
            Transform* left = flight.bird->GetTransform().Parent();
            spot = left && left->Parent() == &GetTransform() && IsFree(*left) ? Ref<Transform>(left)
                                                                              : FreeSpot();
        }
        flights_.erase(flights_.begin());
        if (spot) {
            Land(flight, spot);
        } else {
            // Its entry is gone by now, so nothing here brings this bird back later.
            flight.bird->SetActive(false);
        }
    }
}

}  // namespace zorb
