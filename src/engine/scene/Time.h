#pragma once

namespace zorb {

/// The clocks of the frame, in seconds. Game time is unscaled time multiplied by the time scale.
class Time {
public:
    /// The longest step that game time takes, however long the frame was.
    static constexpr float maximumDeltaTime = 1.0f / 3;

    /// Game time at the start of this frame.
    static float Now() { return static_cast<float>(state_.now); }
    static double PreciseNow() { return state_.now; }
    static float UnscaledNow() { return static_cast<float>(state_.unscaledNow); }
    static float SinceSceneLoad() { return static_cast<float>(state_.now - state_.sceneLoadedAt); }
    static float FixedNow() { return static_cast<float>(state_.fixedNow); }

    /// The last frame's length in game time; during a fixed step, that step's.
    static float DeltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
    static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }

    /// 0 before the first frame.
    static int FrameCount() { return state_.frameCount; }

    /// Keeps running within a frame. Any thread may ask.
    static double RealTimeSinceStartup();

    static float TimeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale);
    static float FixedDeltaTime() { return state_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);

    /// Above 0, game time moves by 1 / rate each frame, however long the frame took; for capturing frames.
    static int CaptureFrameRate() { return state_.captureFrameRate; }
    static void SetCaptureFrameRate(int rate) { state_.captureFrameRate = rate > 0 ? rate : 0; }

private:
    friend class Engine;
    friend class SceneManager;

    struct Clocks {
        double now = 0;
        double unscaledNow = 0;
        double fixedNow = 0;
        double sceneLoadedAt = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1;
        int frameCount = 0;
        int captureFrameRate = 0;
        bool inFixedStep = false;
    };

    static void Reset(bool steppedClock);
    static void BeginFrame(float seconds);

    /// Starts the next fixed step; false when game time has no room for another.
    static bool NextFixedStep();

    static Clocks state_;
};

}  // namespace zorb
