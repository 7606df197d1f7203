/*
 * Declares the bundle that `FileSystem` keeps beside its mount table for paths without a mount. It
 * holds no state of its own, and its three resolvers return their argument, so virtual, disk and
 * relative path are one and the same here.
 */
#pragma once

#include "Corlib/FileSystem/Bundle.h"

namespace Core {

// The fallback for every path that no mount claims: the path is a raw disk path, always writable.
class UnkownBundle final : public Bundle {
public:
    // Mount path and disk path are empty because the bundle stands for no particular directory;
    // the final argument makes it writable.
    UnkownBundle() : Bundle(Core::BundleType::Unkown, "", "", true) {}

    // Nothing has to be opened beforehand, so there is no unloaded state.
    bool IsLoaded() const override { return true; }
    std::shared_ptr<Runtime::Stream> OpenRead(const std::string& path) override;
    std::shared_ptr<Runtime::Stream> OpenWrite(const std::string& path) override;
    bool Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) override;
    // Overwrites the file's whole content; failures raise and don't come back as false.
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
    // Replacing the base resolvers keeps a raw path from being matched against the empty mount and
    // disk paths.
    std::string ResolveDiskPath(const std::string& path) override { return path; }
    std::string ResolveMountPath(const std::string& path) override { return path; }
    std::string ResolveRelativePath(const std::string& path) override { return path; }
};

} // namespace Core
