#include "MountTable.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace nvk {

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
    std::error_code error;
    if (!segments || diskPath.empty() ||
        !std::filesystem::is_directory(std::filesystem::path(diskPath), error))
        return false;
    std::string normalised;
    for (const std::string& segment : *segments)
        normalised += "/" + segment;
    std::string disk(diskPath);
    while (disk.size() > 1 && disk.back() == '/')
        disk.pop_back();
    Entry entry{*segments, normalised.empty() ? "/" : normalised, disk, canWrite};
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
            if (rest.empty())
                return std::nullopt;
            rest.pop_back();
            continue;
        }
        rest.push_back(segments[i]);
    }
    Resolved resolved{best->diskPath, best->mountPath == "/" ? "" : best->mountPath, best->canWrite};
    for (const std::string& segment : rest) {
        resolved.diskPath += "/" + segment;
        resolved.virtualPath += "/" + segment;
    }
    if (resolved.virtualPath.empty())
        resolved.virtualPath = "/";
    return resolved;
}

} // namespace nvk
