/*
 * Runs particle systems, lines and trails for a known number of frames and checks how many
 * particles or points are alive and what they draw. Thirty frames make a second here, so the
 * expected counts follow from rate, lifetime and frames. A spawned particle system plays without
 * being told to, so tests that need an exact start stop it first. Extreme values are tried too,
 * which must fail or stay within a fixed limit.
 */
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"

namespace zorb {
namespace {

using EffectsTest = GraphicsTest;

TEST_F(EffectsTest, ParticlesComeAtTheirRateFallAndDie) {
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->rateOverTime = 30;
    system->startLifetime = 1;
    system->startSpeed = 0;
    system->gravityModifier = 1;
    Step(15);  // Half a second.
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    // After 45 frames, or 1.5 seconds, 45 particles have come, but those older than one second are
    // gone: 30 a second times one second leaves 30.
    Step(30);
    EXPECT_NEAR(system->ParticleCount(), 30, 1);  // As many come as go.
    EXPECT_LT(system->GetBounds().Min().y, -3);   // The oldest have fallen for a second.

    // Stopping ends the emission but leaves the particles to live out their second, so the system
    // counts as alive until the last is gone.
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    Step(31);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsStopped());

    system->maxParticles = 5;
    // A direct emit works on a stopped system too, and is cut to the limit: 5 of the 10 appear.
    system->Emit(10);
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_TRUE(FailsWith([&] { system->Emit(-1); }, "cannot emit -1"));
}

TEST_F(EffectsTest, AOneShotSystemEmitsForItsDurationAndStops) {
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->Stop(true);
    system->loop = false;
    system->duration = 1;
    system->rateOverTime = 10;
    system->startLifetime = 10;
    system->Play();
    // Ten a second for one second gives ten particles. They live for ten seconds, so none has died
    // after three.
    system->Simulate(3);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(FailsWith([&] { system->Simulate(std::nanf("")); }, "cannot run"));
    // A run of years ends, at a bounded cost, with what the last steps emitted.
    system->loop = true;
    system->Play();
    // Stepping through all this time would never finish, so the work must be bounded whatever the
    // length.
    system->Simulate(1e15f);
    EXPECT_LE(system->ParticleCount(), system->maxParticles);
    // Limits set without bound, as a script may, still hold a bounded system through the frames after.
    system->maxParticles = std::numeric_limits<int>::max();
    system->rateOverTime = 1e30f;
    Step(2);
    EXPECT_EQ(system->ParticleCount(), ParticleSystem::mostParticles);
    // The system is full already, and adding this number to its count would overflow an int, so
    // the limit must hold without such a sum.
    system->Emit(std::numeric_limits<int>::max());
    EXPECT_EQ(system->ParticleCount(), ParticleSystem::mostParticles);
}

TEST_F(EffectsTest, ParticlesAreDrawnAsQuadsThatFaceTheCamera) {
    const Ref<Camera> camera = MakeCamera();
    camera->GetTransform().SetEulerAngles({0, 40, 0});
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->Stop(true);
    // With no speed and no radius the one particle stays at the emitter, five units straight ahead
    // of the turned camera.
    system->startSpeed = 0;
    system->shapeRadius = 0;
    system->startSize = 2;
    system->SetSharedMaterial(Flat(Color::green));
    system->GetTransform().SetPosition(camera->GetTransform().Position() +
                                       camera->GetTransform().Forward() * 5.0f);
    system->Emit(1);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::green));
}

TEST_F(EffectsTest, LinesAndTrailsDrawStripsThroughTheirPoints) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<LineRenderer> line = Spawn<LineRenderer>();
    line->SetSharedMaterial(Flat(Color::red));
    EXPECT_TRUE(FailsWith([&] { line->SetPositionCount(INT_MAX); }, "cannot have"));
    line->positions = {{-3, 0, 0}, {3, 0, 0}};
    line->startWidth = line->endWidth = 0.5f;
    Step();
    RenderTexture& picture = *camera->targetTexture;
    EXPECT_TRUE(IsNear(PixelOf(picture, 10, side / 2), Color::red));
    EXPECT_TRUE(IsNear(PixelOf(picture, side / 2, side - 4), Color::blue));
    EXPECT_TRUE(FailsWith([&] { line->GetPosition(2); }, "2"));

    // The line runs through the same pixels as the trail and would hide whether the trail was
    // drawn.
    line->SetEnabled(false);
    const Ref<TrailRenderer> trail = Spawn<TrailRenderer>();
    trail->SetSharedMaterial(Flat(Color::yellow));
    trail->time = 0.5f;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->GetTransform().SetPosition({-3, 0, 0});
    // Six frames take the trail from x = -3 to 3. That is 0.2 seconds, less than its time of 0.5,
    // so no point has expired yet.
    for (int frame = 0; frame < 6; ++frame) {
        trail->GetTransform().Translate({1, 0, 0});
        Step();
    }
    EXPECT_TRUE(IsNear(PixelOf(picture, side / 2, side / 2), Color::yellow));
    EXPECT_GT(trail->PositionCount(), 3);
    Step(30);  // Standing still, its points expire.
    // One point may remain at the place where the object stands, which is too few to draw a strip.
    EXPECT_LE(trail->PositionCount(), 1);
    EXPECT_TRUE(IsNear(PixelOf(picture, side / 2, side / 2), Color::blue));
}

}  // namespace
}  // namespace zorb
