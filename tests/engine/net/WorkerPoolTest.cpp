/*
 * Checks that a worker pool keeps to its limit while the limit rises and falls. Pieces from the
 * Gate block inside the pool's threads, so the test decides when they end by letting out passes,
 * and waits on the shared counters before it looks at the pool. The counters change only under the
 * gate's mutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/net/HttpTransfer.h"
#include "engine/net/WorkerPool.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Pieces of work that hold their thread until let go, and count how many run at once.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    // open counts passes: a piece takes one to end, so Let(3) frees three, whichever wake first.
    int running = 0, most = 0, ended = 0, open = 0;

    std::function<void()> Piece() {
        return [this] {
            std::unique_lock lock(mutex);
            most = std::max(most, ++running);
            changed.notify_all();
            changed.wait(lock, [this] { return open > 0; });
            --open;
            --running;
            ++ended;
            changed.notify_all();
        };
    }

    // The condition runs with the mutex held, so it may read the counters but must not lock the
    // gate itself. False means ten seconds went by.
    bool WaitUntil(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), condition);
    }

    void Let(int count) {
        const std::scoped_lock lock(mutex);
        open += count;
        changed.notify_all();
    }
};

TEST(WorkerPoolTest, NoMoreThanTheLimitRunAtOnce) {
    // Declared outside the pool's block so that it outlives the pool, whose pieces hold its
    // address.
    Gate gate;
    {
        WorkerPool pool(2);
        for (int i = 0; i < 6; ++i) pool.Run(gate.Piece());
        ASSERT_TRUE(gate.WaitUntil([&] { return gate.running == 2; }));
        EXPECT_EQ(pool.Waiting(), 4u);

        pool.SetLimit(0);  // refused
        pool.SetLimit(3);
        ASSERT_TRUE(gate.WaitUntil([&] { return gate.running == 3; }));
        EXPECT_EQ(pool.Waiting(), 3u);

        pool.SetLimit(1);  // what runs finishes; then one at a time
        gate.Let(3);
        // Three of six have ended and one runs, which leaves two waiting.
        ASSERT_TRUE(gate.WaitUntil([&] { return gate.ended == 3 && gate.running == 1; }));
        EXPECT_EQ(pool.Waiting(), 2u);
        EXPECT_EQ(pool.Limit(), 1);
        gate.Let(1);
        ASSERT_TRUE(gate.WaitUntil([&] { return gate.ended == 4 && gate.running == 1; }));
        gate.Let(1);
        ASSERT_TRUE(gate.WaitUntil([&] { return gate.ended == 5 && gate.running == 1; }));
        gate.Let(1);
        ASSERT_TRUE(gate.WaitUntil([&] { return gate.ended == 6; }));
    }
    EXPECT_EQ(gate.most, 3);
}

using NetworkWorkersTest = EngineTest;

TEST_F(NetworkWorkersTest, TheRunsPoolTakesItsLimitFromTheScriptsSetting) {
    const int initial = Network::WorkerLimit();
    EXPECT_GE(initial, 2);
    Network::SetWorkerLimit(-1);
    EXPECT_EQ(Network::WorkerLimit(), initial);
    Network::SetWorkerLimit(5);
    EXPECT_EQ(Network::WorkerLimit(), 5);
}

}  // namespace
}  // namespace zorb
