#pragma once

#include "Runtime/Stream.h"

#include <string>

namespace Runtime {

enum class FileMode {
    Open,         // an existing file, from its start
    Create,       // a new file, or an existing one truncated
    CreateNew,    // a new file; an existing one is an error
    OpenOrCreate, // an existing file kept, or a new one
    Append,       // writes go to the end
    Truncate,     // an existing file truncated
};
enum class FileAccess { Read, Write, ReadWrite };

// A file on disk through a POSIX descriptor. A missing file opened for reading raises a
// file-not-found exception whose message carries the path.
class FileStream final : public Stream {
    ORRIN_OBJECT_TYPE(FileStream)
public:
    FileStream(const std::string& path, FileMode mode, FileAccess access);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::string& Path() const noexcept { return path_; }

    bool CanRead() const override { return fd_ >= 0 && access_ != FileAccess::Write; }
    bool CanWrite() const override { return fd_ >= 0 && access_ != FileAccess::Read; }
    bool CanSeek() const override { return fd_ >= 0; }
    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    // Flushes the file's data to the device, so a rename after it is durable.
    void Flush() override;
    int64_t Length() const override;
    int64_t Position() const override;
    void SetPosition(int64_t position) override;
    void Close() override;

private:
    void CheckOpen() const;

    std::string path_;
    FileAccess access_;
    int fd_ = -1;
};

} // namespace Runtime
