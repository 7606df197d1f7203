/*
 * Turns row counts into occasional lines on standard error.
 */
#include "Progress.h"

#include <cstdio>

namespace Orrin::Tools {

Etc::Progress Progress::Callback() {
    // The callback captures this, so the Progress must outlive it. Of 25000 rows, it reports at
    // 10000 and 20000.
    return [this](size_t done, size_t total) {
        if (total > LARGE_TABLE && done % LARGE_TABLE == 0)
            std::fprintf(stderr, "orrin-tools: %s %s: %zu of %zu rows\n", what_.c_str(), file_.c_str(), done,
                         total);
    };
}

void Progress::Done(size_t rows) const {
    if (rows > LARGE_TABLE)
        std::fprintf(stderr, "orrin-tools: %s %s: %zu rows done\n", what_.c_str(), file_.c_str(), rows);
}

} // namespace Orrin::Tools
