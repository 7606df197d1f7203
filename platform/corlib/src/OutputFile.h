#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace nvk {

// A file written beside its destination and renamed over it by Commit, so a failed write never leaves a
// partial file at the destination; an uncommitted file is removed.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const noexcept { return file_ != nullptr; }
    bool Write(const void* data, size_t size) noexcept;
    bool Commit() noexcept;

private:
    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
};

} // namespace nvk
