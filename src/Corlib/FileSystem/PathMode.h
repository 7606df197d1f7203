#pragma once

#include <cstdint>

namespace Core {

// The form of the paths a listing returns.
enum class PathMode : int32_t {
    Relative = 0, // relative to the listed directory
    Disk = 1,     // disk paths
    Mount = 2,    // virtual paths beginning with the bundle's mount path
};

} // namespace Core
