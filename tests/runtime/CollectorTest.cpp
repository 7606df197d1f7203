/*
 * Exercises the queue of deferred clean-ups and the purgers that run during a collection. Work
 * enters through EnqueueCleanup, often from a destructor, and stays pending until
 * WaitForPendingCleanups or Collect runs it on the calling thread. The queue belongs to the whole
 * process, so the fixture drains it around each test to keep the exact counts meaningful.
 */
#include "Runtime/Collector.h"
#include "Runtime/Object.h"
#include "Runtime/WeakCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Runtime::Collector;

namespace {

// An object whose destructor leaves its clean-up to the main thread, as wrappers of native handles do.
class Wrapper : public Runtime::Object {
public:
    Wrapper(int handle, std::vector<int>& released) : handle_(handle), released_(&released) {}
    ~Wrapper() override {
        // The handle and the pointer are copied into the closure because the wrapper is gone by
        // the time it runs. The vector behind the pointer must outlive the drain.
        Collector::EnqueueCleanup([handle = handle_, released = released_] { released->push_back(handle); });
    }

private:
    int handle_;
    std::vector<int>* released_;
};

class CollectorTest : public testing::Test {
protected:
    void SetUp() override { Collector::WaitForPendingCleanups(); }
    void TearDown() override { Collector::WaitForPendingCleanups(); }
};

} // namespace

TEST_F(CollectorTest, CleanupsQueuedOnOtherThreadsRunOnTheDrainingThread) {
    std::vector<int> released;
    std::atomic<int> ran{0};
    std::thread::id drainer = std::this_thread::get_id();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                // The value is computed and copied now, since i and t no longer exist when the
                // closure runs. The vector needs no lock, as its elements are added by the
                // draining thread alone.
                Collector::EnqueueCleanup([&, value = t * 100 + i] {
                    EXPECT_EQ(std::this_thread::get_id(), drainer);
                    released.push_back(value);
                    ++ran;
                });
            }
            // A wrapper dying on this thread queues its clean-up instead of running it here.
            auto w = std::make_shared<Wrapper>(1000 + t, released);
        });
    }
    for (auto& t : threads)
        t.join();
    // Four threads queue 100 closures and one wrapper each: 4 * 100 + 4 = 404. The wrapper
    // clean-ups do not touch ran, which therefore ends at 400.
    EXPECT_EQ(Collector::PendingCleanupCount(), 404u);
    EXPECT_TRUE(released.empty());
    Collector::WaitForPendingCleanups();
    EXPECT_EQ(ran.load(), 400);
    EXPECT_EQ(released.size(), 404u);
    EXPECT_EQ(Collector::PendingCleanupCount(), 0u);
}

TEST_F(CollectorTest, WaitRunsCleanupsQueuedByCleanupsAndEveryOneDespiteErrors) {
    std::vector<std::string> log;
    Collector::EnqueueCleanup([&] {
        log.push_back("first");
        // Queued while the drain is already running, so it lands behind "second" but must still
        // run before the wait returns.
        Collector::EnqueueCleanup([&] { log.push_back("queued by first"); });
        throw std::runtime_error("first failed");
    });
    Collector::EnqueueCleanup([&] {
        log.push_back("second");
        throw std::runtime_error("second failed");
    });
    try {
        Collector::WaitForPendingCleanups();
        ADD_FAILURE() << "the error was not rethrown";
    } catch (const std::runtime_error& e) {
        // Both closures throw, yet only the first error comes out, and only after the queue is
        // empty.
        EXPECT_STREQ(e.what(), "first failed");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "queued by first"}));
    EXPECT_EQ(Collector::PendingCleanupCount(), 0u);
}

TEST_F(CollectorTest, CollectPurgesWeakCachesAndRunsTheCleanupsOfWhatWent) {
    std::vector<int> released;
    Runtime::WeakCache<int, Wrapper> cache;
    auto kept = std::make_shared<Wrapper>(1, released);
    cache.Set(1, kept);
    // The temporary is the sole owner, so this wrapper dies at the end of the statement and queues
    // its clean-up. Its entry stays in the cache: Get(2) gives null while Count is still 2, until
    // a collection purges it.
    cache.Set(2, std::make_shared<Wrapper>(2, released));
    EXPECT_EQ(cache.Get(1), kept);
    EXPECT_EQ(cache.Get(2), nullptr);
    EXPECT_EQ(cache.Get(3), nullptr);
    EXPECT_EQ(cache.Count(), 2u);
    Collector::Collect();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(released, std::vector<int>{2});
    // Drops the last strong reference, so the next collection removes entry 1 and runs its
    // clean-up after that of 2.
    kept.reset();
    Collector::Collect();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(released, (std::vector<int>{2, 1}));
}

TEST_F(CollectorTest, PurgersUnregisterWithTheirOwnersEvenDuringACollection) {
    std::vector<std::string> log;
    // Declared before the first purger, whose closure captures it by reference.
    Collector::Registration second;
    auto first = Collector::RegisterPurger([&] {
        log.push_back("first");
        // Replacing the registration with an empty one unregisters the second purger in the middle
        // of the collection. It has not had its turn yet and must be skipped.
        second = Collector::Registration();
    });
    second = Collector::RegisterPurger([&] { log.push_back("second"); });
    Collector::Collect();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    {
        // The registration ends with this block, so the collection below must not call the purger.
        auto scoped = Collector::RegisterPurger([&] { log.push_back("scoped"); });
    }
    log.clear();
    Collector::Collect();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}
