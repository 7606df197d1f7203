/*
 * Performs the bundle operations directly on the path it is given, through `DiskFile` for files
 * and `PathUtil` for directories and listings. Nothing is resolved and `CanWrite` is not
 * consulted, so the changing methods either return true or raise. `FileSystem` sends a path here
 * when no mount matches it.
 */
#include "Corlib/FileSystem/UnkownBundle.h"

#include "Corlib/FileSystem/DiskFile.h"

namespace Core {

using Orrin::PathUtil;
using Orrin::SearchOption;

std::shared_ptr<Runtime::Stream> UnkownBundle::OpenRead(const std::string& path) {
    return DiskFile::OpenRead(path);
}

// Creates or empties the file at once, and unlike a read-only directory bundle doesn't return
// null.
std::shared_ptr<Runtime::Stream> UnkownBundle::OpenWrite(const std::string& path) {
    return DiskFile::OpenWrite(path);
}

bool UnkownBundle::Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) {
    return DiskFile::Read(path, buffer, offset, length);
}

// The result is true whenever it returns; a failed write leaves as an exception from `DiskFile`.
bool UnkownBundle::Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                         int32_t length) {
    DiskFile::Write(path, buffer, offset, length);
    return true;
}

bool UnkownBundle::FileExist(const std::string& path) {
    return DiskFile::Exists(path);
}

int32_t UnkownBundle::FileLength(const std::string& path) {
    return DiskFile::Length(path);
}

// A file that doesn't exist counts as deleted, while a directory path raises.
bool UnkownBundle::DeleteFile(const std::string& path) {
    DiskFile::Delete(path);
    return true;
}

bool UnkownBundle::DirectoryExist(const std::string& path) {
    return DiskFile::DirectoryExists(path);
}

bool UnkownBundle::CreateDirectory(const std::string& path) {
    PathUtil::CreateDirectory(path);
    return true;
}

bool UnkownBundle::DeleteDirectory(const std::string& path) {
    PathUtil::DeleteDirectory(path);
    return true;
}

// There is no mount path to put in front, so Mount gives the same absolute paths as Disk, and only
// Relative differs. The filter can therefore run inside `PathUtil`, with no conversion afterwards.
std::vector<std::string> UnkownBundle::GetFiles(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                                bool recursive, PathMode mode) {
    return PathUtil::GetFiles(path, "*.*", onIncludeEntry,
                              recursive ? SearchOption::AllDirectories : SearchOption::TopDirectoryOnly,
                              mode != PathMode::Relative);
}

// Treats the path modes as `GetFiles` does.
std::vector<std::string> UnkownBundle::GetDirectories(const std::string& path,
                                                      const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                      PathMode mode) {
    return PathUtil::GetDirectories(path, "*.*", onIncludeEntry,
                                    recursive ? SearchOption::AllDirectories : SearchOption::TopDirectoryOnly,
                                    mode != PathMode::Relative);
}

} // namespace Core
