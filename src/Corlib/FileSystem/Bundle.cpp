/*
 * Chooses the kind of bundle for a disk path and translates paths between the virtual, disk and
 * relative forms. The three resolvers test the mount path first and the disk path second, and take
 * a path under neither as relative to the root.
 */
#include "Corlib/FileSystem/Bundle.h"

#include "Corlib/FileSystem/CompressBundle.h"
#include "Corlib/FileSystem/FileBundle.h"
#include "Foundation/Diagnostics.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Core {

using Orrin::PathUtil;

Bundle::Bundle(Core::BundleType bundleType, std::string mountPath, std::string diskPath, bool canWrite)
    : bundleType_(bundleType), mountPath_(std::move(mountPath)), diskPath_(std::move(diskPath)),
      canWrite_(canWrite) {}

std::unique_ptr<Bundle> Bundle::Create(const std::string& mountPath, const std::string& diskPath,
                                       bool canWrite) {
    std::error_code error;
    // With an error code passed in, a missing or unreadable path counts as "no" instead of
    // throwing.
    if (std::filesystem::is_directory(diskPath, error))
        return std::make_unique<FileBundle>(mountPath, diskPath, canWrite);
    // For "/app/base.zip/assets" the second candidate, "/app/base.zip", is the archive; the bundle
    // gets both paths. The loop ends when no parent is left.
    for (std::string candidate = diskPath; !candidate.empty();
         candidate = PathUtil::GetParentPath(candidate, 1))
        if (std::filesystem::is_regular_file(candidate, error))
            return std::make_unique<CompressBundle>(mountPath, diskPath, candidate, canWrite);
    return nullptr;
}

// A root ending in "/" carries its own boundary: "/data/" holds "/data/x" but not "/data".
bool Bundle::IsUnder(const std::string& path, const std::string& root) {
    // PathUtil::GetRelativePath's rule of "under", without building the relative path: every lookup of
    // a bundle asks this of each mount in turn.
    return !root.empty() && path.starts_with(root) &&
           (path.size() == root.size() || root.back() == '/' || path[root.size()] == '/');
}

// With "/res" mounted on "/opt/game", both "/res/a.txt" and "a.txt" become "/opt/game/a.txt", and
// a path already under "/opt/game" comes back unchanged. The mount path itself gives the disk path
// with nothing appended.
std::string Bundle::ResolveDiskPath(const std::string& path) {
    if (IsUnder(path, mountPath_))
        return path.size() == mountPath_.size()
                   ? diskPath_
                   : PathUtil::Combine(diskPath_, PathUtil::GetRelativePath(path, mountPath_));
    if (IsUnder(path, diskPath_))
        return path;
    return path.empty() ? diskPath_ : PathUtil::Combine(diskPath_, path);
}

// The mirror of ResolveDiskPath: under the same mount, "/opt/game/a.txt" becomes "/res/a.txt".
std::string Bundle::ResolveMountPath(const std::string& path) {
    if (IsUnder(path, mountPath_))
        return path;
    if (IsUnder(path, diskPath_))
        return path.size() == diskPath_.size()
                   ? mountPath_
                   : PathUtil::Combine(mountPath_, PathUtil::GetRelativePath(path, diskPath_));
    return path.empty() ? mountPath_ : PathUtil::Combine(mountPath_, path);
}

std::string Bundle::ResolveRelativePath(const std::string& path) {
    if (IsUnder(path, mountPath_))
        return PathUtil::GetRelativePath(path, mountPath_);
    if (IsUnder(path, diskPath_))
        return PathUtil::GetRelativePath(path, diskPath_);
    return path;
}

void Bundle::RaiseBadPathMode(const std::string& path, PathMode mode) const {
    Orrin::Diagnostics::RaiseException("非法PathMode. bundle={0}, path={1}, mode={2}", mountPath_, path,
                                       mode);
}

} // namespace Core
