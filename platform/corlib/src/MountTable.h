#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvk {

// Disk directories, or folders inside zip archives (an application packaged as one archive), served at
// virtual paths. A virtual path belongs to the mount whose path is its longest prefix on segment
// boundaries ("/database/x" is not under "/data"), and ".." inside it never climbs above that mount.
class MountTable {
public:
    struct Resolved {
        std::string diskPath;
        std::string virtualPath; // normalised
        bool canWrite;
        std::string archivePath; // the archive file when the mount is inside one, else empty
        std::string entryName;   // then the name inside the archive
    };

    // The whole file a resolved path names, from disk or from its archive; false when there is none.
    static bool Read(const Resolved& resolved, std::string& content);

    bool Mount(std::string_view diskPath, std::string_view mountPath, bool canWrite);
    bool Unmount(std::string_view mountPath);
    // `path` is virtual when absolute, else relative to `root`.
    std::optional<Resolved> Resolve(std::string_view path, std::string_view root) const;

private:
    struct Entry {
        std::vector<std::string> segments;
        std::string mountPath;
        std::string diskPath;
        bool canWrite;
        std::string archivePath; // empty for a disk directory
        std::string archiveRoot; // the mounted folder inside the archive; empty for its root
    };

    static std::vector<std::string> Split(std::string_view path);
    static bool IsArchive(const std::string& path);
    // The segments of an absolute mount path without "." or "..", or nullopt.
    static std::optional<std::vector<std::string>> MountSegments(std::string_view mountPath);

    std::vector<Entry> entries_;
};

} // namespace nvk
