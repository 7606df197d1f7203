#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

// Yields the running task until the next frame's task step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

// A resumable task: a C++20 coroutine that starts only when run, runs a child task in place when it
// awaits one (`co_await Child();`), and gives up the frame only at `co_await NextFrame{}`, so frame counts
// through nested tasks are exact. An exception inside a child reaches its parent at the co_await.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Handle parent;
        // The innermost task of the chain this task belongs to; the root owns the slot.
        Handle* leaf = nullptr;
        Handle rootLeaf;
        std::exception_ptr exception;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto& p = h.promise();
                if (p.parent) {
                    *p.leaf = p.parent;
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const noexcept { return static_cast<bool>(handle_); }
    bool IsDone() const noexcept { return !handle_ || handle_.done(); }

    // Runs a root task until it next yields or ends; the first call starts it. An exception that ended
    // the task is rethrown here, once.
    void Resume() {
        if (IsDone())
            return;
        auto& p = handle_.promise();
        if (!p.leaf) {
            p.leaf = &p.rootLeaf;
            p.rootLeaf = handle_;
        }
        p.rootLeaf.resume();
        if (handle_.done() && p.exception)
            std::rethrow_exception(std::exchange(p.exception, nullptr));
    }

    // Awaiting a task runs it as a child, in place.
    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        auto& p = handle_.promise();
        p.parent = awaiting;
        p.leaf = awaiting.promise().leaf;
        *p.leaf = handle_;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception)
            std::rethrow_exception(std::exchange(handle_.promise().exception, nullptr));
    }

private:
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    void Reset() noexcept {
        if (handle_)
            handle_.destroy();
        handle_ = nullptr;
    }

    Handle handle_;
};

} // namespace Engine
