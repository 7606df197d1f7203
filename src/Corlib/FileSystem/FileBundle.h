/*
 * Declares the bundle type for a directory on disk. It adds no data members: mount path, disk path
 * and write permission are held by `Bundle`, and each operation works from them and the current
 * state of the disk.
 */
#pragma once

#include "Corlib/FileSystem/Bundle.h"

namespace Core {

// A directory on disk. Paths are turned into disk paths first; a bundle mounted read-only refuses every
// change with false or null.
class FileBundle final : public Bundle {
public:
    FileBundle(std::string mountPath, std::string diskPath, bool canWrite)
        : Bundle(Core::BundleType::FileSystem, std::move(mountPath), std::move(diskPath), canWrite) {}

    // Depends on the directory existing at the moment of the call, not on an earlier load step.
    bool IsLoaded() const override;
    std::shared_ptr<Runtime::Stream> OpenRead(const std::string& path) override;
    // Null when the bundle is read-only.
    std::shared_ptr<Runtime::Stream> OpenWrite(const std::string& path) override;
    bool Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) override;
    // Replaces the whole file with the given range; false only for a read-only bundle, while disk
    // errors raise.
    bool Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
               int32_t length) override;
    bool FileExist(const std::string& path) override;
    int32_t FileLength(const std::string& path) override;
    bool DeleteFile(const std::string& path) override;
    bool DirectoryExist(const std::string& path) override;
    bool CreateDirectory(const std::string& path) override;
    bool DeleteDirectory(const std::string& path) override;
    std::vector<std::string> GetFiles(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                      bool recursive, PathMode mode) override;
    std::vector<std::string> GetDirectories(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                            bool recursive, PathMode mode) override;

private:
    // Common body of the two listing methods; `directories` true lists directories, false lists
    // files.
    std::vector<std::string> List(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                  bool recursive, PathMode mode, bool directories);
};

} // namespace Core
