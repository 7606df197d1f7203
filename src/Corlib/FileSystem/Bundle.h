#pragma once

#include "Corlib/FileSystem/BundleType.h"
#include "Corlib/FileSystem/PathMode.h"
#include "Foundation/PathUtil.h"
#include "Runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Core {

// One mount of the virtual file system: a virtual mount path that stands for a disk path. Every operation
// takes a path in any of the forms the bundle answers for (virtual, disk, or relative to its root).
class Bundle {
public:
    using OnIncludeEntry = Orrin::PathUtil::OnIncludeEntry;

    Bundle(Core::BundleType bundleType, std::string mountPath, std::string diskPath, bool canWrite);
    virtual ~Bundle() = default;
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The kind for a disk path: a directory gives a FileBundle; otherwise the nearest existing file on the
    // way up (the path itself first) gives a CompressBundle over that archive; otherwise null.
    static std::unique_ptr<Bundle> Create(const std::string& mountPath, const std::string& diskPath,
                                          bool canWrite);

    Core::BundleType BundleType() const noexcept { return bundleType_; }
    const std::string& MountPath() const noexcept { return mountPath_; }
    const std::string& DiskPath() const noexcept { return diskPath_; }
    bool CanWrite() const noexcept { return canWrite_; }

    virtual bool IsLoaded() const = 0;
    virtual void Dispose() {}
    virtual std::shared_ptr<Runtime::Stream> OpenRead(const std::string& path) = 0;
    virtual std::shared_ptr<Runtime::Stream> OpenWrite(const std::string& path) = 0;
    virtual bool Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) = 0;
    virtual bool Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                       int32_t length) = 0;
    virtual bool FileExist(const std::string& path) = 0;
    virtual int32_t FileLength(const std::string& path) = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    virtual bool DirectoryExist(const std::string& path) = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool DeleteDirectory(const std::string& path) = 0;
    virtual std::vector<std::string> GetFiles(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                              bool recursive, PathMode mode) = 0;
    virtual std::vector<std::string> GetDirectories(const std::string& path,
                                                    const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                    PathMode mode) = 0;
    virtual std::string ResolveDiskPath(const std::string& path);
    virtual std::string ResolveMountPath(const std::string& path);
    virtual std::string ResolveRelativePath(const std::string& path);

    // True when `path` is `root` or lies below it; the test ends at a "/" ("/database" is not under
    // "/data"). An empty root holds nothing.
    static bool IsUnder(const std::string& path, const std::string& root);

protected:
    [[noreturn]] void RaiseBadPathMode(const std::string& path, PathMode mode) const;

private:
    Core::BundleType bundleType_;
    std::string mountPath_;
    std::string diskPath_;
    bool canWrite_;
};

} // namespace Core
