#pragma once

#include "Corlib/CorlibLibrary.h"

#include <atomic>

namespace Core {

template <class Signature> class CorlibEntry;

// One entry point of corlib, called like the function it names. The address is looked up by name on the
// first call and kept; a lookup that fails raises from that call and is tried again on the next one.
template <class R, class... Args> class CorlibEntry<R(Args...)> {
public:
    using Function = R (*)(Args...);

    constexpr explicit CorlibEntry(const char* name) : name_(name) {}
    CorlibEntry(const CorlibEntry&) = delete;
    CorlibEntry& operator=(const CorlibEntry&) = delete;

    R operator()(Args... args) const {
        Function function = function_.load(std::memory_order_acquire);
        if (function == nullptr)
            function = Resolve();
        return function(args...);
    }

    const char* Name() const noexcept { return name_; }

private:
    Function Resolve() const {
        auto function = reinterpret_cast<Function>(CorlibLibrary::Symbol(name_));
        function_.store(function, std::memory_order_release);
        return function;
    }

    const char* name_;
    mutable std::atomic<Function> function_{nullptr};
};

} // namespace Core
