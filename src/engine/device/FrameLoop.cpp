#include "engine/device/FrameLoop.h"

#include <thread>

#include "engine/device/Window.h"
#include "engine/scene/Application.h"

namespace zorb {

FrameLoop::FrameLoop(std::function<void(float seconds)> step, Window* window, FrameLoopSettings settings)
    : step_(std::move(step)), window_(window), settings_(std::move(settings)), lastFrame_(Clock::now()) {}

float FrameLoop::FramePeriod() {
    const int rate = Application::TargetFrameRate();
    return 1.0f / static_cast<float>(rate > 0 ? rate : 60);
}

bool FrameLoop::Step() {
    if (over_) return false;
    if (window_) window_->PollEvents();
    if (settings_.replay) settings_.replay->InjectUpTo(framesRun_ + 1);
    const float period = FramePeriod();
    float seconds = period;
    if (!settings_.fixedStep) {
        // Waits out the rest of the frame, then counts the time that really passed. The frames are due on a
        // schedule rather than a period after each wake-up, so that waking late does not add up into a lower
        // frame rate; a frame that ran a whole period late starts the schedule again.
        const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(period));
        if (framesRun_ > 0 && Clock::now() < due_) std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        seconds = framesRun_ > 0 ? std::chrono::duration<float>(now - lastFrame_).count() : period;
        lastFrame_ = now;
        due_ = framesRun_ > 0 && now < due_ + length ? due_ + length : now + length;
    }
    step_(seconds);
    ++framesRun_;
    over_ = Application::RequestedExitCode().has_value() ||
            (settings_.frames > 0 && framesRun_ >= settings_.frames);
    return !over_;
}

}  // namespace zorb
