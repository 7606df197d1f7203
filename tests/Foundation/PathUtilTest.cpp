/*
 * Fixes the rules of the path helpers, first as pure text and then on real files. The text tests
 * are tables of input and expected result, and nothing in them touches the disk. The disk tests
 * build small trees in a temporary directory and check creation, deletion, listing and copying,
 * including what must stay untouched. Paths use forward slashes throughout.
 */
#include "Foundation/PathUtil.h"

#include "Runtime/Exception.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using Orrin::PathUtil;
using Orrin::SearchOption;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// The file system returns entries in no fixed order, so listings are sorted before they are
// compared.
Strings Sorted(Strings s) {
    std::sort(s.begin(), s.end());
    return s;
}

} // namespace

TEST(PathUtil, TextRules) {
    struct Case {
        std::string got, expected;
    };
    // Combine just puts a slash between its parts, so "a/" and "/c" give three. Normalize turns
    // backslashes into slashes and then drops one trailing slash, unless the slash is the whole
    // path. GetParentPath removes as many segments as asked and gives an empty text once they run
    // out. An extension counts only in the last segment, and a leading dot, as in ".hidden", does
    // not start one for the name helpers.
    const Case cases[] = {
        {PathUtil::Combine("a/b", "c.txt"), "a/b/c.txt"},
        {PathUtil::Combine("a/", "/c"), "a///c"},
        {PathUtil::Normalize("a\\b\\"), "a/b"},
        {PathUtil::Normalize("/"), "/"},
        {PathUtil::Normalize("a//"), "a/"},
        {PathUtil::Normalize(""), ""},
        {PathUtil::Normalize("\\"), "/"},
        {PathUtil::GetParentPath("/a/b", 1), "/a"},
        {PathUtil::GetParentPath("/a/b", 2), ""},
        {PathUtil::GetParentPath("/a/b", 3), ""},
        {PathUtil::GetParentPath("a/b", 2), ""},
        {PathUtil::GetParentPath("", 1), ""},
        {PathUtil::GetParentPath("/a/b", 0), "/a/b"},
        {PathUtil::GetParentPath("file", 1), ""},
        {PathUtil::GetFileExt("a/b.txt"), ".txt"},
        {PathUtil::GetFileExt("a.dir/b"), ""},
        {PathUtil::GetFileExt("a/b."), ""},
        {PathUtil::GetFileExt("a/b.tar.gz"), ".gz"},
        {PathUtil::GetFileName("a/b.txt", true), "b"},
        {PathUtil::GetFileName("a/b.txt", false), "b.txt"},
        {PathUtil::GetFileName("name", false), "name"},
        {PathUtil::GetFileName("dir.old/file", true), "file"},
        {PathUtil::GetFileName("a/.hidden", true), ".hidden"},
        {PathUtil::RemoveFileExt(".hidden"), ".hidden"},
        {PathUtil::RemoveFileExt("a/b.lua"), "a/b"},
        {PathUtil::RemoveFileExt("dir.old/file"), "dir.old/file"},
        {PathUtil::RemoveFileExt("noext"), "noext"},
        {PathUtil::ReplaceFileExt("a/b.lua", "bytes"), "a/b.bytes"},
        {PathUtil::ReplaceFileExt("a/b", "bytes"), "a/b.bytes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(PathUtil, RelativePathsOnSegmentBoundaries) {
    // A root matches only where a segment ends: "/a/bcd" is not under "/a/b" although the text
    // begins with it. A path outside the root comes back unchanged, and so does any path under an
    // empty root. An equal path gives an empty text, and a trailing slash on the root makes no
    // difference.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/a/b", "/a/b", ""},
        {"/x/y", "/", "x/y"},
        {"/x/y", "", "/x/y"},
        {"/x/y", "/z", "/x/y"},
        {"/a/bcd", "/a/b", "/a/bcd"},
        {"/a/b/c/d", "/a/b", "c/d"},
        {"/local/x", "/localx", "/local/x"},
        {"/localx/y", "/local", "/localx/y"},
        {"a/b/c", "a/", "b/c"},
        {"a", "a/b", "a"},
    };
    for (auto [abs, root, expected] : cases)
        EXPECT_EQ(PathUtil::GetRelativePath(abs, root), expected) << abs << " under " << root;
}

TEST(PathUtil, AllParentPathsNearestFirst) {
    // Absolute paths end with "/" and relative ones with their first segment. The input is
    // normalized first, so "/a/b/" starts at "/a" and the drive path comes back with forward
    // slashes. The root lists itself, while an empty path has no parents.
    const std::pair<const char*, Strings> cases[] = {
        {"/a/b/c", {"/a/b", "/a", "/"}},
        {"a/b/c", {"a/b", "a"}},
        {"/", {"/"}},
        {"C:\\x\\y", {"C:/x", "C:"}},
        {"", {}},
        {"/a/b/", {"/a", "/"}},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(PathUtil::GetAllParentPaths(path), expected) << path;
}

TEST(PathUtil, CreateAndDeleteDirectories) {
    TempDirectory dir;
    std::string deep = dir / "a/b/c";
    PathUtil::CreateDirectory(deep);
    EXPECT_TRUE(fs::is_directory(deep));
    // Creating a directory that already exists is not an error.
    PathUtil::CreateDirectory(deep);

    // The directory moves to the first free "_temp" name; an existing one is left alone.
    std::string d = dir / "d";
    fs::create_directories(d + "/inner");
    dir.Write("d/inner/f.txt", "x");
    fs::create_directory(d + "_temp");
    dir.Write("d_temp/keep.txt", "keep");
    PathUtil::DeleteDirectory(d);
    EXPECT_FALSE(fs::exists(d));
    // "d_temp" is taken, so the directory is renamed to "d_temp_temp" before it is deleted, and
    // neither name may remain.
    EXPECT_FALSE(fs::exists(d + "_temp_temp"));
    EXPECT_EQ(dir.Read("d_temp/keep.txt"), "keep");
    // Deleting a missing directory does nothing and does not throw.
    PathUtil::DeleteDirectory(dir / "missing");

    dir.Write("e/old.txt", "old");
    PathUtil::CheckAndCreateDirectory(dir / "e", false);
    EXPECT_TRUE(fs::exists(dir / "e/old.txt"));
    // With true, an existing directory is emptied by being removed and created again; with false
    // it is kept as it is.
    PathUtil::CheckAndCreateDirectory(dir / "e", true);
    EXPECT_TRUE(fs::is_directory(dir / "e"));
    EXPECT_FALSE(fs::exists(dir / "e/old.txt"));
    PathUtil::CheckAndCreateDirectory(dir / "f/g", false);
    EXPECT_TRUE(fs::is_directory(dir / "f/g"));
}

TEST(PathUtil, ListingsFilterAndRelate) {
    TempDirectory dir;
    dir.Write("t/a.lua", "");
    dir.Write("t/b.txt", "");
    dir.Write("t/sub/c.lua", "");
    dir.Write("t/sub/deeper/d.lua", "");
    std::string root = dir / "t";

    // The last argument chooses between full paths and paths relative to the root; here they are
    // relative.
    EXPECT_EQ(Sorted(PathUtil::GetFiles(root, "*.lua", nullptr, SearchOption::AllDirectories, false)),
              (Strings{"a.lua", "sub/c.lua", "sub/deeper/d.lua"}));
    EXPECT_EQ(Sorted(PathUtil::GetFiles(root, "*", nullptr, SearchOption::TopDirectoryOnly, false)),
              (Strings{"a.lua", "b.txt"}));
    // The slash at the end of the root must not appear twice in the full paths.
    EXPECT_EQ(Sorted(PathUtil::GetFiles(root + "/", "?.txt", nullptr, SearchOption::AllDirectories, true)),
              (Strings{root + "/b.txt"}));
    // Directory listings leave out the root itself.
    EXPECT_EQ(Sorted(PathUtil::GetDirectories(root, "*", nullptr, SearchOption::AllDirectories, false)),
              (Strings{"sub", "sub/deeper"}));

    Strings seen;
    // The filter records what it is given, which shows that it runs after the pattern: "b.txt"
    // never reaches it. It receives the same relative form that is returned.
    auto filter = [&](const std::string& entry) {
        seen.push_back(entry);
        return entry.find("deeper") == std::string::npos;
    };
    EXPECT_EQ(Sorted(PathUtil::GetFiles(root, "*.lua", filter, SearchOption::AllDirectories, false)),
              (Strings{"a.lua", "sub/c.lua"}));
    EXPECT_EQ(Sorted(seen), (Strings{"a.lua", "sub/c.lua", "sub/deeper/d.lua"}));
    EXPECT_THROW(PathUtil::GetFiles(dir / "missing", "*", nullptr, SearchOption::AllDirectories, false),
                 Runtime::Exception);
}

TEST(PathUtil, CopiesCreateParentsAndRespectOverWrite) {
    TempDirectory dir;
    dir.Write("src/a.txt", "A");
    dir.Write("src/x/b.txt", "B");
    dir.Write("src/x/skip.bin", "S");
    fs::create_directories(dir / "src/empty/leaf");

    PathUtil::CopyFile(dir / "src/a.txt", dir / "one/two/a.txt", false);
    EXPECT_EQ(dir.Read("one/two/a.txt"), "A");
    // The source is changed so that a refused copy and an overwriting one leave different content
    // in the target.
    dir.Write("src/a.txt", "A2");
    EXPECT_THROW(PathUtil::CopyFile(dir / "src/a.txt", dir / "one/two/a.txt", false), Runtime::Exception);
    // The refused copy must leave the existing target as it was.
    EXPECT_EQ(dir.Read("one/two/a.txt"), "A");
    PathUtil::CopyFile(dir / "src/a.txt", dir / "one/two/a.txt", true);
    EXPECT_EQ(dir.Read("one/two/a.txt"), "A2");
    EXPECT_THROW(PathUtil::CopyFile(dir / "src/none.txt", dir / "none.txt", true), Runtime::Exception);

    Strings filtered;
    PathUtil::CopyFiles(
        dir / "src", dir / "dst", "*.txt", false,
        [&](const std::string& entry) {
            filtered.push_back(entry);
            return true;
        },
        SearchOption::AllDirectories);
    EXPECT_EQ(dir.Read("dst/a.txt"), "A2");
    EXPECT_EQ(dir.Read("dst/x/b.txt"), "B");
    EXPECT_FALSE(fs::exists(dir / "dst/x/skip.bin"));
    // While copying, the filter sees full source paths, not relative ones, and again only those
    // that match the pattern.
    EXPECT_EQ(Sorted(filtered), (Strings{dir / "src/a.txt", dir / "src/x/b.txt"}));

    PathUtil::CopyDirectories(dir / "src", dir / "tree", "*", nullptr, SearchOption::AllDirectories);
    EXPECT_TRUE(fs::is_directory(dir / "tree/empty/leaf"));
    EXPECT_TRUE(fs::is_directory(dir / "tree/x"));
    // CopyDirectories recreates the folder tree, empty folders included, but copies no files.
    EXPECT_FALSE(fs::exists(dir / "tree/a.txt"));
}

TEST(PathUtil, PatternRule) {
    // The pattern must cover the whole name, so "*.lua" rejects "a.luac". A star matches any run
    // of characters, even none, and a question mark exactly one, so "a*?c" needs at least three
    // characters and rejects "ac". The pattern "*.*" also accepts names without a dot. In "abbc"
    // against "a*b*c" the second star takes up the extra "b".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a.lua", "*.lua", true},   {"a.luac", "*.lua", false}, {"a.lua", "?.lua", true},
        {"ab.lua", "?.lua", false}, {"noext", "*.*", true},     {"x", "*", true},
        {"abc", "a*c", true},       {"ac", "a*?c", false},      {"abbc", "a*b*c", true},
    };
    for (auto [name, pattern, expected] : cases)
        EXPECT_EQ(PathUtil::MatchesPattern(name, pattern), expected) << name << " ~ " << pattern;
}
