/*
 * Checks that log listeners work while many threads write, and that errors carry a usable trace.
 * The first test counts messages from several workers, then adds and removes listeners during
 * logging. The others follow an error's text and trace from where it is made to where it is logged
 * or caught.
 */
#include <atomic>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class LogTest : public EngineTest {};

// Named functions of the test program, which exports none of its own names.
[[gnu::noinline]] void FailDeepInside() {
    // The trace must begin in this function, so it is kept out of line, as its caller is, to have
    // a frame of its own.
    throw Error(ErrorKind::InvalidOperation, "deep down");
}

[[gnu::noinline]] void CallFailing() {
    FailDeepInside();
    asm volatile("");  // Keeps the call from becoming a jump, so that this frame stays.
}

TEST_F(LogTest, ListenersHearEveryThreadAndStopHearingWhenTheyStop) {
    constexpr int threads = 4, perThread = 500;
    // Atomic because the listener counts messages that come from several threads.
    std::atomic<int> heard = 0, warnings = 0;
    LogListener listener([&](std::string_view message, std::string_view, LogType type) {
        // Other messages may pass through the same log; just the workers' lines are counted.
        if (!message.starts_with("worker")) return;
        ++heard;
        if (type == LogType::Warning) ++warnings;
    });

    std::vector<std::jthread> workers;
    for (int thread = 0; thread < threads; ++thread) {
        workers.emplace_back([thread] {
            for (int line = 0; line < perThread; ++line) {
                if (line % 2) {
                    Log::Warning("worker {} line {}", thread, line);
                } else {
                    Log::Info("worker {} line {}", thread, line);
                }
            }
        });
    }
    // Destroying a jthread joins it, so after this no worker is running and the counts are final.
    workers.clear();
    EXPECT_EQ(heard, threads * perThread);
    // Odd lines are warnings: 250 of the 500 in each thread, 1000 together.
    EXPECT_EQ(warnings, threads * perThread / 2);

    // Listeners come and go while other threads log.
    std::atomic<bool> done = false;
    std::jthread writer([&] {
        while (!done) Log::Info("worker again");
    });
    for (int turn = 0; turn < 200; ++turn) {
        // Lives for one turn of the loop, so it registers and leaves while the writer is logging.
        LogListener passing([&](std::string_view, std::string_view, LogType) {});
    }
    // Stopped while the writer still runs, which is the hard case; the writer is ended afterwards.
    listener.Stop();
    done = true;
    writer.join();
    // Read after the join, so nothing but the next message could change the count.
    const int before = heard;
    Log::Info("worker after the stop");
    EXPECT_EQ(heard, before);
}

TEST_F(LogTest, AnExceptionCarriesItsKindMessageAndTrace) {
    std::string seen;
    LogListener listener([&](std::string_view message, std::string_view trace, LogType type) {
        // Joins the message and whether a trace came with it, so that one string shows both.
        if (type == LogType::Exception) seen = fmt::format("{}|{}", message, !trace.empty());
    });
    Log::Exception(
        Error::WithTrace(ErrorKind::Script, "the bridge fell", "stack traceback:\n\tbridge.lua:3"));
    EXPECT_NE(seen.find("the bridge fell"), std::string::npos) << seen;
    EXPECT_TRUE(seen.ends_with("|true")) << seen;
    // The logged exception is an expected one and is taken from the fixture's log, found here by a
    // line of its trace.
    EXPECT_EQ(log.TakeErrors("bridge.lua:3"), 1);
}

TEST_F(LogTest, AnErrorsTraceNamesTheFunctionsOnTheWay) {
    std::string trace;
    try {
        CallFailing();
    } catch (const Error& error) {
        trace = error.Trace();
    }
    const size_t inner = trace.find("at zorb::(anonymous namespace)::FailDeepInside");
    const size_t outer = trace.find("at zorb::(anonymous namespace)::CallFailing");
    EXPECT_NE(inner, std::string::npos) << trace;
    // The innermost function comes first. A missing outer name would be npos, the largest value,
    // and pass this comparison, so it is checked on its own below.
    EXPECT_LT(inner, outer) << trace;
    EXPECT_NE(outer, std::string::npos) << trace;
}

}  // namespace
}  // namespace zorb
