/*
 * Serves a directory on disk by resolving each path with `ResolveDiskPath` and passing it to
 * `DiskFile` for files or `PathUtil` for directories and listings. Methods that change something
 * test `CanWrite` before touching the disk. Failures of the disk work itself come back as
 * exceptions from `DiskFile`, so false from a change means that the bundle is read-only. Both
 * listing methods go through `List`, which picks the path form and the moment of filtering.
 */
#include "Corlib/FileSystem/FileBundle.h"

#include "Corlib/FileSystem/DiskFile.h"

namespace Core {

using Orrin::PathUtil;
using Orrin::SearchOption;

// Asks the disk at every call and keeps no flag, so the answer turns false once the directory is
// gone. `FileSystem::Mount` relies on it to refuse a disk path that isn't a directory.
bool FileBundle::IsLoaded() const {
    return DiskFile::DirectoryExists(DiskPath());
}

std::shared_ptr<Runtime::Stream> FileBundle::OpenRead(const std::string& path) {
    return DiskFile::OpenRead(ResolveDiskPath(path));
}

std::shared_ptr<Runtime::Stream> FileBundle::OpenWrite(const std::string& path) {
    // Callers must check for null: a read-only bundle gives no stream, whereas a failed open
    // raises.
    if (!CanWrite())
        return nullptr;
    return DiskFile::OpenWrite(ResolveDiskPath(path));
}

bool FileBundle::Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) {
    return DiskFile::Read(ResolveDiskPath(path), buffer, offset, length);
}

bool FileBundle::Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                       int32_t length) {
    if (!CanWrite())
        return false;
    DiskFile::Write(ResolveDiskPath(path), buffer, offset, length);
    return true;
}

bool FileBundle::FileExist(const std::string& path) {
    return DiskFile::Exists(ResolveDiskPath(path));
}

int32_t FileBundle::FileLength(const std::string& path) {
    return DiskFile::Length(ResolveDiskPath(path));
}

bool FileBundle::DeleteFile(const std::string& path) {
    if (!CanWrite())
        return false;
    DiskFile::Delete(ResolveDiskPath(path));
    // True for a file that was already missing too, because `DiskFile::Delete` ignores that case.
    return true;
}

bool FileBundle::DirectoryExist(const std::string& path) {
    return DiskFile::DirectoryExists(ResolveDiskPath(path));
}

bool FileBundle::CreateDirectory(const std::string& path) {
    if (!CanWrite())
        return false;
    PathUtil::CreateDirectory(ResolveDiskPath(path));
    return true;
}

bool FileBundle::DeleteDirectory(const std::string& path) {
    if (!CanWrite())
        return false;
    PathUtil::DeleteDirectory(ResolveDiskPath(path));
    return true;
}

std::vector<std::string> FileBundle::GetFiles(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                              bool recursive, PathMode mode) {
    return List(path, onIncludeEntry, recursive, mode, false);
}

std::vector<std::string> FileBundle::GetDirectories(const std::string& path,
                                                    const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                    PathMode mode) {
    return List(path, onIncludeEntry, recursive, mode, true);
}

// Shared by both listings; `directories` selects which `PathUtil` function the lambda calls, with
// the same directory, pattern and depth.
std::vector<std::string> FileBundle::List(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                          bool recursive, PathMode mode, bool directories) {
    std::string directory = ResolveDiskPath(path);
    SearchOption option = recursive ? SearchOption::AllDirectories : SearchOption::TopDirectoryOnly;
    auto list = [&](const OnIncludeEntry& filter, bool isAbsolute) {
        return directories ? PathUtil::GetDirectories(directory, "*", filter, option, isAbsolute)
                           : PathUtil::GetFiles(directory, "*", filter, option, isAbsolute);
    };
    switch (mode) {
    case PathMode::Mount: {
        // The filter must see the virtual paths, so it runs after the conversion.
        std::vector<std::string> result;
        // Absolute paths are requested because `ResolveMountPath` needs the disk path to find the
        // part below the bundle's directory; the filter is held back by passing null.
        for (const auto& entry : list(nullptr, true)) {
            std::string mounted = ResolveMountPath(entry);
            if (!onIncludeEntry || onIncludeEntry(mounted))
                result.push_back(std::move(mounted));
        }
        return result;
    }
    // Disk and Relative need no conversion afterwards, so the filter can go straight to
    // `PathUtil`.
    case PathMode::Disk:
        return list(onIncludeEntry, true);
    case PathMode::Relative:
        return list(onIncludeEntry, false);
    }
    // Reached only for a value outside the enumeration. The function has no return after it, so
    // this call must not come back.
    RaiseBadPathMode(path, mode);
}

} // namespace Core
