#pragma once

#include "Corlib/FileSystem/Bundle.h"
#include "Foundation/External/ZipFile/ZipFile.h"

namespace Core {

// A directory inside a zip archive. The archive is shared through the archive registry: read-only
// bundles share the reader of the file, a writable bundle holds the archive alone.
class CompressBundle final : public Bundle {
public:
    // `diskPath` is the archive's path `zpkPath`, optionally followed by "/" and a directory inside it.
    CompressBundle(std::string mountPath, std::string diskPath, std::string zpkPath, bool canWrite);
    ~CompressBundle() override;

    const std::string& ZpkPath() const noexcept { return zpkPath_; }
    const std::string& RootPath() const noexcept { return rootPath_; }

    bool IsLoaded() const override { return zipFile_ != nullptr; }
    void Dispose() override;
    std::shared_ptr<Runtime::Stream> OpenRead(const std::string& path) override;
    // Always raises "ZipFile不支持以可写的方式打开文件流": entries are written whole, never as a stream.
    std::shared_ptr<Runtime::Stream> OpenWrite(const std::string& path) override;
    bool Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length) override;
    // Stores the data uncompressed.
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

    // The entry name inside the archive for a path of this bundle. The mount root itself names the
    // bundle's directory, `rootPath_`.
    std::string GetInternalPath(const std::string& path);

private:
    Orrin::ZipFile& Zip() const;
    std::vector<std::string> Convert(std::vector<std::string> names, const std::string& path,
                                     const std::string& root, const OnIncludeEntry& onIncludeEntry,
                                     PathMode mode) const;

    std::string zpkPath_;
    std::string rootPath_;
    std::shared_ptr<Orrin::ZipFile> zipFile_;
};

} // namespace Core
