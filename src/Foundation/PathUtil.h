#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

enum class SearchOption {
    TopDirectoryOnly,
    AllDirectories,
};

// The system's one set of path rules. Paths are texts with "/" as the only separator; a path is under
// another only on a separator boundary. File errors raise Runtime::Exception (IO, FileNotFound,
// DirectoryNotFound) carrying the path.
class PathUtil {
public:
    // True keeps the entry; it sees the entry in its final form.
    using OnIncludeEntry = std::function<bool(const std::string& entry)>;

    PathUtil() = delete;

    // "{0}/{1}", nothing else.
    static std::string Combine(std::string_view path, std::string_view name);
    // "\" becomes "/", and one trailing "/" goes unless the path is "/".
    static std::string Normalize(std::string_view path);
    // Every ancestor of the normalised path, nearest first; "/" last for an absolute path.
    static std::vector<std::string> GetAllParentPaths(std::string_view path);

    // Creates the directory and every missing ancestor, outermost first.
    static void CreateDirectory(const std::string& path);
    // A missing directory is created; an existing one is kept, or deleted and created anew on overWrite.
    static void CheckAndCreateDirectory(const std::string& path, bool overWrite);
    // Moves the tree to a free "<path>_temp..." name first, so it leaves its path at once, then deletes it.
    static void DeleteDirectory(const std::string& path);

    // The path with `level` trailing components cut off; "" when fewer remain ("/a/b", 2 gives "").
    static std::string GetParentPath(std::string_view path, int level);
    // absPath relative to rootPath when it lies under it on a separator boundary; absPath unchanged
    // otherwise ("/a/bcd" is not under "/a/b").
    static std::string GetRelativePath(std::string_view absPath, std::string_view rootPath);

    // The extension of the last component, with its "."; "" when it has none or ends with ".".
    static std::string GetFileExt(std::string_view path);
    // The last component, without its extension when exclusiveExt is set.
    static std::string GetFileName(std::string_view path, bool exclusiveExt);
    // The path without the extension of its last component (".hidden" has none).
    static std::string RemoveFileExt(std::string_view path);
    // "{0}.{1}" with the path without its extension and ext (given without ".").
    static std::string ReplaceFileExt(std::string_view path, std::string_view ext);

    // Files (or directories) under path whose names match searchPattern ("*" any run, "?" one
    // character), normalised, unsorted; relative to path as passed unless isAbsolute.
    static std::vector<std::string> GetFiles(const std::string& path, std::string_view searchPattern,
                                             const OnIncludeEntry& onIncludeEntry, SearchOption searchOption,
                                             bool isAbsolute);
    static std::vector<std::string> GetDirectories(const std::string& path, std::string_view searchPattern,
                                                   const OnIncludeEntry& onIncludeEntry,
                                                   SearchOption searchOption, bool isAbsolute);

    // Copies one file, creating the destination's parent directory; an existing destination is replaced
    // only on overWrite, else the copy fails.
    static void CopyFile(const std::string& sourceFile, const std::string& destFile, bool overWrite);
    // Copies the matching files of a tree; the filter sees absolute paths.
    static void CopyFiles(const std::string& sourceDir, const std::string& destDir,
                          std::string_view searchPatterns, bool overWrite,
                          const OnIncludeEntry& onIncludeEntry, SearchOption searchOption);
    // Re-creates the matching directories of a tree, without their files.
    static void CopyDirectories(const std::string& sourceDir, const std::string& destDir,
                                std::string_view searchPatterns, const OnIncludeEntry& onIncludeEntry,
                                SearchOption searchOption);

    // The file-name pattern rule of the listings.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

} // namespace Orrin
