#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace zorb {

/// Where a bird is at `progress` (0 to 1) of a take-off from `perch`: it climbs `height` metres, fast at
/// first, while it heads `distance` metres along the level unit `outward`, slowly at first. Run backwards
/// it is a landing that ends straight down on the perch.
Vector3 TakeOffPoint(const Vector3& perch, const Vector3& outward, float height, float distance,
                     float progress);

/// Birds sitting on landing spots until something scares them. The spots are the object's children, and a
/// bird is an object under a spot. A scared bird takes off, climbing and heading away from the flock's
/// centre for about `flightTime` seconds, and is then hidden; `returnDelay` seconds later it flies back in
/// to a free spot, which may be another one. Switching the flock off settles every bird on a spot at once.
/// The birds stay the scene's objects: the flock only moves, hides and re-parents them.
class FlockLandingSpots : public Component {
public:
    float flightTime = 3;       ///< Seconds a bird takes to leave, and again to come back.
    float flightHeight = 6;     ///< Metres a leaving bird climbs.
    float flightDistance = 10;  ///< Metres it heads outward.
    float returnDelay = 12;     ///< Seconds a bird stays away; below 0 it stays away.

    static void Describe(Type<FlockLandingSpots>& type);

    /// Sends every bird flying away: those on their spots and those coming in to one. Nothing while the
    /// flock is off.
    void ScareAll();

    /// The birds that sit on their shown spots now.
    std::vector<Ref<SceneObject>> LandedBirds() const;

    void OnDisabled() override;

private:
    /// A bird away from its spot: leaving, away or coming back.
    struct Flight {
        Ref<SceneObject> bird;
        Vector3 seatPosition;      ///< Its place on a spot, in the spot's space.
        Quaternion seatRotation;   ///< Likewise.
        Ref<Transform> landingOn;  ///< The spot it is coming in to; none before it turns back.
        TaskHandle task;
    };

    Flight* FlightOf(const Object* bird);
    bool IsLanded(const SceneObject& bird) const;
    /// Shown, with no bird on it and none coming in to it.
    bool IsFree(const Transform& spot) const;
    /// A free spot chosen at random; none when all are taken.
    Ref<Transform> FreeSpot() const;
    /// Level and away from the flock's centre, with a little stray of its own.
    Vector3 OutwardFrom(const Vector3& position) const;

    void TakeOff(const Ref<SceneObject>& bird);
    Task RoundTrip(Ref<SceneObject> bird);
    Task Fly(Ref<SceneObject> bird, Vector3 perch, Vector3 outward, float seconds, bool leaving);
    static void Land(const Flight& flight, const Ref<Transform>& spot);
    void Forget(const Object* bird);

    std::vector<Flight> flights_;
};

}  // namespace zorb
