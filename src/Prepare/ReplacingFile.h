#pragma once

#include <cstddef>
#include <string>

namespace Orrin {

// A file written beside its destination under a temporary name and renamed over it only once all of it
// was written, so a full disk or a kill never leaves a torn or empty file at the destination. An
// uncommitted file is removed when the object goes. Failures raise IO exceptions naming the path. What
// makes a batch of such files durable is one Flush of their file system before the record that says
// they are in place is written, rather than one wait for the device per file.
class ReplacingFile {
public:
    // The marker of the temporary names, "<name>.orrin-XXXXXX"; a start sweeps names of this form.
    static constexpr const char* TEMPORARY_MARK = ".orrin-";

    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void Write(const void* data, size_t size);
    // Appends the whole of a disk file, in the kernel where it can (copy_file_range), else through `buffer`.
    void CopyFrom(const std::string& sourcePath, void* buffer, size_t bufferSize);
    // Closes the file and renames it over the destination.
    void Commit();
    // Flushes everything written to the file system that holds `path` to the device.
    static void Flush(const std::string& path);

    // Removes what interrupted runs left in `directory` and below: this writer's temporaries, the
    // decoder's "patch_*.zip.XXXXXX" outputs and the configuration writer's "*.json.<pid>.tmp" files.
    // Nothing for a missing directory; failures are ignored.
    static void RemoveStale(const std::string& directory);

private:
    [[noreturn]] void Fail(const char* what) const;

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

} // namespace Orrin
