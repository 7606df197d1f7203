#pragma once

#include "Foundation/Diagnostics.h"

#include <exception>
#include <utility>

namespace Core {

// Runs every step of a shutdown even when one fails: the first failure is raised by Finish once all
// steps have run, and any later one is reported so that none goes unseen.
class ShutdownSequence {
public:
    template <class Step> void Run(Step&& step) {
        try {
            std::forward<Step>(step)();
        } catch (...) {
            if (failure_)
                Orrin::Diagnostics::ReportException(std::current_exception());
            else
                failure_ = std::current_exception();
        }
    }

    void Finish() {
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    std::exception_ptr failure_;
};

} // namespace Core
