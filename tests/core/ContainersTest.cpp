/*
 * Checks the containers without the engine fixture: a pool that hands out integer handles, a
 * dictionary with two keys, a pool of reusable lists and a lazily made singleton. The handle pools
 * and the dictionary are local to their tests, while the list pool and the singleton are reached
 * through static calls.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/containers/CustomObjectPool.h"
#include "core/containers/MultiKeyDictionary.h"
#include "core/containers/Pool.h"
#include "core/containers/Singleton.h"
#include "engine/base/Type.h"

namespace zorb {
namespace {

struct Agent : Object {};

TEST(CustomObjectPoolTest, HandlesStartAtTwoAndTheLastFreedIsReusedFirst) {
    CustomObjectPool<Agent> pool;
    // Handles 0 and 1 are reserved and 2 is not yet given out, so all three look empty.
    for (const int handle : {0, 1, 2}) EXPECT_FALSE(pool.TryGetValue(handle));

    const auto a = New<Agent>(), b = New<Agent>(), c = New<Agent>();
    EXPECT_EQ(pool.Add(a), 2);
    EXPECT_EQ(pool.Add(b), 3);
    EXPECT_EQ(pool.TryGetValue(3), b);

    // Freed handles form a stack: 3 is freed, then 2, so the next Add gets 2 and the one after it
    // 3. The count stays 4 because it includes the two reserved slots.
    EXPECT_EQ(pool.Remove(3), b);
    EXPECT_EQ(pool.Remove(2), a);
    EXPECT_EQ(pool.Add(c), 2);
    EXPECT_EQ(pool.Add(a), 3);
    EXPECT_EQ(pool.count(), 4);
}

TEST(CustomObjectPoolTest, HandlesOutOfRangeOrFreeChangeNothing) {
    CustomObjectPool<Agent> pool;
    const auto a = New<Agent>();
    pool.Add(a);
    pool.Add(New<Agent>());
    // The count is one past the last handle, here 4, which makes it the nearest invalid value
    // above the range.
    for (const int handle : {-1, 0, pool.count()}) EXPECT_FALSE(pool.Remove(handle));

    // Freeing a handle twice would put it on the free list twice and hand it out to two owners.
    EXPECT_EQ(pool.Remove(2), a);
    EXPECT_FALSE(pool.Remove(2));
    EXPECT_EQ(pool.Add(New<Agent>()), 2);
    // Handle 2 has just been reused and 3 is still occupied, so the pool must grow to 4.
    EXPECT_EQ(pool.Add(New<Agent>()), 4);
}

TEST(CustomObjectPoolTest, ADestroyedHandleIsNeverGivenOutAgain) {
    CustomObjectPool<Agent> pool;
    const auto a = New<Agent>();
    pool.Add(a);
    // Destroy empties the slot but keeps it off the free list, so the next Add gets 3. Replace can
    // still fill slot 2, and it returns the previous occupant, here none.
    EXPECT_EQ(pool.Destroy(2), a);
    EXPECT_FALSE(pool.TryGetValue(2));
    EXPECT_EQ(pool.Add(a), 3);
    EXPECT_FALSE(pool.Replace(2, a));
    EXPECT_EQ(pool.TryGetValue(2), a);
}

TEST(MultiKeyDictionaryTest, IndexingMakesTheInnerDictionaryAndContainsKeyMakesNothing) {
    MultiKeyDictionary<std::string, int, std::string> logs;
    EXPECT_FALSE(logs.ContainsKey("warning", 1));
    EXPECT_FALSE(logs.contains("warning"));
    logs["error"][3] = "disk full";
    EXPECT_TRUE(logs.ContainsKey("error", 3));
    EXPECT_FALSE(logs.ContainsKey("error", 4));
}

TEST(ListPoolTest, ARecycledListComesBackEmptyAndTwiceInARowIsRefused) {
    using Lists = Vane::Collections::ListPool<int>;
    const auto list = Lists::Get();
    list->assign({1, 2, 3});
    Lists::Recycle(list);
    EXPECT_THROW(Lists::Recycle(list), Error);
    const auto again = Lists::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
}

struct Counter : Singleton<Counter> {
    Counter() { ++made; }
    // Atomic because several constructors could run at the same time if the singleton failed to
    // prevent it.
    static inline std::atomic<int> made = 0;
};

TEST(SingletonTest, ThreadsThatAskAtOnceGetOneInstance) {
    // Sized in advance, so each thread writes to its own slot and no slot moves while the threads
    // run.
    std::vector<Counter*> seen(8);
    std::vector<std::jthread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &Counter::Instance(); });
    // Destroying a jthread joins it, so every slot is written before the checks read them.
    threads.clear();
    EXPECT_EQ(Counter::made, 1);
    EXPECT_EQ(std::ranges::count(seen, seen.front()), 8);
}

}  // namespace
}  // namespace zorb
