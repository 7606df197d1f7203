/*
 * Treats paths as plain strings with "/" separators and builds the directory work on top of them.
 * The text helpers never touch the disk; listing, creating, copying and deleting use the
 * error-code calls of std::filesystem and turn failures into runtime exceptions through
 * ThrowFileError. GetFiles and GetDirectories share List and Collect, and the copy functions cut
 * the listed entries down to relative names and join them to the destination. Copying a whole tree
 * takes CopyDirectories for the empty folders and CopyFiles for the contents, in either order,
 * since both create missing parents.
 */
#include "Foundation/PathUtil.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Orrin {

namespace fs = std::filesystem;

namespace {

// A missing path is reported as DirectoryNotFound, every other error as IO. The comparison with
// std::errc also matches the platform's own error codes.
[[noreturn]] void ThrowFileError(std::string_view operation, const std::string& path,
                                 const std::error_code& ec) {
    auto kind = Runtime::ExceptionKind::IO;
    if (ec == std::errc::no_such_file_or_directory)
        kind = Runtime::ExceptionKind::DirectoryNotFound;
    throw Runtime::Exception(Runtime::Format("{0} failed for '{1}': {2}", operation, path, ec.message()),
                             kind);
}

// Where the last component starts.
size_t LastComponentStart(std::string_view path) {
    // Without a slash the whole path is the last component; after a trailing slash the component
    // is empty and starts at the path's end.
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// The index of the "." that starts the extension of the last component, npos when it has none.
// A leading "." names a hidden file, not an extension.
size_t ExtensionDot(std::string_view path) {
    size_t start = LastComponentStart(path);
    auto dot = path.rfind('.');
    // The search covers the whole path, so a dot in a directory name has to be ruled out: in
    // "v1.2/readme" the dot is at 2 and the last component starts at 5.
    if (dot == std::string_view::npos || dot <= start)
        return std::string_view::npos;
    return dot;
}

// Walks a directory with either the flat or the recursive iterator and appends the entries that
// pass the type, pattern and callback tests, in that order. A rejected directory is only left out
// of the result; the recursive walk still descends into it.
template <class Iterator>
void Collect(const std::string& path, std::string_view pattern, bool wantDirectories, bool isAbsolute,
             const PathUtil::OnIncludeEntry& onIncludeEntry, std::vector<std::string>& result) {
    std::error_code ec;
    Iterator it(path, ec);
    if (ec)
        ThrowFileError("Listing", path, ec);
    for (Iterator end; it != end; it.increment(ec)) {
        if (ec)
            ThrowFileError("Listing", path, ec);
        // An entry that cannot be examined fails both type tests and is skipped rather than ending
        // the listing.
        std::error_code statError;
        bool isDirectory = it->is_directory(statError);
        bool isFile = it->is_regular_file(statError);
        if (wantDirectories ? !isDirectory : !isFile)
            continue;
        if (!PathUtil::MatchesPattern(it->path().filename().string(), pattern))
            continue;
        std::string entry = PathUtil::Normalize(it->path().string());
        if (!isAbsolute)
            entry = PathUtil::GetRelativePath(entry, path);
        // The callback sees the entry exactly as it would be returned, relative or with the listed
        // path in front.
        if (onIncludeEntry && !onIncludeEntry(entry))
            continue;
        result.push_back(std::move(entry));
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops and the error
    // is seen only here. Without this check a listing cut short would pass as complete.
    if (ec)
        ThrowFileError("Listing", path, ec);
}

std::vector<std::string> List(const std::string& path, std::string_view pattern,
                              const PathUtil::OnIncludeEntry& onIncludeEntry, SearchOption option,
                              bool wantDirectories, bool isAbsolute) {
    std::vector<std::string> result;
    if (option == SearchOption::AllDirectories)
        Collect<fs::recursive_directory_iterator>(path, pattern, wantDirectories, isAbsolute, onIncludeEntry,
                                                  result);
    else
        Collect<fs::directory_iterator>(path, pattern, wantDirectories, isAbsolute, onIncludeEntry, result);
    return result;
}

} // namespace

// The slash is added unconditionally: "a" and "b" give "a/b", but "a/" and "b" give "a//b", and an
// empty path gives "/b".
std::string PathUtil::Combine(std::string_view path, std::string_view name) {
    std::string result(path);
    result += '/';
    result += name;
    return result;
}

std::string PathUtil::Normalize(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    // One trailing slash is removed, but a lone "/" stays because it names the root.
    if (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

// Lists the ancestors from the nearest upwards, without the path itself: "/a/b/c" gives "/a/b",
// "/a" and "/". A relative path ends at its first component.
std::vector<std::string> PathUtil::GetAllParentPaths(std::string_view path) {
    std::vector<std::string> parents;
    if (path.empty())
        return parents;
    std::string current = Normalize(path);
    auto slash = current.rfind('/');
    while (slash != std::string::npos && slash > 0) {
        current.resize(slash);
        parents.push_back(current);
        slash = current.rfind('/');
    }
    // The loop stops at a slash in position 0, since cutting there would leave an empty string;
    // the root is added by hand instead.
    if (slash == 0)
        parents.emplace_back("/");
    return parents;
}

void PathUtil::CreateDirectory(const std::string& path) {
    auto parents = GetAllParentPaths(path);
    parents.insert(parents.begin(), path);
    // The list runs from the path up to its topmost ancestor, so walking it backwards creates each
    // parent before its child: "a", "a/b", then "a/b/c".
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
        std::error_code ec;
        if (fs::is_directory(*it, ec))
            continue;
        // A false result without an error is accepted, so a directory that someone else created
        // since the check above does no harm.
        if (!fs::create_directory(*it, ec) && ec)
            ThrowFileError("Creating the directory", *it, ec);
    }
}

// With overWrite an existing directory is deleted with all its contents and made anew; without it,
// the directory is left as it is.
void PathUtil::CheckAndCreateDirectory(const std::string& path, bool overWrite) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        if (!overWrite)
            return;
        DeleteDirectory(path);
    }
    CreateDirectory(path);
}

// Renames the directory first and deletes it under the new name, so the original name is free at
// once and an interrupted deletion leaves no half-emptied directory there. A path that is not a
// directory is silently ignored.
void PathUtil::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec))
        return;
    // Any entry, not only a directory, makes a name taken: a rename onto it would fail or replace it.
    std::string moved = path + "_temp";
    // symlink_status looks at a link itself, so even a dangling link counts as taken. If
    // "data_temp" exists, "data_temp_temp" is tried next.
    while (fs::exists(fs::symlink_status(moved, ec)))
        moved += "_temp";
    fs::rename(path, moved, ec);
    if (ec)
        ThrowFileError("Moving the directory", path, ec);
    fs::remove_all(moved, ec);
    if (ec)
        ThrowFileError("Deleting the directory", moved, ec);
}

// Cuts one component per level: "a/b/c" gives "a/b" for level 1, "a" for level 2 and an empty
// string for level 3. A trailing slash uses up a level, so "a/b/" gives "a/b" for level 1.
std::string PathUtil::GetParentPath(std::string_view path, int level) {
    size_t end = path.size();
    for (int i = 0; i < level; ++i) {
        if (end == 0)
            return {};
        auto slash = path.rfind('/', end - 1);
        if (slash == std::string_view::npos)
            return {};
        end = slash;
    }
    return std::string(path.substr(0, end));
}

// Compares text only, so both paths must be written the same way. A path outside the root comes
// back whole, and the root itself gives an empty string.
std::string PathUtil::GetRelativePath(std::string_view absPath, std::string_view rootPath) {
    if (rootPath.empty() || !absPath.starts_with(rootPath))
        return std::string(absPath);
    if (absPath.size() == rootPath.size())
        return {};
    if (rootPath.back() == '/')
        return std::string(absPath.substr(rootPath.size()));
    // The prefix must end at a component boundary: "/data/ab" starts with "/data/a" but does not
    // lie inside it.
    if (absPath[rootPath.size()] != '/')
        return std::string(absPath);
    return std::string(absPath.substr(rootPath.size() + 1));
}

std::string PathUtil::GetFileExt(std::string_view path) {
    size_t start = LastComponentStart(path);
    auto dot = path.rfind('.');
    // The result includes the dot, and a final dot gives an empty string. Unlike ExtensionDot,
    // this accepts a leading dot, so ".cfg" gives ".cfg".
    if (dot == std::string_view::npos || dot < start || dot + 1 == path.size())
        return {};
    return std::string(path.substr(dot));
}

std::string PathUtil::GetFileName(std::string_view path, bool exclusiveExt) {
    if (exclusiveExt) {
        // Only the last extension goes: "dir/a.tar.gz" gives "a.tar".
        if (auto dot = ExtensionDot(path); dot != std::string_view::npos)
            path = path.substr(0, dot);
    }
    return std::string(path.substr(LastComponentStart(path)));
}

std::string PathUtil::RemoveFileExt(std::string_view path) {
    auto dot = ExtensionDot(path);
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

// The new extension is passed without its dot: "a.txt" with "bin" gives "a.bin". A path without an
// extension simply gains one.
std::string PathUtil::ReplaceFileExt(std::string_view path, std::string_view ext) {
    return RemoveFileExt(path) + "." + std::string(ext);
}

std::vector<std::string> PathUtil::GetFiles(const std::string& path, std::string_view searchPattern,
                                            const OnIncludeEntry& onIncludeEntry, SearchOption searchOption,
                                            bool isAbsolute) {
    return List(path, searchPattern, onIncludeEntry, searchOption, false, isAbsolute);
}

std::vector<std::string> PathUtil::GetDirectories(const std::string& path, std::string_view searchPattern,
                                                  const OnIncludeEntry& onIncludeEntry,
                                                  SearchOption searchOption, bool isAbsolute) {
    return List(path, searchPattern, onIncludeEntry, searchOption, true, isAbsolute);
}

void PathUtil::CopyFile(const std::string& sourceFile, const std::string& destFile, bool overWrite) {
    std::string parent = GetParentPath(destFile, 1);
    std::error_code ec;
    if (!parent.empty() && !fs::exists(parent, ec))
        CreateDirectory(parent);
    if (!fs::is_regular_file(sourceFile, ec)) {
        throw Runtime::Exception(Runtime::Format("Could not find file '{0}'.", sourceFile),
                                 Runtime::ExceptionKind::FileNotFound);
    }
    auto options = overWrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // copy_file can return false without setting an error; file_exists then stands in, so the
    // exception still names a cause.
    if (!fs::copy_file(sourceFile, destFile, options, ec) || ec)
        ThrowFileError("Copying to '" + destFile + "'", sourceFile,
                       ec ? ec : std::make_error_code(std::errc::file_exists));
}

void PathUtil::CopyFiles(const std::string& sourceDir, const std::string& destDir,
                         std::string_view searchPatterns, bool overWrite,
                         const OnIncludeEntry& onIncludeEntry, SearchOption searchOption) {
    // Listed entries are normalized, so the source root must be too, or the prefix would not
    // match. With "in" and "out", "in/x/a.txt" is copied to "out/x/a.txt".
    for (const auto& file : GetFiles(sourceDir, searchPatterns, onIncludeEntry, searchOption, true))
        CopyFile(file, Combine(destDir, GetRelativePath(file, Normalize(sourceDir))), overWrite);
}

void PathUtil::CopyDirectories(const std::string& sourceDir, const std::string& destDir,
                               std::string_view searchPatterns, const OnIncludeEntry& onIncludeEntry,
                               SearchOption searchOption) {
    for (const auto& dir : GetDirectories(sourceDir, searchPatterns, onIncludeEntry, searchOption, true))
        CreateDirectory(Combine(destDir, GetRelativePath(dir, Normalize(sourceDir))));
}

bool PathUtil::MatchesPattern(std::string_view name, std::string_view pattern) {
    // "*.*" names every file, with or without a dot, as the platform's listings have it.
    if (pattern.empty() || pattern == "*" || pattern == "*.*")
        return true;
    // Matches greedily and remembers only the latest "*": starP is its place in the pattern, starN
    // the place in the name up to which it has swallowed characters.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last "*" takes one more character and matching resumes behind it.
            // For "abcbd" against "a*bd", the first "b" fails at "c", so the star grows until it
            // covers "bc" and "bd" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end match nothing, so "ab*" accepts "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace Orrin
