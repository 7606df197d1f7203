#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct zip;

namespace Engine {

// A zip archive open for reading (libzip), closed with its owner.
class ZipArchive {
public:
    // Raises an IO failure when the file is missing or not a zip archive. A path inside an archive
    // ("package.zip/assets/x.bundle") names an archive stored in that archive, read into memory.
    explicit ZipArchive(const std::string& path);

    // The archive file a path lies in and the name inside it ("package.zip" and "assets/x.bundle"); two
    // empty texts when no existing file begins the path.
    static std::pair<std::string, std::string> SplitArchivePath(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Contains(std::string_view name) const;
    // The entry's bytes; raises a file-not-found failure when there is no such entry.
    std::string Read(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    std::unique_ptr<zip, Closer> archive_;
    std::string path_;
    std::string data_; // the bytes of an archive stored in another one
};

} // namespace Engine
