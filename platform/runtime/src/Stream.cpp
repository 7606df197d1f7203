/*
 * Gives byte streams over a POSIX file descriptor and over a memory buffer, with shared defaults
 * for what a stream cannot do. Seek and CopyTo are built from Position, Length, SetPosition, Read
 * and Write, so they work on either kind. Reads and writes start with an open check, then a
 * capability check where one applies. A closed file is marked by a negative fd_, a closed memory
 * stream by closed_.
 */
#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"
#include "Runtime/MemoryStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <vector>

namespace Runtime {

ORRIN_DEFINE_OBJECT_TYPE(Stream, "Stream", Object)
ORRIN_DEFINE_OBJECT_TYPE(FileStream, "FileStream", Stream)
ORRIN_DEFINE_OBJECT_TYPE(MemoryStream, "MemoryStream", Stream)

namespace {

[[noreturn]] void ThrowNotSupported(const char* what) {
    throw Exception(Format("Stream does not support {0}.", what), ExceptionKind::NotSupported);
}

// Takes the error by value, so work done while building the message cannot change which errno is
// reported.
[[noreturn]] void ThrowIo(const std::string& path, const char* operation, int error) {
    throw Exception(Format("{0} failed: {1}. path={2}", operation, std::strerror(error), path),
                    ExceptionKind::IO);
}

} // namespace

int64_t Stream::Length() const {
    ThrowNotSupported("Length");
}
int64_t Stream::Position() const {
    ThrowNotSupported("Position");
}
void Stream::SetPosition(int64_t) {
    ThrowNotSupported("seeking");
}

// Turns the offset into an absolute position and leaves the range check to SetPosition. With
// Length 100, origin End and offset -10, the base is 100 and the result 90.
int64_t Stream::Seek(int64_t offset, SeekOrigin origin) {
    int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
    SetPosition(base + offset);
    return Position();
}

// Copies from the current position until Read returns 0. Neither stream is rewound, flushed or
// closed.
int64_t Stream::CopyTo(Stream& destination, size_t bufferSize) {
    std::vector<uint8_t> buffer(bufferSize);
    int64_t total = 0;
    for (size_t n; (n = Read(buffer.data(), buffer.size())) > 0; total += static_cast<int64_t>(n))
        destination.Write(buffer.data(), n);
    return total;
}

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access)
    : path_(path), access_(access) {
    int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    switch (mode) {
    case FileMode::Open:
        break;
    case FileMode::Create:
        flags |= O_CREAT | O_TRUNC;
        break;
    // O_EXCL makes an existing file fail the open instead of being reused.
    case FileMode::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    case FileMode::OpenOrCreate:
        flags |= O_CREAT;
        break;
    // With O_APPEND the kernel puts each write at the end of the file, whatever SetPosition chose
    // before.
    case FileMode::Append:
        flags |= O_CREAT | O_APPEND;
        break;
    case FileMode::Truncate:
        flags |= O_TRUNC;
        break;
    }
    // Checked before open, so a refused combination neither creates nor empties a file.
    if (access == FileAccess::Read && (flags & (O_CREAT | O_TRUNC | O_APPEND)))
        throw Exception(Format("File mode needs write access. path={0}", path), ExceptionKind::Argument);
    // O_CLOEXEC keeps the descriptor out of programs started with exec; 0644 applies to newly
    // created files, less the umask.
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        int error = errno;
        // Even a creating mode gets here when a parent directory is missing.
        if (error == ENOENT)
            throw Exception(Format("Could not find file '{0}'.", path), ExceptionKind::FileNotFound);
        ThrowIo(path, "open", error);
    }
    struct stat st {};
    // A read-only open succeeds on a directory. The destructor does not run when a constructor
    // throws, so the descriptor is closed by hand.
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw Exception(Format("Access to the path '{0}' is denied.", path), ExceptionKind::IO);
    }
}

// The result of close is dropped here; a caller who needs to see its failure calls Close first.
FileStream::~FileStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

void FileStream::CheckOpen() const {
    if (fd_ < 0)
        throw Exception(Format("Cannot access a closed file. path={0}", path_),
                        ExceptionKind::ObjectDisposed);
}

// May return fewer bytes than asked for; 0 for a nonzero count means end of file. A read
// interrupted by a signal is tried again.
size_t FileStream::Read(void* buffer, size_t count) {
    CheckOpen();
    if (!CanRead())
        ThrowNotSupported("reading");
    for (;;) {
        ssize_t n = ::read(fd_, buffer, count);
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            ThrowIo(path_, "read", errno);
    }
}

void FileStream::Write(const void* buffer, size_t count) {
    CheckOpen();
    if (!CanWrite())
        ThrowNotSupported("writing");
    auto* p = static_cast<const char*>(buffer);
    // write may take part of the data: of 10 bytes it may accept 6, and the next turn sends the
    // other 4. Bytes accepted before a failure stay written.
    while (count > 0) {
        ssize_t n = ::write(fd_, p, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIo(path_, "write", errno);
        }
        p += n;
        count -= static_cast<size_t>(n);
    }
}

void FileStream::Flush() {
    CheckOpen();
    // EINVAL is ignored because fsync gives it for descriptors that cannot be synced, such as
    // pipes.
    if (CanWrite() && ::fsync(fd_) != 0 && errno != EINVAL)
        ThrowIo(path_, "flush", errno);
}

int64_t FileStream::Length() const {
    CheckOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        ThrowIo(path_, "stat", errno);
    return st.st_size;
}

int64_t FileStream::Position() const {
    CheckOpen();
    // Moving by 0 from the current place reports the offset without changing it.
    off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0)
        ThrowIo(path_, "seek", errno);
    return at;
}

void FileStream::SetPosition(int64_t position) {
    CheckOpen();
    if (position < 0)
        throw Exception("Non-negative number required.", ExceptionKind::ArgumentOutOfRange);
    if (::lseek(fd_, position, SEEK_SET) < 0)
        ThrowIo(path_, "seek", errno);
}

void FileStream::Close() {
    if (fd_ >= 0) {
        int rc = ::close(fd_);
        // Cleared before the error check, so even when this throws, the destructor will not close
        // a number the system may have handed out again.
        fd_ = -1;
        if (rc != 0 && errno != EINTR)
            ThrowIo(path_, "close", errno);
    }
}

void MemoryStream::CheckOpen() const {
    if (closed_)
        throw Exception("Cannot access a closed Stream.", ExceptionKind::ObjectDisposed);
}

size_t MemoryStream::Read(void* buffer, size_t count) {
    CheckOpen();
    // SetPosition allows a place past the end, so this test also keeps the subtraction below from
    // wrapping.
    if (position_ >= bytes_.size())
        return 0;
    size_t n = std::min(count, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

void MemoryStream::Write(const void* buffer, size_t count) {
    CheckOpen();
    if (!writable_)
        ThrowNotSupported("writing");
    // Grows before copying, and resize fills a gap with zeros: with 4 bytes and position 6,
    // writing 2 gives 8 bytes, of which bytes 4 and 5 are zero.
    if (position_ + count > bytes_.size())
        bytes_.resize(position_ + count);
    // memcpy must not be given a null pointer, even for zero bytes.
    if (count > 0)
        std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
}

void MemoryStream::SetPosition(int64_t position) {
    CheckOpen();
    if (position < 0)
        throw Exception("Non-negative number required.", ExceptionKind::ArgumentOutOfRange);
    position_ = static_cast<size_t>(position);
}

} // namespace Runtime
