/*
 * Checks that 10,000 spawned objects, whose component overrides OnStarted and no frame callback,
 * keep a frame within 1.2 times an empty one, timed beforehand in the same engine.
 */
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

class Idle : public Component {
    void OnStarted() override {}
};

const Figure idleObjects([] {
    TestEngine engine;
    const auto frame = [&] { engine.Step(); };
    const double empty = SecondsPerCall(frame);
    for (int i = 0; i < 10'000; ++i) engine.Spawn<Idle>();
    engine.Step(2);
    ReportRatio("A frame over 10,000 objects without frame callbacks", SecondsPerCall(frame),
                "an empty frame", empty, 1.2);
});

}  // namespace
}  // namespace zorb
