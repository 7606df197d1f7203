/*
 * Checks the State life cycle, the run-once rule of Disposable and the text of the event names.
 * RecordingState turns each hook call into text, so one string comparison covers which hooks ran,
 * in what order and under which status. A table crosses the four statuses with the five
 * operations, with Reach preparing the starting status. The cases the table cannot express, such
 * as resuming a state that never started, have their own tests.
 */
#include "Foundation/State.h"
#include "Foundation/Disposable.h"
#include "Foundation/EventId.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using Orrin::State;
using Status = Orrin::State::Status;

namespace {

class RecordingState : public State {
public:
    std::string hooks;

protected:
    void OnStart() override { Record("start"); }
    void OnStop() override { Record("stop"); }
    void OnUpdate(float) override { Record("update"); }
    void OnSuspend() override { Record("suspend"); }
    void OnResume() override { Record("resume"); }

private:
    // Hooks see the new status already set.
    void Record(const char* hook) {
        // Entries are joined by spaces as hook@status, so updating a fresh state leaves "start@1
        // update@1".
        hooks += std::string(hooks.empty() ? "" : " ") + hook + "@" +
                 std::to_string(static_cast<int>(GetStatus()));
    }
};

// Brings a fresh state to the given status by the public transitions.
void Reach(State& s, Status status) {
    // Suspend is reached by way of Running, which decides where a later Resume leads. Stop is
    // reached straight from Created.
    switch (status) {
    case Status::Created:
        break;
    case Status::Running:
        s.Start();
        break;
    case Status::Suspend:
        s.Start();
        s.Suspend();
        break;
    case Status::Stop:
        s.Stop();
        break;
    }
}

class CountingDisposable : public Orrin::Disposable {
public:
    int calls = 0;
    std::function<void(CountingDisposable&)> body;

protected:
    void OnDispose() override {
        ++calls;
        // Calling an empty std::function throws, so a test that sets no body needs this check.
        if (body)
            body(*this);
    }
};

} // namespace

TEST(State, EveryOperationFromEveryStatus) {
    struct Case {
        Status from;
        const char* operation;
        Status to;
        const char* hooks;
    };
    // An operation that does not apply leaves the status alone and runs no hook. Update on a
    // created state starts it first, while Stop works from any status but Stop itself and ends in
    // 3.
    const Case cases[] = {
        {Status::Created, "Start", Status::Running, "start@1"},
        {Status::Running, "Start", Status::Running, ""},
        {Status::Suspend, "Start", Status::Suspend, ""},
        {Status::Stop, "Start", Status::Stop, ""},
        {Status::Created, "Stop", Status::Stop, "stop@3"},
        {Status::Running, "Stop", Status::Stop, "stop@3"},
        {Status::Suspend, "Stop", Status::Stop, "stop@3"},
        {Status::Stop, "Stop", Status::Stop, ""},
        {Status::Created, "Update", Status::Running, "start@1 update@1"},
        {Status::Running, "Update", Status::Running, "update@1"},
        {Status::Suspend, "Update", Status::Suspend, ""},
        {Status::Stop, "Update", Status::Stop, ""},
        {Status::Created, "Suspend", Status::Suspend, "suspend@2"},
        {Status::Running, "Suspend", Status::Suspend, "suspend@2"},
        {Status::Suspend, "Suspend", Status::Suspend, ""},
        {Status::Stop, "Suspend", Status::Stop, ""},
        {Status::Created, "Resume", Status::Created, ""},
        {Status::Running, "Resume", Status::Running, ""},
        {Status::Suspend, "Resume", Status::Running, "resume@1"},
        {Status::Stop, "Resume", Status::Stop, ""},
    };
    for (const auto& c : cases) {
        RecordingState s;
        Reach(s, c.from);
        // Drops what Reach recorded; a suspended state would otherwise begin with "start@1
        // suspend@2" and spoil the comparison.
        s.hooks.clear();
        std::string op = c.operation;
        if (op == "Start")
            s.Start();
        else if (op == "Stop")
            s.Stop();
        else if (op == "Update")
            s.Update(0.5f);
        else if (op == "Suspend")
            s.Suspend();
        else
            s.Resume();
        EXPECT_EQ(s.GetStatus(), c.to) << op << " from " << static_cast<int>(c.from);
        EXPECT_EQ(s.hooks, c.hooks) << op << " from " << static_cast<int>(c.from);
    }
}

TEST(State, ResumeReturnsToTheStatusBeforeSuspend) {
    RecordingState created;
    // Suspended before it was ever started, the state must return to Created. The table does not
    // catch a Resume that goes to Running regardless, since Reach suspends only running states.
    created.Suspend();
    created.Resume();
    EXPECT_EQ(created.GetStatus(), Status::Created);

    RecordingState stopped;
    stopped.Start();
    stopped.Suspend();
    // Stopping while suspended is final: the Resume that follows must not bring back the Running
    // status held from before.
    stopped.Stop();
    stopped.Resume();
    EXPECT_TRUE(stopped.IsStop());
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_FALSE(stopped.IsSuspend());
}

TEST(Disposable, HookRunsOnceEvenWhenItFailsOrNests) {
    CountingDisposable twice;
    EXPECT_FALSE(twice.IsDisposed());
    twice.Dispose();
    twice.Dispose();
    EXPECT_EQ(twice.calls, 1);
    EXPECT_TRUE(twice.IsDisposed());

    CountingDisposable nested;
    nested.body = [](CountingDisposable& self) {
        // The object already counts as disposed while its hook runs, so the nested Dispose below
        // returns without a second call instead of recursing.
        EXPECT_TRUE(self.IsDisposed());
        self.Dispose();
    };
    nested.Dispose();
    EXPECT_EQ(nested.calls, 1);

    CountingDisposable failing;
    failing.body = [](CountingDisposable&) { throw std::runtime_error("hook failed"); };
    // The exception reaches the caller, yet the object stays disposed. The next Dispose must not
    // run the hook again, or it would throw out of the test.
    EXPECT_THROW(failing.Dispose(), std::runtime_error);
    EXPECT_TRUE(failing.IsDisposed());
    failing.Dispose();
    EXPECT_EQ(failing.calls, 1);
}

TEST(EventId, EachValueIsItsName) {
    using Orrin::EventId;
    const std::pair<const char*, const char*> names[] = {
        {EventId::ET_TOUCH_BEGIN, "ET_TOUCH_BEGIN"},
        {EventId::ET_TOUCH, "ET_TOUCH"},
        {EventId::ET_TOUCH_END, "ET_TOUCH_END"},
        {EventId::ET_SIMPLE_TAP, "ET_SIMPLE_TAP"},
        {EventId::ET_MULTIPLE_TAP, "ET_MULTIPLE_TAP"},
        {EventId::ET_LONG_TAP, "ET_LONG_TAP"},
        {EventId::ET_DRAG_BEGIN, "ET_DRAG_BEGIN"},
        {EventId::ET_DRAG_MOVE, "ET_DRAG_MOVE"},
        {EventId::ET_DRAG_END, "ET_DRAG_END"},
        {EventId::ET_TOUCH2_BEGIN, "ET_TOUCH2_BEGIN"},
        {EventId::ET_TOUCH2, "ET_TOUCH2"},
        {EventId::ET_TOUCH2_END, "ET_TOUCH2_END"},
        {EventId::ET_PINCH, "ET_PINCH"},
        {EventId::ET_TWIST, "ET_TWIST"},
        {EventId::NETWORK_DEBUG_ENABLE, "NETWORK_DEBUG_ENABLE"},
        {EventId::ROUTINE_LOGOUT, "ROUTINE_LOGOUT"},
    };
    // The values are C strings, so EXPECT_STREQ compares their text; EXPECT_EQ would compare
    // pointers.
    for (auto [value, name] : names)
        EXPECT_STREQ(value, name);
}
