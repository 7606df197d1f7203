/*
 * Maps virtual paths onto disk folders and onto folders inside zip archives. Mount validates and
 * records an entry, Resolve picks the entry with the longest matching prefix and builds the disk
 * path, virtual path and archive entry name, and Read loads the content from whichever source that
 * result names. Paths are compared as lists of segments, so repeated or trailing slashes make no
 * difference. Resolve does not test whether the target exists; that shows only when it is read.
 */
#include "MountTable.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace nvk {

// Empty segments are dropped: "/a//b/" gives a and b, while "/" gives an empty list.
std::vector<std::string> MountTable::Split(std::string_view path) {
    std::vector<std::string> segments;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > at)
            segments.emplace_back(path.substr(at, end - at));
        at = end + 1;
    }
    return segments;
}

// An empty list is a valid result, standing for a mount at "/"; only nullopt means a bad path. Dot
// segments are refused because Resolve compares mount segments literally.
std::optional<std::vector<std::string>> MountTable::MountSegments(std::string_view mountPath) {
    if (mountPath.empty() || mountPath[0] != '/')
        return std::nullopt;
    std::vector<std::string> segments = Split(mountPath);
    for (const std::string& segment : segments)
        if (segment == "." || segment == "..")
            return std::nullopt;
    return segments;
}

bool MountTable::Mount(std::string_view diskPath, std::string_view mountPath, bool canWrite) {
    std::optional<std::vector<std::string>> segments = MountSegments(mountPath);
    if (!segments || diskPath.empty())
        return false;
    std::string disk(diskPath);
    // Stops at one character so that "/" itself survives.
    while (disk.size() > 1 && disk.back() == '/')
        disk.pop_back();
    std::error_code error;
    std::string archivePath;
    std::string archiveRoot;
    if (!std::filesystem::is_directory(std::filesystem::path(disk), error)) {
        // A path inside an existing file: the file is an archive and the rest a folder in it.
        for (size_t cut = disk.size(); cut != std::string::npos && cut > 0; cut = disk.rfind('/', cut - 1)) {
            // Shortens the path from the right until a regular file is found. With
            // "/data/pack.zip/lua", the full path is no file, the next cut gives "/data/pack.zip",
            // and "lua" becomes the archive root.
            std::string candidate = disk.substr(0, cut);
            if (std::filesystem::is_regular_file(candidate, error)) {
                archivePath = candidate;
                archiveRoot = cut < disk.size() ? disk.substr(cut + 1) : std::string();
                break;
            }
        }
        if (archivePath.empty() || !IsArchive(archivePath))
            return false;
    }
    std::string normalised;
    for (const std::string& segment : *segments)
        normalised += "/" + segment;
    Entry entry{*segments, normalised.empty() ? "/" : normalised, disk, canWrite, archivePath, archiveRoot};
    // One mount path has at most one entry: mounting it again replaces the old entry in place.
    auto same = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& existing) { return existing.segments == entry.segments; });
    if (same != entries_.end())
        *same = std::move(entry);
    else
        entries_.push_back(std::move(entry));
    return true;
}

bool MountTable::Unmount(std::string_view mountPath) {
    std::optional<std::vector<std::string>> segments = MountSegments(mountPath);
    if (!segments)
        return false;
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.segments == *segments; });
    if (found == entries_.end())
        return false;
    entries_.erase(found);
    return true;
}

// An absolute path ignores `root`; a relative one is joined to it and fails when there is none.
// The mount is chosen from the segments as written, before "." and ".." are worked out.
std::optional<MountTable::Resolved> MountTable::Resolve(std::string_view path, std::string_view root) const {
    std::string absolute;
    if (!path.empty() && path[0] == '/')
        absolute = path;
    else if (!root.empty())
        absolute = std::string(root) + "/" + std::string(path);
    else
        return std::nullopt;
    std::vector<std::string> segments = Split(absolute);

    const Entry* best = nullptr;
    for (const Entry& entry : entries_) {
        if (entry.segments.size() > segments.size() ||
            (best && best->segments.size() >= entry.segments.size()))
            continue;
        // Whole segments have to match, so a mount at "/db" does not take "/db2/x". A later entry
        // wins only if it is longer.
        if (std::equal(entry.segments.begin(), entry.segments.end(), segments.begin()))
            best = &entry;
    }
    if (best == nullptr)
        return std::nullopt;

    std::vector<std::string> rest;
    for (size_t i = best->segments.size(); i < segments.size(); ++i) {
        if (segments[i] == ".")
            continue;
        if (segments[i] == "..") {
            // A ".." that would climb above the mount point fails, even if a shorter mount could
            // cover the result.
            if (rest.empty())
                return std::nullopt;
            rest.pop_back();
            continue;
        }
        rest.push_back(segments[i]);
    }
    // The root mount contributes an empty prefix, so that appending "/x" gives "/x" and not "//x";
    // "/" is put back below if nothing was appended.
    Resolved resolved{best->diskPath, best->mountPath == "/" ? "" : best->mountPath, best->canWrite,
                      best->archivePath, best->archiveRoot};
    for (const std::string& segment : rest) {
        resolved.diskPath += "/" + segment;
        resolved.virtualPath += "/" + segment;
        // Entry names get no leading slash: archive root "lua" and segment "b.lua" give
        // "lua/b.lua".
        resolved.entryName += (resolved.entryName.empty() ? "" : "/") + segment;
    }
    if (resolved.virtualPath.empty())
        resolved.virtualPath = "/";
    return resolved;
}

bool MountTable::IsArchive(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive)
        zip_discard(archive);
    return archive != nullptr;
}

// On false, `content` may already have been overwritten or partly filled, so callers must not use
// it.
bool MountTable::Read(const Resolved& resolved, std::string& content) {
    if (resolved.archivePath.empty()) {
        std::ifstream file(resolved.diskPath, std::ios::binary);
        if (!file)
            return false;
        content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return !file.bad();
    }
    int error = 0;
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(resolved.archivePath.c_str(), ZIP_RDONLY, &error), [](zip_t* z) { zip_discard(z); });
    if (!archive)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive.get(), resolved.entryName.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    // Declared after the archive so that it is destroyed first: the entry must be closed before
    // its archive is discarded.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), stat.index, 0),
                                                           &zip_fclose);
    if (!file)
        return false;
    content.assign(static_cast<size_t>(stat.size), '\0');
    zip_uint64_t done = 0;
    while (done < stat.size) {
        // A single read may deliver less than asked for, hence the loop; an early end or an error
        // fails the whole read.
        zip_int64_t n = zip_fread(file.get(), content.data() + done, stat.size - done);
        if (n <= 0)
            return false;
        done += static_cast<zip_uint64_t>(n);
    }
    // The entry must end where its header says: a longer entry is as wrong as a shorter one.
    char extra;
    return zip_fread(file.get(), &extra, 1) == 0;
}

} // namespace nvk
