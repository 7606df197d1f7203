#pragma once

#include "Foundation/External/ZipFile/ZipFileEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace Orrin {

// One directory of an archive's tree; directories exist only as nodes built from the names of file
// entries, never as entries of the archive.
class ZipDirectoryEntry {
public:
    explicit ZipDirectoryEntry(std::string name) : name_(std::move(name)) {}

    // The full name inside the archive, without a trailing "/"; the root's is empty.
    const std::string& Name() const noexcept { return name_; }
    // The entries directly in this directory, in order of addition.
    const std::vector<std::shared_ptr<ZipFileEntry>>& Files() const noexcept { return files_; }
    const std::vector<std::shared_ptr<ZipDirectoryEntry>>& Directories() const noexcept {
        return directories_;
    }

private:
    friend class ZipFile;

    std::string name_;
    std::vector<std::shared_ptr<ZipFileEntry>> files_;
    std::vector<std::shared_ptr<ZipDirectoryEntry>> directories_;
};

} // namespace Orrin
