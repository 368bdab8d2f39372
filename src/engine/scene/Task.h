#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/AsyncOperation.h"

namespace zorb {

class Component;
struct RunningTask;

/// The points of a frame at which waiting tasks go on.
enum class TaskPhase { FixedStep, Frame, EndOfFrame };

/// What a task waits for. Made by the functions below.
struct TaskWait {
    TaskPhase phase = TaskPhase::Frame;
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;
};

/// Until after the `OnFrame` calls of the next frame.
TaskWait NextFrame();

/// Until everything is drawn: in this frame, or in the next when that point has been reached.
TaskWait EndOfFrame();
TaskWait NextFixedStep();

// These look once a frame, from the next frame on.
TaskWait Seconds(float gameSeconds);
TaskWait RealSeconds(float seconds);

/// Capture by reference: the task's locals outlive the wait, and g++ 12 destroys a temporary lambda's
/// copies twice inside `co_await`.
TaskWait Until(std::function<bool()> condition);

/// A sequence over frames, written as a coroutine and run by `Component::StartTask`. It may `co_await` a
/// wait, an `AsyncOperation` or another task. Take parameters by value: a reference would dangle.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningTask* running = nullptr;
        Handle caller;
        std::exception_ptr failure;

        struct Inner {
            Handle handle;

            bool await_ready() const { return false; }
            void await_suspend(Handle) const {}
            void await_resume() const;
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(TaskWait&& wait);
        std::suspend_always await_transform(const Ref<AsyncOperation>& operation);
        Inner await_transform(Task&& inner);
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() { Reset(); }

private:
    friend struct RunningTask;

    explicit Task(Handle handle) : handle_(handle) {}

    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

/// Names a started task. Dropping it does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;

    /// Runs the first step at once. Call `Component::StartTask` instead.
    TaskHandle(Task task, Component& owner);

    bool IsRunning() const;

    /// A task that stops itself runs on to its next wait. A finished task is ignored.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task_;
};

/// Goes on with the tasks whose wait is over. The frame calls it.
void ResumeTasks(TaskPhase phase);

}  // namespace zorb
