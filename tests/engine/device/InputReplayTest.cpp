/*
 * Plays a written script of input through a replay, one engine frame at a time, and compares a log
 * of what the static input queries report with the expected one. Malformed scripts are parsed as
 * well, and each must fail with a message that gives its line. Within a frame the events are
 * handed over before the engine steps, because the queries are read after that step and must
 * already show them.
 */
#include "engine/device/InputReplay.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

using InputReplayTest = EngineTest;

TEST_F(InputReplayTest, HandsOnEachFramesEventsInTurn) {
    InputReplay replay = InputReplay::Parse(R"(# A tap on a button, then a word.
2 click 100 50
4 key Return down   # held for a frame
5 key Return up
5 touch 3 10 20
6 lift 3
7 text "你好 # not a comment"
)");
    // Six lines of the script hold events, yet eight are counted: one line may stand for several,
    // as the click does with its press and release.
    EXPECT_EQ(replay.EventCount(), 8u);
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        replay.InjectUpTo(frame);
        Step();
        if (Input::GetMouseButtonDown(0))
            seen.push_back(fmt::format("{}: press at {}", frame, Input::MousePosition().x));
        if (Input::GetMouseButtonUp(0)) seen.push_back(fmt::format("{}: release", frame));
        if (Input::GetKeyDown(Key::Return)) seen.push_back(fmt::format("{}: return", frame));
        if (Input::TouchCount() > 0 && Input::GetTouch(0).fingerId == 3) {
            seen.push_back(fmt::format("{}: finger {}", frame, ToString(Input::GetTouch(0).phase)));
        }
        if (!Input::TypedText().empty()) seen.push_back(fmt::format("{}: {}", frame, Input::TypedText()));
    }
    EXPECT_TRUE(replay.IsFinished());
    // The finger works the mouse too.
    EXPECT_EQ(seen, (std::vector<std::string>{"2: press at 100", "3: release", "4: return", "5: press at 10",
                                              "5: finger Began", "6: release", "6: finger Ended",
                                              "7: 你好 # not a comment"}));
}

TEST_F(InputReplayTest, ABadLineIsNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 move 3", "line 1: a value is missing"},
        {"\n2 hop 1 1", "line 2: 'hop' is no event"},
        {"0 move 1 1", "line 1: frames count from 1"},
        {"1 key Hyper down", "line 1: 'Hyper' is no key"},
        {"1 key A sideways", "line 1: 'sideways' is neither down nor up"},
        {"1 down thumb", "line 1: 'thumb' is no mouse button"},
        {"1 move 1 nan", "line 1: 'nan' is no number"},
        {"1 move 1 2 3", "line 1: '3' is too much"},
        {"x move 1 2", "line 1: 'x' is no count"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_TRUE(FailsWith([&] { InputReplay::Parse(text); }, message)) << text;
    }
}

}  // namespace
}  // namespace zorb
