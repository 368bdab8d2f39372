#pragma once

#include <optional>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/TemporaryFolder.h"

namespace zorb {

/// A fresh headless engine with its own game and data folders, a hand-stepped clock and seeded random
/// numbers.
class TestEngine {
public:
    static constexpr float frameTime = 1.0f / 30;

    TemporaryFolder game;  ///< The streaming-assets folder.
    TemporaryFolder data;  ///< The persistent data folder.

    /// `configure` may change the settings before the engine starts.
    explicit TestEngine(const std::function<void(ApplicationSettings&)>& configure = {});

    void Step(int frames = 1, float seconds = frameTime);
    void StepFor(float seconds) { Step(CeilToInt(seconds / frameTime - 1e-3f)); }

    /// Steps until the condition holds; false when it still does not after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000);

    /// Ends the run early, as quitting does.
    void Shutdown() { engine_.reset(); }

    /// A T on a new object.
    template <class T>
    static Ref<T> Spawn(const Ref<Transform>& parent = nullptr) {
        const auto object = New<SceneObject>(TypeOf<T>().Name());
        object->GetTransform().SetParent(parent, false);
        return object->template AddComponent<T>();
    }

private:
    std::optional<Engine> engine_;
};

}  // namespace zorb
