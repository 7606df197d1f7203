#include "Runtime/Collector.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace Runtime {

struct Collector::Registration::Entry {
    std::function<void()> purger;
    bool active = true;
};

namespace {

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<Collector::Registration::Entry>> purgers;
    std::deque<std::function<void()>> cleanups;
};

// Never destroyed: destructors of objects with static lifetime may still queue clean-ups at exit.
State& GetState() {
    static State* state = new State();
    return *state;
}

// Runs f, keeping the first exception any call raised so that the others still run.
template <class F> void RunKeepingFirstError(F&& f, std::exception_ptr& first) {
    try {
        f();
    } catch (...) {
        if (!first)
            first = std::current_exception();
    }
}

// Runs at most `limit` clean-ups from the front of the queue, or all of them when `limit` is 0.
void RunCleanups(size_t limit, std::exception_ptr& first) {
    State& state = GetState();
    for (size_t done = 0; limit == 0 || done < limit; ++done) {
        std::function<void()> cleanup;
        {
            std::lock_guard lock(state.mutex);
            if (state.cleanups.empty())
                return;
            cleanup = std::move(state.cleanups.front());
            state.cleanups.pop_front();
        }
        RunKeepingFirstError(cleanup, first);
    }
}

} // namespace

Collector::Registration& Collector::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Reset();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

Collector::Registration::~Registration() {
    Reset();
}

void Collector::Registration::Reset() noexcept {
    if (!entry_)
        return;
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    entry_->active = false;
    std::erase(state.purgers, entry_);
    entry_.reset();
}

Collector::Registration Collector::RegisterPurger(std::function<void()> purger) {
    auto entry = std::make_shared<Registration::Entry>();
    entry->purger = std::move(purger);
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.purgers.push_back(entry);
    return Registration(std::move(entry));
}

void Collector::Collect() {
    State& state = GetState();
    std::vector<std::shared_ptr<Registration::Entry>> purgers;
    {
        std::lock_guard lock(state.mutex);
        purgers = state.purgers;
    }
    std::exception_ptr first;
    for (const auto& entry : purgers) {
        bool active;
        {
            std::lock_guard lock(state.mutex);
            active = entry->active;
        }
        if (active)
            RunKeepingFirstError(entry->purger, first);
    }
    // Purging may release the last references to objects whose destructors queue clean-ups; those run
    // now too, as a collection's finalisation would.
    size_t queued = PendingCleanupCount();
    if (queued > 0)
        RunCleanups(queued, first);
    if (first)
        std::rethrow_exception(first);
}

void Collector::WaitForPendingCleanups() {
    std::exception_ptr first;
    RunCleanups(0, first);
    if (first)
        std::rethrow_exception(first);
}

void Collector::EnqueueCleanup(std::function<void()> cleanup) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.cleanups.push_back(std::move(cleanup));
}

size_t Collector::PendingCleanupCount() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.cleanups.size();
}

} // namespace Runtime
