#pragma once

#include "Foundation/External/ZipFile/ZipDirectoryEntry.h"
#include "Foundation/External/ZipFile/ZipEntryName.h"
#include "Foundation/External/ZipFile/ZipFileEntry.h"
#include "Runtime/Stream.h"

#include <zip.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orrin {

// One open zip archive with a directory tree built from its file entries, reads into caller buffers and
// changes that are each committed at once. Archives are opened through a process-wide registry by path:
// readers of one path share one object and count their opens, a writer is alone. The registry does not
// keep an archive alive: when its last holder lets it go, it closes and leaves the registry by itself,
// whatever opens were never closed.
class ZipFile {
    struct Token {
        explicit Token() = default;
    };

public:
    // The copy buffer of Unpack.
    static constexpr int32_t BUFLEN = 1048576;
    // The largest entry read whole into memory: the largest array the readers hand out.
    static constexpr int64_t MAX_WHOLE_READ = INT32_MAX;

    using OnIncludeEntry = std::function<bool(const std::string& entry)>;
    using OnFileEntry = std::function<void(const std::shared_ptr<ZipFileEntry>& fileEntry)>;
    using OnDirectoryEntry = std::function<void(const std::shared_ptr<ZipDirectoryEntry>& directoryEntry)>;

    // The shared reader of `path`; a missing file raises a file-not-found exception, and a path that is
    // open for writing "读方法打开zip文件失败. 文件已被写方法打开. path={0}".
    static std::shared_ptr<ZipFile> OpenRead(const std::string& path);
    // The only opener of `path`, created when missing; `createNew` starts a new, empty archive. A path
    // that is open at all raises "写方法打开zip文件失败. 文件已被打开. path={0}".
    static std::shared_ptr<ZipFile> OpenWrite(const std::string& path, bool createNew);
    // Releases one open; the last one closes the library archive and leaves the registry.
    static void Close(const std::shared_ptr<ZipFile>& zipFile);

    // Packs every file below `sourcePath` into a new archive at `destPath`, one commit per file.
    static void Pack(const std::string& sourcePath, const std::string& destPath,
                     CompressionMethod compressMethod);
    // Unpacks every file entry into `destPath`. An archive holding a name that would leave the target
    // (see ZipEntryName) is refused before anything is written.
    static void Unpack(const std::string& sourcePath, const std::string& destPath);
    // Whether an entry name stays inside the directory it is unpacked into (ZipEntryName::IsSafe).
    static bool IsSafeEntryName(const std::string& name) { return ZipEntryName::IsSafe(name); }

    ZipFile(Token, std::string name, std::shared_ptr<zip_t> archive, bool canWrite);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    void Dispose() { Close(); }
    void Close();

    const std::string& Name() const noexcept { return name_; }
    bool CanWrite() const noexcept { return canWrite_; }
    int32_t FileCount() const noexcept { return static_cast<int32_t>(fileEntries_.size()); }
    int32_t DirectoryCount() const noexcept { return static_cast<int32_t>(directoryEntries_.size()); }
    // Every file entry, in the archive's stored order, then in order of addition.
    const std::vector<std::shared_ptr<ZipFileEntry>>& FileEntries() const noexcept { return fileEntries_; }
    // Every directory node, the root first.
    const std::vector<std::shared_ptr<ZipDirectoryEntry>>& DirectoryEntries() const noexcept {
        return directoryEntries_;
    }

    std::shared_ptr<ZipFileEntry> GetFileEntry(const std::string& name) const;
    std::shared_ptr<ZipDirectoryEntry> GetDirectoryEntry(const std::string& name) const;
    bool FileExist(const std::string& name) const { return GetFileEntry(name) != nullptr; }
    bool DirectoryExist(const std::string& name) const { return GetDirectoryEntry(name) != nullptr; }
    // The uncompressed size; -1 for a missing entry. A size beyond 32 bits raises an overflow exception.
    int32_t FileLength(const std::string& name) const { return LengthOf(FindFile(name)); }
    int32_t FileLength(const std::shared_ptr<ZipFileEntry>& fileEntry) const {
        return LengthOf(fileEntry.get());
    }

    // The entry's uncompressed bytes; null for a missing entry.
    std::shared_ptr<Runtime::Stream> GetReadStream(const std::string& name) const;
    std::shared_ptr<Runtime::Stream> GetReadStream(const std::shared_ptr<ZipFileEntry>& fileEntry) const;
    // One read of `length` bytes into `buffer` at `offset`; true whenever the entry exists, also when it
    // holds fewer bytes (the rest of the range is left as it was).
    bool ReadFile(const std::shared_ptr<ZipFileEntry>& fileEntry, std::span<uint8_t> buffer, int32_t offset,
                  int32_t length) const {
        return ReadRange(fileEntry.get(), buffer, offset, length);
    }
    bool ReadFile(const std::string& name, std::span<uint8_t> buffer, int32_t offset, int32_t length) const {
        return ReadRange(FindFile(name), buffer, offset, length);
    }
    std::optional<std::vector<uint8_t>> ReadFile(const std::shared_ptr<ZipFileEntry>& fileEntry) const {
        return ReadWhole(fileEntry.get());
    }
    std::optional<std::vector<uint8_t>> ReadFile(const std::string& name) const {
        return ReadWhole(FindFile(name));
    }
    std::optional<std::string> ReadFileText(const std::shared_ptr<ZipFileEntry>& fileEntry) const;
    std::optional<std::string> ReadFileText(const std::string& name) const {
        return ReadFileText(GetFileEntry(name));
    }

    // Changes: each is false, with nothing changed, when the archive is not writable.
    bool WriteFile(const std::string& name, Runtime::Stream* stream, CompressionMethod compressMethod);
    bool WriteFile(const std::string& name, std::span<const uint8_t> buffer, int32_t offset, int32_t length,
                   CompressionMethod compressMethod);
    bool WriteFile(const std::string& name, std::span<const uint8_t> buffer,
                   CompressionMethod compressMethod);
    // Adds the directory to the tree only; the archive keeps no directory entries.
    bool CreateDirectory(const std::string& name);
    bool DeleteFile(const std::string& name) { return DeleteFile(GetFileEntry(name)); }
    bool DeleteFile(const std::shared_ptr<ZipFileEntry>& fileEntry);
    bool DeleteDirectory(const std::string& name) { return DeleteDirectory(GetDirectoryEntry(name)); }
    bool DeleteDirectory(const std::shared_ptr<ZipDirectoryEntry>& directoryEntry);

    // Full names of the files or directories below a start (the root, a name or a node); a missing start
    // gives an empty list. The filter receives the full name; null keeps everything.
    std::vector<std::string> GetFiles(const OnIncludeEntry& onIncludeEntry, bool recursively) const;
    std::vector<std::string> GetFiles(const std::string& rootPath, const OnIncludeEntry& onIncludeEntry,
                                      bool recursively) const;
    std::vector<std::string> GetFiles(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                                      const OnIncludeEntry& onIncludeEntry, bool recursively) const;
    std::vector<std::string> GetDirectories(const OnIncludeEntry& onIncludeEntry, bool recursively,
                                            bool includeRoot) const;
    std::vector<std::string> GetDirectories(const std::string& rootPath, const OnIncludeEntry& onIncludeEntry,
                                            bool recursively, bool includeRoot) const;
    std::vector<std::string> GetDirectories(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                                            const OnIncludeEntry& onIncludeEntry, bool recursively,
                                            bool includeRoot) const;

    // Files depth first: a node's own files, then each subdirectory's in turn. True when the start exists.
    bool TravelFileEntry(const OnFileEntry& callback, bool recursively) const;
    bool TravelFileEntry(const std::string& rootPath, const OnFileEntry& callback, bool recursively) const;
    bool TravelFileEntry(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                         const OnFileEntry& callback, bool recursively) const;
    // Directories in pre-order; the start itself only with `includeRoot`. True when the start exists.
    bool TravelDirectoryEntry(const OnDirectoryEntry& callback, bool recursively, bool includeRoot) const;
    bool TravelDirectoryEntry(const std::string& rootPath, const OnDirectoryEntry& callback, bool recursively,
                              bool includeRoot) const;
    bool TravelDirectoryEntry(const std::shared_ptr<ZipDirectoryEntry>& rootDirectoryEntry,
                              const OnDirectoryEntry& callback, bool recursively, bool includeRoot) const;

private:
    static std::shared_ptr<ZipFile> Open(const std::string& name, bool canWrite);
    static void CloseRegistered(const ZipFile* zipFile);

    // The reads look entries up without sharing them: they are the file system's hot path.
    const ZipFileEntry* FindFile(const std::string& name) const;
    int32_t LengthOf(const ZipFileEntry* fileEntry) const;
    bool ReadRange(const ZipFileEntry* fileEntry, std::span<uint8_t> buffer, int32_t offset,
                   int32_t length) const;
    std::optional<std::vector<uint8_t>> ReadWhole(const ZipFileEntry* fileEntry) const;
    // Reads the first `length` bytes of the entry (at most its size) into `dest`; an entry that ends before
    // its declared size or fails its CRC raises.
    void ReadEntry(const ZipFileEntry& fileEntry, uint8_t* dest, size_t length) const;
    // Raises for an entry whose declared size no archive of this size can hold or that passes the limit.
    void CheckWholeReadable(const ZipFileEntry& fileEntry) const;
    zip_t* Archive() const;

    void AddRef();
    // True when this was the last open.
    bool ReleaseRef();

    // Runs one update transaction on the file and commits it; the reading archive then shows the change.
    void Commit(const std::function<void(zip_t* archive)>& change);
    void AddFileEntry(const zip_stat_t& entry);
    void AddFileEntry(const std::string& name);
    void AddDirectoryEntry(const std::string& path);
    void RemoveFileEntry(const std::shared_ptr<ZipFileEntry>& fileEntry);
    void RemoveDirectoryEntry(const std::shared_ptr<ZipDirectoryEntry>& directoryEntry);
    void VisitFiles(const ZipDirectoryEntry& node, const OnFileEntry& callback, bool recursively) const;
    void VisitDirectories(const std::shared_ptr<ZipDirectoryEntry>& node, const OnDirectoryEntry& callback,
                          bool recursively) const;

    std::string name_;
    bool canWrite_;
    std::shared_ptr<zip_t> internalZipFile_;
    // The archive file's size when last opened, which bounds what a stored entry can hold.
    uint64_t archiveSize_ = 0;
    std::vector<std::shared_ptr<ZipFileEntry>> fileEntries_;
    std::vector<std::shared_ptr<ZipDirectoryEntry>> directoryEntries_;
    std::unordered_map<std::string, std::shared_ptr<ZipFileEntry>> nameToFiles_;
    std::unordered_map<std::string, std::shared_ptr<ZipDirectoryEntry>> nameToDirectories_;
    int32_t refCount_ = 0;
};

} // namespace Orrin
