/*
 * Drives Lua tasks and frame events by stepping the engine's frames by hand. Scripts append what
 * happens to the global table heard, and the C++ side steps a known number of frames and compares
 * the joined text. The last test checks how a script error reaches C++ as an exception.
 */
#include "engine/scene/Time.h"
#include "script/LuaLooper.h"
#include "support/ScriptTest.h"

namespace zorb {
namespace {

/// A state with the start script run, whose tasks and frame events follow `Step`, as the host sets it up.
class ScriptTasksTest : public ScriptTest {
public:
    Ref<LuaLooper> looper = Spawn<LuaLooper>();

    ScriptTasksTest() {
        state->SetTaskRunner(*looper);
        state->Start();
        looper->Bind(*state);
        // Lets the scripts stamp their entries with the frame they ran in, which is what makes the
        // timing checks exact.
        state->CurrentModule().Method("FrameCount", [] { return Time::FrameCount(); });
    }

    std::string Heard() { return Eval<std::string>("table.concat(heard, ' ')"); }
};

TEST_F(ScriptTasksTest, TasksWaitAcrossFramesAndStopAtTheirNextWait) {
    ASSERT_TRUE(Runs(R"(
        heard = {}
        local function Say(text) heard[#heard + 1] = text .. "@" .. FrameCount() end
        Tasks.Start(function(name)
            Say(name)
            Tasks.WaitFrames(2)
            Say("frames")
            Tasks.WaitSeconds(0.2)
            Say("seconds")
            Tasks.WaitUntil(function() return ready end)
            Say("ready")
        end, "start")
        stopped = Tasks.Start(function()
            Tasks.WaitFrames(1)
            Say("never")
        end)
        Tasks.Stop(stopped)
    )"));
    // Start runs a task at once up to its first wait, so the first entry appears before any step.
    // The other task has then reached its wait too, and is stopped there.
    EXPECT_EQ(Heard(), "start@0");
    Step(2);
    EXPECT_EQ(Heard(), "start@0 frames@2");
    // A frame lasts a thirtieth of a second, so 0.2 seconds are 6 frames and the wait that began
    // in frame 2 ends in frame 8.
    StepFor(0.2f);
    EXPECT_EQ(Heard(), "start@0 frames@2 seconds@8");
    // Three frames pass with the condition unmet, up to frame 11; the task goes on in frame 12,
    // the first one after ready is set.
    Step(3);
    EXPECT_TRUE(Runs("ready = true"));
    Step();
    EXPECT_EQ(Heard(), "start@0 frames@2 seconds@8 ready@12");
    EXPECT_FALSE(Eval<bool>("Tasks.IsRunning(stopped)"));
    EXPECT_TRUE(Raises("Tasks.WaitFrames(1)", "only a task can wait: use Tasks.Start"));
}

TEST_F(ScriptTasksTest, AFailingTaskIsLoggedWithItsTracebackAndTheOthersGoOn) {
    ASSERT_TRUE(Runs(R"(
        heard = {}
        local function Explode() error("the bridge fell") end
        Tasks.Start(function() Tasks.WaitFrames(1) Explode() end)
        Tasks.Start(function() Tasks.WaitFrames(2) heard[#heard + 1] = "crossed" end)
    )"));
    Step(2);
    EXPECT_EQ(Heard(), "crossed");
    EXPECT_EQ(log.TakeErrors("test:3: the bridge fell\nstack traceback:"), 1);
}

TEST_F(ScriptTasksTest, TheLooperRelaysFramesWhileItIsEnabled) {
    // The broken handler is added between the other two, so "late" in the result shows that its
    // error does not end the frame's events. The table given to Add after the function arrives as
    // the handler's first argument.
    ASSERT_TRUE(Runs(R"(
        heard = {}
        local counter = {name = "late"}
        Frame.onUpdate:Add(function(dt, unscaled) heard[#heard + 1] = string.format("%.3f/%.3f", dt, unscaled) end)
        Frame.onUpdate:Add(function() error("a broken handler") end)
        Frame.onLateUpdate:Add(function(self) heard[#heard + 1] = self.name end, counter)
    )"));
    Time::SetTimeScale(0.5f);
    Step();
    // At half speed the scaled step is 0.5 / 30 = 0.017, while the unscaled one stays 1 / 30 =
    // 0.033.
    EXPECT_EQ(Heard(), "0.017/0.033 late");
    EXPECT_EQ(log.TakeErrors("a broken handler"), 1);

    looper->SetEnabled(false);
    Step();
    EXPECT_EQ(Heard(), "0.017/0.033 late");
}

TEST_F(ScriptTasksTest, AScriptErrorCarriesTheLuaTraceback) {
    try {
        // Outer calls Inner without "return", so it is no tail call and Outer keeps its line in
        // the traceback.
        state->DoString("local function Inner() error('deep') end\nfunction Outer() Inner() end\nOuter()",
                        "nested");
        ADD_FAILURE() << "the chunk ran";
    } catch (const Error& failure) {
        EXPECT_EQ(failure.Kind(), ErrorKind::Script);
        const std::string text = FullText(failure);
        EXPECT_NE(text.find("nested:1: deep"), std::string::npos) << text;
        EXPECT_NE(text.find("stack traceback:"), std::string::npos) << text;
        EXPECT_NE(text.find("nested:2: in function 'Outer'"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace zorb
