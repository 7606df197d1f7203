/*
 * Collects bytes in a uniquely named temporary file and moves it into place in one step. Write may
 * run many times before Commit, which closes the stream, so later calls return false. A null file_
 * means there is nothing left to write or remove.
 */
#include "OutputFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace nvk {

OutputFile::OutputFile(const std::string& path) : path_(path), temporary_(path + ".XXXXXX") {
    // mkstemp overwrites the X's in place, so it needs a writable, zero-terminated copy.
    std::vector<char> name(temporary_.begin(), temporary_.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return;
    temporary_ = name.data();
    fchmod(fd, 0644);
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        close(fd);
        unlink(temporary_.c_str());
    }
}

OutputFile::~OutputFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
        unlink(temporary_.c_str());
    }
}

bool OutputFile::Write(const void* data, size_t size) noexcept {
    return file_ != nullptr && std::fwrite(data, 1, size, file_) == size;
}

bool OutputFile::Commit() noexcept {
    if (file_ == nullptr)
        return false;
    bool written = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    // fclose stands first so that the stream is closed even after a failed flush.
    written = std::fclose(file_) == 0 && written;
    file_ = nullptr;
    if (written && std::rename(temporary_.c_str(), path_.c_str()) == 0)
        return true;
    unlink(temporary_.c_str());
    return false;
}

} // namespace nvk
