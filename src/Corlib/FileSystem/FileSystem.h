#pragma once

#include "Corlib/CorlibAPIs.h"
#include "Corlib/FileSystem/Bundle.h"
#include "Corlib/FileSystem/PathMode.h"
#include "Runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

// The process-wide virtual file system: a table of mounts from virtual paths to bundles, plus a
// fallback that treats any other path as a raw disk path. Every operation hands the path unchanged to
// the bundle that answers for it. Valid between Init and Shutdown; main thread only.
class FileSystem : CorlibAPIs {
public:
    using OnIncludeEntry = Bundle::OnIncludeEntry;

    FileSystem() = delete;

    static void Init();
    // Disposes every bundle in mount order, then the fallback; native mounts stay. Nothing when not
    // initialised.
    static void Shutdown();
    static bool IsInit() noexcept { return bundles_.has_value(); }

    // False when the mount path is used for another disk path, when the disk path is neither a directory
    // nor inside an existing file, or when the native mount fails (the mount then stays in the table).
    static bool Mount(const std::string& diskPath, const std::string& mountPath, bool canWrite,
                      bool mountNative);
    static bool Unmount(const std::string& path, bool unmountNative);

    static std::shared_ptr<Runtime::Stream> OpenRead(const std::string& path);
    static std::shared_ptr<Runtime::Stream> OpenWrite(const std::string& path);
    // The whole file; none when the bundle has no such file or the read fails.
    static std::optional<std::vector<uint8_t>> Read(const std::string& path);
    static bool Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length);
    static bool Write(const std::string& path, std::span<const uint8_t> buffer);
    static bool Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                      int32_t length);
    // UTF-8; a leading byte-order mark stays in the text.
    static std::optional<std::string> ReadText(const std::string& path);
    // UTF-8 without a byte-order mark; false for no text.
    static bool WriteText(const std::string& path, const std::optional<std::string>& content);

    static bool FileExist(const std::string& path);
    static int32_t FileLength(const std::string& path);
    static bool DeleteFile(const std::string& path);
    static bool DirectoryExist(const std::string& path);
    static bool CreateDirectory(const std::string& path);
    static bool DeleteDirectory(const std::string& path);

    static std::string ResolveDiskPath(const std::string& path);
    static std::string ResolveMountPath(const std::string& path);
    static std::string ResolveRelativePath(const std::string& path);

    static std::vector<std::string> GetFiles(const std::string& path, const OnIncludeEntry& onIncludeEntry,
                                             bool recursive, PathMode mode);
    static std::vector<std::string> GetDirectories(const std::string& path,
                                                   const OnIncludeEntry& onIncludeEntry, bool recursive,
                                                   PathMode mode);

    // The address of a file inside the application package: "{0}/assets/{1}" with the engine's location
    // of the packaged read-only data and the path relative to its mount; a "jar:file://" address is kept.
    static std::string ResolveAndroidJarPath(const std::string& path);

private:
    static Bundle& GetBundle(const std::string& path);
    static bool NativeMount(const std::string& diskPath, const std::string& mountPath, bool canWrite);
    static bool NativeUnmount(const std::string& path);

    static inline std::optional<std::vector<std::unique_ptr<Bundle>>> bundles_;
    static inline std::optional<std::unordered_map<std::string, Bundle*>> bundleMap_;
    static inline std::unique_ptr<Bundle> unkownBundle_;
};

} // namespace Core
