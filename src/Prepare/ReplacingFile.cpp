/*
 * Replaces files through a temporary sibling, so that a reader of the destination sees the old
 * content or the complete new one. The constructor creates the temporary, Write and CopyFrom
 * append to it, and Commit renames it into place; destruction without Commit discards it. The
 * descriptor doubles as the state: it is negative once Commit has begun. Flush and RemoveStale
 * stand apart from any one object, the first pushing data to the device and the second clearing
 * temporaries that a killed process could not.
 */
#include "Prepare/ReplacingFile.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace Orrin {

namespace {

// mkstemp's six characters.
bool IsTemporarySuffix(std::string_view text) {
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Matches whole name patterns, so ordinary files survive. "patch_3.zip.aB3xYz" is stale, its last
// 11 characters being ".zip." plus six alphanumerics.
bool IsStale(const std::string& name) {
    std::string_view view(name);
    if (auto mark = view.rfind(ReplacingFile::TEMPORARY_MARK); mark != std::string_view::npos && mark > 0)
        return IsTemporarySuffix(view.substr(mark + std::strlen(ReplacingFile::TEMPORARY_MARK)));
    // The LZMA decoder writes "<archive>.zip" beside itself as "<archive>.zip.XXXXXX".
    if (view.size() > 11 && view.starts_with("patch_") && view.substr(view.size() - 11, 5) == ".zip." &&
        IsTemporarySuffix(view.substr(view.size() - 6)))
        return true;
    // The configuration writer saves "<name>.json" as "<name>.json.<process id>.tmp" first.
    if (!view.ends_with(".tmp"))
        return false;
    // For "app.json.123.tmp" this leaves "app.json.123"; the part after the last dot must be all
    // digits and the part before it must end in ".json".
    std::string_view rest = view.substr(0, view.size() - 4);
    size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == rest.size())
        return false;
    for (char c : rest.substr(dot + 1))
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return rest.substr(0, dot).ends_with(".json");
}

} // namespace

// The temporary lies in the destination's directory because rename cannot cross file systems.
ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {
    std::string pattern = path_ + TEMPORARY_MARK + "XXXXXX";
    fd_ = mkstemp(pattern.data());
    if (fd_ < 0)
        Fail("create");
    temporary_ = pattern;
    // mkstemp creates the file readable by its owner alone, and the rename would carry that mode
    // over.
    fchmod(fd_, 0644);
}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

// Reads errno, so nothing that may change it can come between the failed call and this one.
void ReplacingFile::Fail(const char* what) const {
    throw Runtime::Exception(Runtime::Format("Could not {0} '{1}': {2}.", what, path_, std::strerror(errno)),
                             Runtime::ExceptionKind::IO);
}

void ReplacingFile::Write(const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    // write may accept fewer bytes than asked, so the loop advances by what was taken.
    while (size > 0) {
        ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail("write");
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}

void ReplacingFile::CopyFrom(const std::string& sourcePath, void* buffer, size_t bufferSize) {
    int in = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw Runtime::Exception(Runtime::Format("Could not find file '{0}'.", sourcePath),
                                 Runtime::ExceptionKind::FileNotFound);
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } closeIn{in};
    bool kernel = true;
    for (;;) {
        // Null offsets make the kernel use and advance both file positions, so repeated calls
        // continue where the last stopped. The buffer is needed only in the fallback.
        ssize_t n = kernel ? ::copy_file_range(in, nullptr, fd_, nullptr, 1 << 30, 0)
                           : ::read(in, buffer, bufferSize);
        if (n < 0 && errno == EINTR)
            continue;
        // Filesystems and kernels that cannot copy between these files say so before anything moved.
        if (n < 0 && kernel &&
            (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
            kernel = false;
            continue;
        }
        if (n < 0)
            Fail(kernel ? "copy into" : "read the source of");
        if (n == 0)
            return;
        if (!kernel)
            Write(buffer, static_cast<size_t>(n));
    }
}

void ReplacingFile::Commit() {
    int fd = fd_;
    // Cleared before closing, so the destructor neither closes the descriptor again nor unlinks
    // the path.
    fd_ = -1;
    if (::close(fd) != 0 || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary_.c_str());
        // Restored because unlink may have overwritten the error that Fail reports.
        errno = error;
        Fail("replace");
    }
}

void ReplacingFile::Flush(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // syncfs writes out the whole file system holding `path`, not just that entry.
    bool flushed = fd >= 0 && ::syncfs(fd) == 0;
    int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!flushed)
        throw Runtime::Exception(
            Runtime::Format("Could not flush '{0}' to the device: {1}.", path, std::strerror(error)),
            Runtime::ExceptionKind::IO);
}

void ReplacingFile::RemoveStale(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Collected first and deleted afterwards, so the tree does not change under the iterator. A
    // missing directory sets `ec` and ends the walk at once.
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && IsStale(it->path().filename().string()))
            stale.push_back(it->path());
    for (const auto& path : stale)
        fs::remove(path, ec);
}

} // namespace Orrin
