#pragma once

#include <cstdint>

namespace Core {

// The kind of a mounted bundle.
enum class BundleType : int32_t {
    FileSystem = 0, // FileBundle: a directory on disk
    Compress = 1,   // CompressBundle: a directory inside a zip archive
    Unkown = 2,     // UnkownBundle: raw disk paths
};

} // namespace Core
