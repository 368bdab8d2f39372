#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Ribbon.h"
#include "engine/math/AnimationCurve.h"

namespace zorb {

enum class ParticleShape { Cone, Sphere, Box };
enum class ParticleSpace { Local, World };

/// Emits particles from a shape and moves them each frame, then draws them as quads that face the camera,
/// with the renderer's first material. Sizes are metres, speeds metres a second, times seconds of game time.
class ParticleSystem final : public Renderer {
public:
    /// However large `maxParticles` is set, a system holds no more than this (about 20 MB of particles and
    /// their quads): a rate and a limit set without bound would otherwise take all the memory there is.
    static constexpr int mostParticles = 100000;

    float duration = 5;  ///< Of one round of emission.
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0;  ///< Degrees.
    Color startColor = Color::white;
    float gravityModifier = 0;  ///< Of the world's 9.81 downward.
    int maxParticles = 1000;    ///< Of those alive at once; never more than `mostParticles`.
    float rateOverTime = 10;    ///< Particles a second.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;  ///< Degrees from the cone's axis, which is +z.
    float shapeRadius = 1;  ///< Of the cone's base or the sphere; half the box's side.
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1;
    Gradient colorOverLifetime;       ///< Times the start colour; none without keys.
    AnimationCurve sizeOverLifetime;  ///< Times the start size, over the life from 0 to 1; none without keys.

    static void Describe(Type<ParticleSystem>& type);

    void Play();

    /// Ends the emission; with `clear` the particles go as well, or else they live out their lives.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { particles_.clear(); }

    /// Emits that many at once, playing or not.
    void Emit(int count);

    /// Runs the system forward, as frames would.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }

    /// Playing, or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Seconds into the present round.
    float PlaybackTime() const { return time_; }

    Bounds GetBounds() override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    struct Particle {
        Vector3 position;  ///< In the simulation's space.
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        Color color;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Advance(float seconds);
    void EmitOne();
    int Room() const;  ///< How many more may live now.
    Matrix4 SimulationToWorld() const;

    friend struct ParticleSystems;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    float owed_ = 0;  ///< Particles due but not yet emitted.
    Billboards billboards_;
    Ref<Mesh> mesh_;
};

}  // namespace zorb
