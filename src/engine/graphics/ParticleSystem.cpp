/*
 * Keeps a list of enabled particle systems and, in the Particles phase of each frame, moves each
 * one by the frame time multiplied by its simulationSpeed. Advance is the heart of it: it ages,
 * moves and removes the living particles first, then works out how many new ones are due and has
 * EmitOne place them in the shape. Simulate drives the same Advance in slices, and Emit adds
 * particles directly. Submit later turns whatever is alive into quads for one camera. Play, Stop
 * and Pause only set the state that Advance reads.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {

/// Moves every running system once a frame.
struct ParticleSystems {
    // Raw pointers to the enabled systems: OnEnabled adds one and OnDisabled takes it out, so a
    // disabled system stands still but keeps its particles and its clock.
    std::vector<ParticleSystem*> running;

    ParticleSystems() {
        Engine::Schedule(FramePhase::Particles, [this] {
            const float seconds = Time::DeltaTime();
            // Goes by index, so a system added during the loop does not invalidate it and still
            // gets its turn this frame.
            for (size_t index = 0; index < running.size(); ++index) {
                ParticleSystem* system = running[index];
                Guarded([&] { system->Advance(seconds * system->simulationSpeed); });
            }
        });
    }
};

namespace {

PerRun<ParticleSystems> systems;
constexpr float gravity = 9.81f;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Method("Play", &ParticleSystem::Play).Method("Clear", &ParticleSystem::Clear);
}

// Clock, owed particles and delay are reset only when the system was not playing. Called on a
// paused system it goes on where it stood, and on a running one it changes nothing.
void ParticleSystem::Play() {
    if (!playing_) {
        time_ = 0;
        owed_ = 0;
        delayLeft_ = std::max(startDelay, 0.0f);
    }
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    // The pause has to go too, or Advance would keep returning early and the particles left over
    // would hang still instead of living out their lives.
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Emit(int count) {
    if (count < 0) throw Error(ErrorKind::Argument, "a particle system cannot emit {} particles", count);
    // What finds no room is dropped, so a huge count costs no more than a full system.
    const int emitted = std::min(count, Room());
    for (int index = 0; index < emitted; ++index) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    if (!IsFinite(seconds) || seconds < 0)
        throw Error(ErrorKind::Argument, "a particle system cannot run {} seconds", seconds);
    // In steps no longer than a frame, so that a long run moves as frames would. A run of minutes takes
    // longer steps, so that its cost stays bounded: by then the early particles are long gone.
    constexpr double step = 1.0 / 30;
    constexpr double mostSteps = 3000;
    // 0.05 seconds makes 1.5 steps, rounded up to 2 slices of 0.025. 300 seconds would make 9000
    // and is held to 3000 slices of 0.1.
    const int steps = static_cast<int>(std::min(std::ceil(seconds / step), mostSteps));
    // Zero seconds gives no steps, and the division below needs at least one.
    if (steps == 0) return;
    const auto slice = static_cast<float>(seconds / steps);
    for (int index = 0; index < steps; ++index) Advance(slice);
}

void ParticleSystem::Advance(float seconds) {
    if (paused_ || seconds <= 0) return;
    // Gravity pulls down in the world. Local particles are stored in the object's space, so the
    // pull is brought into that space on each step and stays right while the object turns.
    const Vector3 pull =
        simulationSpace == ParticleSpace::World
            ? Vector3(0, -gravity * gravityModifier, 0)
            : GetTransform().InverseTransformVector(Vector3(0, -gravity * gravityModifier, 0));
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removal comes before emission, so the dead make room for new particles in the same step. New
    // ones are not moved until the next step and start exactly on the shape.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) return;
        // Only the part of the step after the delay counts. With 0.02 seconds of delay left and a
        // step of 0.03, emission runs for 0.01.
        seconds = -delayLeft_;
    }
    const float before = time_;
    time_ += seconds;
    float emitting = seconds;
    if (time_ >= duration) {
        if (loop && duration > 0) {
            // Carries the overshoot into the next round: 4.9 plus 0.3 in a round of 5 gives 0.2.
            // The whole step still emits, because the rounds join without a gap.
            time_ = std::fmod(time_, duration);
        } else {
            // The last round emits only up to its end: from 4.9 with a step of 0.3 and a duration
            // of 5, that is 0.1 seconds' worth.
            emitting = std::max(duration - before, 0.0f);
            playing_ = false;
        }
    }
    owed_ += rateOverTime * emitting;
    // Sums of frame times fall a hair short of whole particles.
    const int due = Truncate(owed_ + 1e-4f);
    // Keeps the fraction for later steps: at 10 a second and 60 frames a second each frame owes
    // about 0.167, which makes one particle every sixth frame. A sum that is no longer finite is
    // dropped, or it would spoil every later one.
    owed_ = IsFinite(owed_) ? owed_ - static_cast<float>(due) : 0;
    // What finds no room is not owed later.
    const int emitted = std::min(due, Room());
    for (int index = 0; index < emitted; ++index) EmitOne();
}

int ParticleSystem::Room() const {
    // Lowering maxParticles below the number alive gives 0 rather than a negative count: 100
    // allowed with 150 alive leaves no room, and nobody is removed early.
    return std::max(std::min(maxParticles, mostParticles) - ParticleCount(), 0);
}

void ParticleSystem::EmitOne() {
    if (Room() == 0) return;
    // The box leaves this direction as it is, so its particles all set off along +z.
    Vector3 position, direction{0, 0, 1};
    switch (shape) {
        case ParticleShape::Cone: {
            const Vector2 onBase = Random::InsideUnitCircle();
            position = Vector3(onBase * shapeRadius, 0);
            // Further out on the base, further from the axis, as from the tip of a cone.
            const float spread = std::tan(Clamp(shapeAngle, 0, 89.9f) * degreesToRadians);
            direction = glm::normalize(Vector3(onBase * spread, 1));
            break;
        }
        case ParticleShape::Sphere:
            direction = Random::OnUnitSphere();
            position = direction * (shapeRadius * Random::Value());
            break;
        case ParticleShape::Box:
            position =
                Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)) *
                shapeRadius;
            break;
    }
    Particle particle{.position = position,
                      .velocity = direction * startSpeed,
                      .lifetime = std::max(startLifetime, 1e-3f),
                      .size = startSize,
                      .rotation = startRotation,
                      .color = startColor};
    // World particles are placed once, at birth, and do not follow the object afterwards. Local
    // ones follow it through SimulationToWorld.
    if (simulationSpace == ParticleSpace::World) {
        particle.position = GetTransform().TransformPoint(position);
        particle.velocity = GetTransform().TransformDirection(direction) * startSpeed;
    }
    particles_.push_back(particle);
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return simulationSpace == ParticleSpace::World ? Matrix4(1) : GetTransform().LocalToWorld();
}

Bounds ParticleSystem::GetBounds() {
    const Matrix4 matrix = SimulationToWorld();
    if (particles_.empty()) return {GetTransform().Position(), {}};
    float largest = 0;
    // Starts at the first particle, not at the origin, which would otherwise be drawn into the
    // box.
    Bounds bounds{MultiplyPoint(matrix, particles_[0].position), {}};
    for (const Particle& particle : particles_) {
        bounds.Encapsulate(MultiplyPoint(matrix, particle.position));
        largest = std::max(largest, particle.size);
    }
    bounds.extents += Vector3(largest);
    return bounds;
}

void ParticleSystem::Submit(const Camera& camera, DrawList& list) {
    if (particles_.empty()) return;
    const Matrix4 matrix = SimulationToWorld();
    // The quads are built anew for each camera, because they are spanned by its right and up axes.
    const Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    billboards_.Clear();
    const bool colorsChange = !colorOverLifetime.Keys().empty();
    const bool sizesChange = !sizeOverLifetime.Keys().empty();
    for (const Particle& particle : particles_) {
        // From 0 to just under 1, as Advance removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        const Color color = colorsChange ? particle.color * colorOverLifetime.Evaluate(life) : particle.color;
        const float size = sizesChange ? particle.size * sizeOverLifetime.Evaluate(life) : particle.size;
        billboards_.Add(MultiplyPoint(matrix, particle.position), size, particle.rotation, color, right, up);
    }
    if (!mesh_) mesh_ = New<Mesh>();
    billboards_.Fill(*mesh_);
    const auto& materials = SharedMaterials();
    if (materials.empty() || !materials[0]) return;
    // The corners are already in world space, hence the identity matrix.
    SubmitCall({.mesh = mesh_, .material = materials[0], .matrix = Matrix4(1), .bounds = GetBounds()}, camera,
               list);
}

void ParticleSystem::OnCreated() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    systems->running.push_back(this);
}

void ParticleSystem::OnDisabled() {
    std::erase(systems->running, this);
    Renderer::OnDisabled();
}

void ParticleSystem::OnDestroyed() {
    particles_.clear();
    mesh_ = nullptr;
    Renderer::OnDestroyed();
}

}  // namespace zorb
