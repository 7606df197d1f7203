#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace Runtime {

// The explicit reclamation the system asks for: objects themselves go when their last shared_ptr goes,
// so a collection purges what holds them weakly, and runs the clean-ups that destructors left.
//
// A destructor never calls into the VM or the scene: it enqueues its clean-up (from any thread), and the
// main thread runs the queue in Collect and WaitForPendingCleanups.
class Collector {
public:
    Collector() = delete;

    // Keeps a purger registered while it lives; destroying it unregisters the purger, also in the middle
    // of a collection (a purger unregistered there is not called).
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&&) noexcept = default;
        Registration& operator=(Registration&& other) noexcept;
        ~Registration();

        struct Entry; // opaque: the purger and whether it is still registered

    private:
        friend class Collector;
        explicit Registration(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
        void Reset() noexcept;
        std::shared_ptr<Entry> entry_;
    };

    // A purger drops the expired entries of a weak cache. Register and unregister on the main thread.
    [[nodiscard]] static Registration RegisterPurger(std::function<void()> purger);

    // Runs every registered purger, then the clean-ups queued so far. Each runs even when an earlier one
    // throws; the first exception is rethrown at the end.
    static void Collect();
    // Runs queued clean-ups, including those that clean-ups queue, until the queue is empty; exceptions
    // as for Collect.
    static void WaitForPendingCleanups();

    // Queues a clean-up; safe from any thread and from destructors.
    static void EnqueueCleanup(std::function<void()> cleanup);
    static size_t PendingCleanupCount();
};

} // namespace Runtime
