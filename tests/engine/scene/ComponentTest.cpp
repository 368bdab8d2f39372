/*
 * Checks the life of a component: the order of its callbacks, destruction at awkward moments,
 * messages posted by name, and tasks. A probe appends each event to one static string, and the
 * tests step the engine frame by frame and compare that string with the expected sequence. Reading
 * the diary through the fixture also empties it, so each comparison covers what happened since the
 * last read. Hooks on the probe let a test throw or destroy things from inside a callback.
 */
#include <thread>

#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Writes its callbacks into a shared diary, and runs a hook after each.
class Probe : public Component {
public:
    static inline std::string diary;
    std::function<void(std::string_view)> hook;

    // Registering the method under its name is what lets PostMessage reach it with the strings
    // "Probe" and "Note".
    static void Describe(Type<Probe>& type) { type.Method("Note", &Probe::Note); }

    void Note(const std::string& event) {
        // The event is written before the hook runs, so a hook that throws does not lose the
        // entry. The hook call stays last because it may destroy this very component, after which
        // no member may be touched.
        diary += event + " ";
        if (hook) hook(event);
    }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }
};

class ComponentTest : public EngineTest {
protected:
    // The diary is static and outlives a test, so leftovers of the previous one are dropped here.
    ComponentTest() { Probe::diary.clear(); }
    static std::string Diary() { return std::exchange(Probe::diary, ""); }
};

TEST_F(ComponentTest, RunsItsCallbacksInOrder) {
    const auto probe = Spawn<Probe>();
    EXPECT_EQ(Diary(), "created enabled ");
    Step(2);
    EXPECT_EQ(Diary(), "started frame late frame late ");
    probe->GetSceneObject().SetActive(false);
    Step();
    probe->GetSceneObject().SetActive(true);
    // No frame ran while the object was inactive, and "started" does not come again on
    // reactivation.
    EXPECT_EQ(Diary(), "disabled enabled ");
    EngineObject::Destroy(probe);
    Step();
    // Destroy is deferred: the component still gets its frame and late callbacks in that step
    // before it goes.
    EXPECT_EQ(Diary(), "frame late disabled destroyed ");
    EXPECT_EQ(probe, nullptr);
    EXPECT_TRUE(FailsWith([&] { probe->Enabled(); }, "the Probe has been destroyed"));

    Spawn<Probe>();
    Shutdown();
    EXPECT_EQ(Diary(), "created enabled quit disabled destroyed ");
}

TEST_F(ComponentTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    // The hook is set after Spawn has run "created" and "enabled", so it sees the callbacks from
    // "started" on.
    Spawn<Probe>()->hook = [](std::string_view event) {
        if (event == "frame") throw Error(ErrorKind::Argument, "broken");
    };
    Spawn<Probe>();
    Diary();
    Step();
    // Both probes get every callback: the throw in the first one's frame stops neither its own
    // late callback nor the second probe.
    EXPECT_EQ(Diary(), "started started frame frame late late ");
    EXPECT_EQ(log.TakeErrors("ArgumentError: broken"), 1);
}

TEST_F(ComponentTest, AnyCallbackMayDestroyItsComponentItsObjectOrAnAncestor) {
    Step();
    const size_t objectsBefore = Object::LiveCount() + 3;  // The three scenes are made on first use.
    // Five moments times three victims make fifteen runs: the child component, its object, and the
    // parent's object above it.
    for (const char* moment : {"enabled", "started", "frame", "disabled", "destroyed"}) {
        for (int victim = 0; victim < 3; ++victim) {
            const auto parent = Spawn<Probe>();
            const auto child = Spawn<Probe>(&parent->GetTransform());
            const Ref<EngineObject> victims[] = {child, &child->GetSceneObject(), &parent->GetSceneObject()};
            child->hook = [&](std::string_view event) {
                if (event == moment) EngineObject::DestroyImmediate(victims[victim]);
            };
            // The hook missed the callbacks of Spawn, so switching off and on again replays
            // "disabled" and "enabled" with it in place. The child may be gone after the first
            // call, hence the test before the second.
            child->SetEnabled(false);
            if (child) child->SetEnabled(true);
            Step();
            // Destroys whatever the hook left alive; for the moment "destroyed" this is what sets
            // the hook off. Some of these references are already dead by now, which the call has
            // to accept.
            for (const auto& each : victims) EngineObject::DestroyImmediate(each);
            const std::string diary = Diary();
            // Three pieces mean two separators: parent and child each report "destroyed" exactly
            // once, even when destruction starts again from inside itself.
            EXPECT_EQ(Split(diary, "destroyed").size(), 3u) << moment << victim << diary;
        }
    }
    Step();
    EXPECT_TRUE(SceneManager::ActiveScene().Roots().empty());
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST_F(ComponentTest, DelayedDestructionFollowsGameTime) {
    const auto object = New<SceneObject>();
    EngineObject::Destroy(object, 1);
    // At half speed, 1.9 s of steps make 0.95 s of game time, short of the 1 s delay; another 0.2
    // s brings it to 1.05 s.
    Time::SetTimeScale(0.5f);
    StepFor(1.9f);
    EXPECT_TRUE(object);
    StepFor(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(ComponentTest, MessagesArriveByNameFromAnyThread) {
    // A disabled probe has no frame callbacks to clutter the diary, yet it still receives
    // messages.
    Spawn<Probe>()->SetEnabled(false);
    Diary();
    std::thread([] {
        SceneObject::PostMessage("Probe", "Note", "hello");
        SceneObject::PostMessage("Nobody", "Note", "lost");
    }).join();
    // The thread has been joined, so the message is already posted; it waits for the next step to
    // be delivered.
    EXPECT_EQ(Diary(), "");
    Step();
    EXPECT_EQ(Diary(), "hello ");
    EXPECT_EQ(log.TakeErrors("has no receiver"), 1);
}

// The probe is passed by value because a coroutine keeps its parameters in its own frame, where a
// copy outlives the suspension.
Task Inner(Ref<Probe> probe, bool fail) {
    probe->Note("inner");
    co_await Seconds(0.1f);
    if (fail) throw Error(ErrorKind::Argument, "inner failed");
}

Task Sequence(Ref<Probe> probe, bool fail) {
    probe->Note("first");
    co_await EndOfFrame();
    probe->Note("end");
    co_await EndOfFrame();
    co_await Inner(probe, fail);
    probe->Note(fmt::format("done@{}", Time::FrameCount()));
}

TEST_F(ComponentTest, TasksWaitNestAndFail) {
    const auto probe = Spawn<Probe>();
    probe->SetEnabled(false);
    Diary();
    const TaskHandle task = probe->StartTask(Sequence(probe, false));
    EXPECT_EQ(Diary(), "first ");
    Step();
    EXPECT_EQ(Diary(), "end ");
    Step(10);
    // The second frame's end gives "inner"; 0.1 s is three frames of 1/30 s, so the outer task
    // resumes in frame 5.
    EXPECT_EQ(Diary(), "inner done@5 ");
    EXPECT_FALSE(task.IsRunning());

    probe->StartTask(Sequence(probe, true));
    Step(10);
    // The error leaves the inner task through the co_await in the outer one, so "done" is not
    // reached, and it is logged once rather than once per level.
    EXPECT_EQ(Diary(), "first end inner ");
    EXPECT_EQ(log.TakeErrors("inner failed"), 1);
}

TEST_F(ComponentTest, TasksEndWithTheirOwnerEvenFromInside) {
    for (const bool destroy : {false, true}) {
        const auto probe = Spawn<Probe>();
        probe->SetEnabled(false);
        // This runs inside the task's own call to Note, so the owner goes away while the task is
        // executing.
        probe->hook = [&](std::string_view event) {
            if (event == "end")
                destroy ? EngineObject::DestroyImmediate(probe) : probe->GetSceneObject().SetActive(false);
        };
        const TaskHandle task = probe->StartTask(Sequence(probe, false));
        Diary();
        Step(10);
        // "inner" is missing, so the task got no further than its next wait. There is no
        // "disabled" either, as the probe was switched off beforehand.
        EXPECT_EQ(Diary(), destroy ? "end destroyed " : "end ");
        EXPECT_FALSE(task.IsRunning());
    }
}

}  // namespace
}  // namespace zorb
