/*
 * Runs coroutines as tasks spread over frames. A TaskHandle starts a task and runs its first step
 * at once; a `co_await` then stores a wait in the RunningTask, and ResumeTasks steps the tasks
 * whose wait is over. Awaiting another task makes it the current one until it finishes and its
 * caller goes on. The scheduler owns the started tasks, while handles only refer to them weakly.
 */
#include "engine/scene/Task.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RunningTask>> tasks;
    uint64_t pass = 0;
};

PerRun<Scheduler> scheduler;

/// Frame times are floats, so a sum of them may fall just short of a round number.
constexpr double timeTolerance = 1e-6;

}  // namespace

/// A started task: its chain of coroutines and what the innermost waits for.
struct RunningTask {
    Task root;
    Ref<Component> owner;
    // Must be declared after root, from which it is initialized.
    Task::Handle current = root.handle_;
    TaskWait wait;
    uint64_t waitingSincePass = 0;
    int waitingSinceFrame = 0;
    bool waiting = false;
    bool stopped = false;

    void Await(TaskWait next) {
        wait = std::move(next);
        waitingSincePass = scheduler->pass;
        waitingSinceFrame = Time::FrameCount();
        waiting = true;
    }

    bool IsDue(TaskPhase phase) const {
        // A wait made during this pass is not due in it, so a task cannot run twice in one pass.
        if (stopped || wait.phase != phase || waitingSincePass == scheduler->pass) return false;
        if (phase != TaskPhase::Frame) return true;
        if (waitingSinceFrame == Time::FrameCount() || Time::PreciseNow() + timeTolerance < wait.gameTime)
            return false;
        return wait.realTime == 0 || Time::RealTimeSinceStartup() + timeTolerance >= wait.realTime;
    }

    /// Runs to the next wait. Meanwhile a stop only sets the flag, since the frames are in use.
    void Step() {
        waiting = false;
        if (!Guarded([this] { Advance(); })) stopped = true;
        if (stopped) End();
    }

    void Advance() {
        // While the condition fails, the old wait stays in place and is looked at again in the
        // next pass of its phase.
        if (wait.condition && !wait.condition()) waiting = true;
        while (!waiting && !stopped) {
            const Task::Handle resumed = current;
            resumed.resume();
            if (!resumed.done()) continue;
            // A finished inner task hands over to its caller, whose await_resume rethrows a
            // failure. Only the outermost failure leaves the loop here, and Step then ends the
            // task.
            current = resumed.promise().caller;
            if (current) continue;
            stopped = true;
            if (resumed.promise().failure) std::rethrow_exception(resumed.promise().failure);
        }
    }

    void Stop() {
        stopped = true;
        if (waiting) End();
    }

    void End() {
        waiting = false;
        // The wait goes first, as its condition may refer to locals in the frames that Reset
        // destroys.
        wait = {};
        root.Reset();
        owner = nullptr;
    }
};

TaskWait NextFrame() {
    return {};
}

TaskWait EndOfFrame() {
    return {.phase = TaskPhase::EndOfFrame};
}

TaskWait NextFixedStep() {
    return {.phase = TaskPhase::FixedStep};
}

TaskWait Seconds(float gameSeconds) {
    return {.gameTime = Time::PreciseNow() + gameSeconds};
}

TaskWait RealSeconds(float seconds) {
    // Negative durations count as 0, so the wait ends in the next frame.
    return {.realTime = Time::RealTimeSinceStartup() + Clamp(seconds, 0, infinity)};
}

TaskWait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

void Task::promise_type::Inner::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

std::suspend_always Task::promise_type::await_transform(TaskWait&& wait) {
    running->Await(std::move(wait));
    return {};
}

std::suspend_always Task::promise_type::await_transform(const Ref<AsyncOperation>& operation) {
    return await_transform(Until([operation] { return !operation || operation->IsDone(); }));
}

Task::promise_type::Inner Task::promise_type::await_transform(Task&& inner) {
    inner.handle_.promise().running = running;
    // The awaiting coroutine becomes the caller, and the loop in Advance resumes the inner one
    // directly, without waiting for a frame.
    inner.handle_.promise().caller = std::exchange(running->current, inner.handle_);
    return {inner.handle_};
}

TaskHandle::TaskHandle(Task task, Component& owner) {
    const auto running = std::make_shared<RunningTask>(std::move(task), &owner);
    running->current.promise().running = running.get();
    task_ = running;
    scheduler->tasks.push_back(running);
    // Drops the handles of finished tasks, so the owner's list does not grow with each start.
    std::erase_if(owner.tasks_, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    owner.tasks_.push_back(*this);
    running->Step();
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->stopped;
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

void ResumeTasks(TaskPhase phase) {
    ++scheduler->pass;
    auto& tasks = scheduler->tasks;
    // Goes by index because a step may start tasks and so make the vector reallocate.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->IsDue(phase)) tasks[i]->Step();
    }
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace zorb
