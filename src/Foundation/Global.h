#pragma once

#include <string>

namespace Orrin {

// The four well-known directories on disk, from the engine's application paths, and the virtual mount
// paths the host mounts them under.
class Global {
public:
    static constexpr const char* LocalMountPath = "/local";
    static constexpr const char* CacheMountPath = "/cache";
    static constexpr const char* DataMountPath = "/data";
    static constexpr const char* LuaMountDir = "/script";

    Global() = delete;

    // "{0}/local" in the persistent data directory.
    static std::string LocalPath();
    // "{0}/cache" in the temporary cache directory.
    static std::string CachePath();
    // "{0}/assets/assets" in the application data path (a folder inside the package on Android).
    static std::string DataPath();
    // "{0}/assets/script" in LocalPath.
    static std::string LuaDir();
};

} // namespace Orrin
