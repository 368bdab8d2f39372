/*
 * Starts an engine on two temporary folders and moves it on only when a test steps it, one frame
 * after another.
 */
#include "support/TestEngine.h"

#include "engine/assets/AssetImporter.h"
#include "engine/math/Random.h"

namespace zorb {

TestEngine::TestEngine(const std::function<void(ApplicationSettings&)>& configure) {
    ApplicationSettings settings{
        .streamingAssetsPath = game.Root(), .persistentDataPath = data.Root(), .steppedClock = true};
    // Runs after the defaults are set, so a test can override them.
    if (configure) configure(settings);
    engine_.emplace(std::move(settings));
    RegisterAssetTypes();
    // The fixed seed gives each new engine the same random sequence.
    Random::Seed(1);
}

void TestEngine::Step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) engine_->Step(seconds);
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // Checked before each step, so a condition that already holds costs no frame.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) Step();
    return condition();
}

}  // namespace zorb
