/*
 * Exercises a process-wide task queue through its static calls: Init takes the calling thread as
 * the main one, Dispatch runs or queues a task, Update drains the queue and Shutdown forgets the
 * main thread. The state is static and outlives a test, so the fixture resets it after each case.
 * The tests fix when the immediate flag is honoured, the order in which tasks run and what a
 * throwing task does to its neighbours.
 */
#include "Foundation/GameThreadQueue.h"

#include "LogCapture.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <thread>

using Orrin::GameThreadQueue;
using Orrin::LogLevel;
using Orrin::Testing::LogCapture;

namespace {

// Every test leaves the queue empty and without a main thread.
class GameThreadQueueTest : public testing::Test {
protected:
    // This runs after the test body has returned, when its locals are gone. A test whose tasks
    // capture locals by reference must therefore drain them itself, or Update here would run them
    // on dead variables.
    void TearDown() override {
        GameThreadQueue::Init();
        GameThreadQueue::Update();
        GameThreadQueue::Shutdown();
    }
};

} // namespace

TEST_F(GameThreadQueueTest, DispatchRunsAtOnceOnlyOnTheKnownMainThread) {
    std::vector<std::string> ran;
    // The immediate flag is set, but no main thread is known yet, so the task has to wait for the
    // first Update.
    GameThreadQueue::Dispatch([&] { ran.push_back("before init"); }, true);
    EXPECT_TRUE(ran.empty());

    GameThreadQueue::Init();
    EXPECT_EQ(GameThreadQueue::MainThreadId(), GameThreadQueue::CurrentThreadId());
    EXPECT_NE(GameThreadQueue::MainThreadId(), 0);
    GameThreadQueue::Dispatch([&] { ran.push_back("immediate"); }, true);
    EXPECT_EQ(ran, (std::vector<std::string>{"immediate"}));
    GameThreadQueue::Dispatch([&] { ran.push_back("deferred"); }, false);
    // Joining makes sure the worker's task is queued behind "deferred" before the checks go on.
    // The flag has no effect off the main thread.
    std::thread([&] { GameThreadQueue::Dispatch([&] { ran.push_back("worker"); }, true); }).join();
    EXPECT_EQ(ran.size(), 1u);

    GameThreadQueue::Update();
    // Tasks run in the order they were queued; "immediate" comes first only because it bypassed
    // the queue.
    EXPECT_EQ(ran, (std::vector<std::string>{"immediate", "before init", "deferred", "worker"}));

    GameThreadQueue::Shutdown();
    // Zero is the id reported while there is no main thread.
    EXPECT_EQ(GameThreadQueue::MainThreadId(), 0);
    GameThreadQueue::Dispatch([&] { ran.push_back("after shutdown"); }, true);
    EXPECT_EQ(ran.size(), 4u);
    // Shutdown keeps the queue: the task runs only once a main thread drains it again.
    GameThreadQueue::Init();
    GameThreadQueue::Update();
    EXPECT_EQ(ran.back(), "after shutdown");
}

TEST_F(GameThreadQueueTest, DirectTaskFailureReachesTheDispatcher) {
    GameThreadQueue::Init();
    // A task that runs at once is called directly inside Dispatch, so its exception is not caught
    // and logged as it would be in Update.
    EXPECT_THROW(GameThreadQueue::Dispatch([] { throw Runtime::Exception("direct"); }, true),
                 Runtime::Exception);
}

TEST_F(GameThreadQueueTest, AThrowingTaskIsLoggedAtInfoAndTheOthersRun) {
    LogCapture log;
    std::vector<int> ran;
    // The exception is built outside the task so that its stack trace can be compared with the
    // logged one.
    Runtime::Exception failure("task broke");
    GameThreadQueue::Dispatch([&] { ran.push_back(1); }, true);
    GameThreadQueue::Dispatch([&] { throw failure; }, true);
    GameThreadQueue::Dispatch([&] { ran.push_back(3); }, true);
    GameThreadQueue::Dispatch([] { throw 42; }, true);
    GameThreadQueue::Dispatch([&] { ran.push_back(5); }, true);
    GameThreadQueue::Init();
    GameThreadQueue::Update();

    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].message,
              "GameThreadQueue receive a exception.\nerror=task broke\nstack=" + failure.StackTrace());
    // A thrown value that is not a Runtime::Exception has no message or trace to offer, so it gets
    // a fixed text and an empty stack.
    EXPECT_EQ(entries[1].message, "GameThreadQueue receive a exception.\nerror=unknown exception\nstack=");
}

TEST_F(GameThreadQueueTest, TasksDispatchedDuringUpdateRunAtTheNextUpdate) {
    GameThreadQueue::Init();
    std::vector<std::string> ran;
    GameThreadQueue::Dispatch(
        [&] {
            ran.push_back("outer");
            // Waiting for a worker that dispatches during Update would hang if the queue held its
            // lock while running tasks.
            std::thread([&] {
                GameThreadQueue::Dispatch([&] { ran.push_back("from worker"); }, true);
            }).join();
            GameThreadQueue::Dispatch([&] { ran.push_back("deferred"); }, false);
        },
        false);
    GameThreadQueue::Update();
    // Update takes only the tasks present when it starts, so a task that keeps requeuing itself
    // cannot trap it.
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    GameThreadQueue::Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "from worker", "deferred"}));
}

TEST_F(GameThreadQueueTest, WorkersDispatchConcurrently) {
    GameThreadQueue::Init();
    std::atomic<int> count{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                GameThreadQueue::Dispatch([&] { ++count; }, true);
        });
    for (auto& w : workers)
        w.join();
    GameThreadQueue::Update();
    // 4 workers times 250 tasks gives 1000; a smaller count would mean that concurrent dispatches
    // lost tasks.
    EXPECT_EQ(count.load(), 1000);
}

TEST_F(GameThreadQueueTest, TasksStillQueuedAtShutdownNeverRun) {
    GameThreadQueue::Init();
    bool ran = false;
    // The worker thread forces the task into the queue, since on the main thread the flag would
    // run it at once.
    std::thread([&] { GameThreadQueue::Dispatch([&] { ran = true; }, true); }).join();
    GameThreadQueue::Shutdown();
    GameThreadQueue::Init();
    GameThreadQueue::Update();
    // This task was queued before Shutdown and is gone after it, unlike the one in the first test,
    // which was dispatched after Shutdown and survived until the next Update.
    EXPECT_FALSE(ran);
}
