#pragma once

#include <zip.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace Orrin {

// The zip format's method numbers for the methods the system writes.
enum class CompressionMethod : int32_t {
    Stored = 0,
    Deflated = 8,
};

// One file entry of an archive, as the library described it when the entry was read or written.
class ZipFileEntry {
public:
    explicit ZipFileEntry(const zip_stat_t& entry) : entry_(entry), name_(entry.name ? entry.name : "") {
        entry_.name = name_.c_str();
    }
    ZipFileEntry(const ZipFileEntry&) = delete;
    ZipFileEntry& operator=(const ZipFileEntry&) = delete;

    const std::string& Name() const noexcept { return name_; }
    int64_t Size() const noexcept { return static_cast<int64_t>(entry_.size); }
    int64_t CompressedSize() const noexcept { return static_cast<int64_t>(entry_.comp_size); }
    int32_t CompressionMethod() const noexcept { return static_cast<int32_t>(entry_.comp_method); }
    std::time_t ModifiedTime() const noexcept { return entry_.mtime; }
    // The library's description of the entry; its name points at Name(). Its index is that of the
    // archive's current state: the wrapper renews it after every commit.
    const zip_stat_t& Handle() const noexcept { return entry_; }

private:
    friend class ZipFile;

    // A rewrite of the same name keeps this object, so its properties follow the new data.
    void Refresh(const zip_stat_t& entry) {
        entry_ = entry;
        entry_.name = name_.c_str();
    }

    zip_stat_t entry_;
    std::string name_;
};

} // namespace Orrin
