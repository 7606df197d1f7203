/*
 * Drives the player loop frame by frame and checks the order of component hooks, tasks, delayed
 * calls and the clocks. Recorder components write the hooks they receive into a journal, and the
 * small coroutines below write frame numbers into a vector, so a test compares a whole sequence at
 * once. Nothing advances between calls to RunFrame, which makes the expected frame numbers and
 * times exact.
 */
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Task.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/GameObject.h"
#include "EngineFixture.h"
#include "Runtime/Exception.h"
#include "TestComponents.h"

using namespace Engine;

namespace {

using Strings = std::vector<std::string>;

class LoopTest : public EngineTest {};

// Writes the frame number at the start and after each of two yields: started at frame 0 it gives
// 0, 1, 2. The vector is held by reference and must outlive the task.
Task Leaf(std::vector<int>& frames) {
    frames.push_back(Time::get_frameCount());
    co_await NextFrame{};
    frames.push_back(Time::get_frameCount());
    co_await NextFrame{};
    frames.push_back(Time::get_frameCount());
}

// The negative mark shows in which frame the parent resumes. It goes on in the frame its child
// ended and starts the next child at once, giving 2, -2, 2.
Task Middle(std::vector<int>& frames) {
    co_await Leaf(frames);
    frames.push_back(-Time::get_frameCount());
    co_await Leaf(frames);
}

Task Outer(std::vector<int>& frames, bool& done) {
    frames.push_back(100 + Time::get_frameCount());
    co_await Middle(frames);
    done = true;
}

// Yields before it throws, so the exception arises in a later frame and not inside the call that
// started the task.
Task Failing(bool& reached) {
    co_await NextFrame{};
    reached = true;
    throw std::runtime_error("task failed");
}

// An exception in an awaited task comes out of the co_await in its parent, where an ordinary catch
// takes it.
Task Catching(std::string& caught) {
    try {
        bool reached = false;
        co_await Failing(reached);
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

} // namespace

TEST_F(LoopTest, HooksRunInTheEngineOrderOverTheFirstFrames) {
    auto go = GameObject::Create("g");
    auto r = go->AddComponent<Recorder>();
    // The journal is shared, so this copy can still be read after Quit has destroyed the
    // component.
    auto journal = r->journal;
    EXPECT_EQ(*journal, (Strings{"r.Awake", "r.OnEnable"}));
    journal->clear();
    PlayerLoop::RunFrame(0.02f);
    PlayerLoop::RunFrame(0.02f);
    // Start comes once, before the first fixed step. A frame of 0.02 s brings one FixedUpdate
    // here, ahead of Update.
    EXPECT_EQ(*journal, (Strings{"r.Start", "r.FixedUpdate", "r.Update1", "r.LateUpdate1", "r.FixedUpdate",
                                 "r.Update2", "r.LateUpdate2"}));

    journal->clear();
    go->SetActive(false);
    PlayerLoop::RunFrame(0.02f);
    go->SetActive(true);
    PlayerLoop::SetPaused(true);
    // Pausing twice reports one "r.Pause": the hook follows a change of state, not the call.
    PlayerLoop::SetPaused(true);
    PlayerLoop::SetPaused(false);
    r->set_enabled(false);
    r->set_enabled(true);
    EXPECT_EQ(*journal,
              (Strings{"r.OnDisable", "r.OnEnable", "r.Pause", "r.Resume", "r.OnDisable", "r.OnEnable"}));

    // Awake waits for activation; a component added to an inactive object sleeps until then.
    auto sleeping = GameObject::Create("s");
    sleeping->SetActive(false);
    auto late = sleeping->AddComponent<Recorder>();
    EXPECT_TRUE(late->journal->empty());
    sleeping->SetActive(true);
    EXPECT_EQ(*late->journal, (Strings{"r.Awake", "r.OnEnable"}));

    journal->clear();
    PlayerLoop::Quit();
    EXPECT_EQ(*journal, (Strings{"r.Quit", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(go->IsDestroyed());
}

TEST_F(LoopTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    auto bad = GameObject::Create("bad")->AddComponent<Recorder>();
    bad->throwInUpdate = true;
    auto good = GameObject::Create("good")->AddComponent<Recorder>();
    PlayerLoop::RunFrame(0.02f);
    // The object that threw in Update still gets its LateUpdate in the same frame, just like the
    // one after it.
    EXPECT_EQ(Only(*good->journal, "r.LateUpdate"), (Strings{"r.LateUpdate1"}));
    EXPECT_EQ(Only(*bad->journal, "r.LateUpdate"), (Strings{"r.LateUpdate1"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "update failed"));
}

TEST_F(LoopTest, AHookMayDestroyItsOwnObjectAtOnce) {
    auto journal = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < 3; ++i) {
        auto r = GameObject::Create("g")->AddComponent<Recorder>();
        r->journal = journal;
        r->destroyObjectInUpdate = i == 1;
    }
    PlayerLoop::RunFrame(0.02f);
    PlayerLoop::RunFrame(0.02f);
    // The middle one of three destroys itself during the first frame's updates. That frame still
    // updates all three and the next updates two: 3 + 2 = 5.
    EXPECT_EQ(Only(*journal, "r.Update").size(), 5u);
    EXPECT_EQ(Only(*journal, "r.OnDestroy").size(), 1u);
}

TEST_F(LoopTest, NestedTasksCountFramesExactly) {
    std::vector<int> frames;
    bool done = false;
    PlayerLoop::StartTask(Outer(frames, done));
    // Started at frame 0, run to its first yield at once.
    EXPECT_EQ(frames, (std::vector<int>{100, 0}));
    for (int i = 0; i < 3; ++i)
        PlayerLoop::RunFrame(0.02f);
    // Frame 1 adds 1. Frame 2 ends the first Leaf with 2, Middle adds -2 and the second Leaf
    // starts with 2. Frame 3 adds 3, and frame 4 will add 4 and let the chain finish.
    EXPECT_EQ(frames, (std::vector<int>{100, 0, 1, 2, -2, 2, 3}));
    EXPECT_FALSE(done);
    PlayerLoop::RunFrame(0.02f);
    PlayerLoop::RunFrame(0.02f);
    EXPECT_EQ(frames, (std::vector<int>{100, 0, 1, 2, -2, 2, 3, 4}));
    EXPECT_TRUE(done);

    std::string caught;
    PlayerLoop::StartTask(Catching(caught));
    PlayerLoop::RunFrame(0.02f);
    EXPECT_EQ(caught, "task failed");

    bool reached = false;
    PlayerLoop::StartTask(Failing(reached));
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(reached);
    // With no parent to catch it, the exception ends up in the log and does not escape RunFrame.
    EXPECT_TRUE(log.Contains(LogType::Exception, "task failed"));
}

TEST_F(LoopTest, ComponentTasksStopWithTheirObject) {
    auto go = GameObject::Create("host");
    auto r = go->AddComponent<Recorder>();
    std::vector<int> frames;
    auto handle = r->StartCoroutine(Leaf(frames), "Leaf");
    ASSERT_NE(handle, nullptr);
    PlayerLoop::RunFrame(0.02f);
    go->SetActive(false);
    EXPECT_TRUE(handle->IsDone());
    PlayerLoop::RunFrame(0.02f);
    // Deactivating the object ended the task for good, so the frame run afterwards adds no third
    // number.
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));
    // A component on an inactive object cannot start a task: it returns null and logs an error.
    EXPECT_EQ(r->StartCoroutine(Leaf(frames)), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Coroutine couldn't be started"));

    go->SetActive(true);
    auto second = r->StartCoroutine(Leaf(frames), "Leaf");
    r->StopCoroutine("Leaf");
    EXPECT_TRUE(second->IsDone());
}

TEST_F(LoopTest, TimeScaleZeroFreezesScaledTimeOnly) {
    auto r = GameObject::Create("g")->AddComponent<Recorder>();
    PlayerLoop::RunFrame(0.1f);
    Time::set_timeScale(0.0f);
    for (int i = 0; i < 5; ++i)
        PlayerLoop::RunFrame(0.1f);
    // One frame of 0.1 s ran before the freeze and five after it. Scaled time stays at 0.1 while
    // unscaled time reaches 6 x 0.1 = 0.6.
    EXPECT_FLOAT_EQ(Time::get_time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::get_deltaTime(), 0.0f);
    EXPECT_NEAR(Time::get_unscaledTime(), 0.6f, 1e-6f);
    EXPECT_NEAR(Time::get_realtimeSinceStartup(), 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::get_unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::get_frameCount(), 6);
    // Five fixed steps in the first frame, none while frozen.
    EXPECT_EQ(Only(*r->journal, "r.FixedUpdate").size(), 5u);
    EXPECT_EQ(Only(*r->journal, "r.Update").size(), 6u);

    Time::set_timeScale(1.0f);
    PlayerLoop::RunFrame(5.0f);
    // A frame of 5 s is cut to the maximum delta, so one long stall cannot make game time jump by
    // its full length.
    EXPECT_NEAR(Time::get_deltaTime(), Time::get_maximumDeltaTime(), 1e-6f);
    EXPECT_THROW(Time::set_timeScale(-1.0f), Runtime::Exception);
    EXPECT_THROW(Time::set_fixedDeltaTime(0.0f), Runtime::Exception);
}

TEST_F(LoopTest, DelayedCallsRunOnTheGameClock) {
    auto r = GameObject::Create("g")->AddComponent<Recorder>();
    r->Invoke("Ping", 0.05f);
    r->InvokeRepeating("Ping", 0.1f, 0.1f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    EXPECT_THROW(r->InvokeRepeating("Ping", 0.0f, 0.0f), Runtime::Exception);
    for (int i = 0; i < 10; ++i)
        PlayerLoop::RunFrame(0.025f);
    // 0.05 once, then 0.1 and 0.2 repeating.
    EXPECT_EQ(Only(*r->journal, "r.Ping").size(), 3u);
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking());
    // An unknown method name does not throw from Invoke; the failure shows as a logged error.
    r->Invoke("Missing", 0.0f);
    PlayerLoop::RunFrame(0.025f);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Trying to Invoke method: Recorder.Missing couldn't be called."));
}
