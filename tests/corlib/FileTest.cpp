/*
 * Exercises the file-facing parts of the library: virtual mounts, script loading and
 * precompilation, and LZMA coding. Each test builds its inputs in a temporary directory, calls the
 * API on them, and then checks return values, script results or the files left on disk. The
 * system's zip and xz programs supply archives and an independent check of the compressed format.
 * Scripts reach files only through a mount, so mounting and, for relative names, setting the root
 * path come before running them.
 */
#include "CorlibFixture.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Runs a program with an argument vector and returns its exit status.
int Spawn(std::vector<std::string> arguments) {
    // The pointers refer to the strings' own buffers, which live as long as the by-value
    // parameter. The list must end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so callers give the program's full path.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int32_t Encode(const std::string& in, const std::string& out) {
    // The round-trip test checks these settings in the header: 3, 0 and 2 form the properties
    // byte, and 0x1000000 is the dictionary size.
    return nvkLzma_EncodeFile(in.c_str(), out.c_str(), 5, 0x1000000, 3, 0, 2, 32, 2, nullptr);
}

int32_t Decode(const std::string& in, const std::string& out) {
    return nvkLzma_DecodeFile(in.c_str(), out.c_str(), nullptr);
}

// Runs a script file by its path and reads its one result as text; empty when it failed.
std::string ExecuteFile(const char* path) {
    int32_t mark = nvkLua_BeginExecute();
    std::string result;
    const char* text = nullptr;
    int32_t length = 0;
    // The text is copied before EndExecute drops the value it belongs to.
    if (nvkLua_Execute(path) && nvkLua_GetString(-1, &text, &length) && text)
        result.assign(text, static_cast<size_t>(length));
    nvkLua_EndExecute(mark);
    return result;
}

using Files = CorlibTest;

TEST_F(Files, RequireLoadsModulesThroughTheMountUnderTheRootPath) {
    TempDirectory dir;
    dir.Write("script/main.lua", "return require('a.b').name .. require('a.c').name");
    dir.Write("script/a/b.lua", "return { name = 'b' }");
    dir.Write("script/a/c/init.lua", "return { name = 'c' }");
    // Lies beside the mounted folder, so any script that manages to load it has climbed out of the
    // mount.
    dir.Write("secret.lua", "return 'escaped'");
    ASSERT_TRUE(nvkFileSystem_Mount((dir / "script").c_str(), "/script", 1));
    // The trailing slash is dropped from the stored path.
    nvkLua_SetRootPath("/script/");
    EXPECT_STREQ(nvkLua_GetRootPath(), "/script");

    // Dots become slashes. There is no a/c.lua, so the search goes on to a/c/init.lua; the second
    // result of require is the path that was found.
    EXPECT_EQ(String("select(2, require('a.c'))"), "/script/a/c/init.lua") << "the loader data is the path";
    EXPECT_EQ(ExecuteFile("main.lua"), "bc");
    EXPECT_FALSE(Run("require('missing')"));
    EXPECT_TRUE(Logged("no file '/script/missing.lua'"));

    // Tries an absolute path, one relative to the root, and one that goes down before climbing:
    // /script/a/../../secret.lua comes out as /secret.lua.
    for (const char* path : {"/script/../secret.lua", "../secret.lua", "/script/a/../../secret.lua"})
        EXPECT_FALSE(nvkLua_Execute(path)) << path;
    EXPECT_FALSE(Run("require('a/../../secret')"));
    EXPECT_TRUE(nvkLua_Execute("/script/a/../main.lua")) << "'..' inside the mount is fine";
    // These direct calls took no mark, so their results are cleared by hand.
    nvkLua_SetTop(0);
}

// A folder inside a zip archive is mounted as a directory is, so `require` loads through the archive.
TEST_F(Files, RequireLoadsModulesThroughAMountedArchive) {
    TempDirectory dir;
    dir.Write("tree/assets/assets/script/main.lua", "return require('a.b').name .. require('a.c').name");
    dir.Write("tree/assets/assets/script/a/b.lua", "return { name = 'b' }");
    dir.Write("tree/assets/assets/script/a/c/init.lua", "return { name = 'c' }");
    dir.Write("tree/assets/assets/secret.lua", "return 'escaped'");
    // Zipping from inside the tree makes entry names start at assets/, and writing to ../game.zip
    // keeps the archive from including itself.
    ASSERT_EQ(Spawn({"/bin/sh", "-c", "cd '" + (dir / "tree") + "' && zip -q -r -X ../game.zip ."}), 0);
    dir.Write("not-a-zip", "plain text");

    // One path names both the archive and a folder within it; the part after game.zip is looked up
    // inside.
    ASSERT_TRUE(nvkFileSystem_Mount((dir / "game.zip/assets/assets/script").c_str(), "/script", 0));
    nvkLua_SetRootPath("/script");
    EXPECT_EQ(String("select(2, require('a.c'))"), "/script/a/c/init.lua");
    EXPECT_EQ(ExecuteFile("main.lua"), "bc");
    EXPECT_FALSE(Run("require('missing')"));
    EXPECT_FALSE(Run("require('a/../../secret')")) << "'..' never climbs above the mounted folder";

    // The whole archive mounted, a path under no file, and a file that is not an archive.
    EXPECT_TRUE(nvkFileSystem_Mount((dir / "game.zip").c_str(), "/whole", 0));
    EXPECT_EQ(String("require('/whole/assets/assets/script/a/b').name"), "b");
    EXPECT_FALSE(nvkFileSystem_Mount((dir / "none.zip/assets").c_str(), "/m", 0));
    EXPECT_FALSE(nvkFileSystem_Mount((dir / "not-a-zip/assets").c_str(), "/m", 0));
    nvkLua_SetTop(0);
}

TEST_F(Files, MountsMatchOnSegmentBoundariesAndReplaceEachOther) {
    // Both directories hold an x.lua with a different result, so the number returned tells which
    // mount served the file.
    TempDirectory one;
    TempDirectory two;
    one.Write("x.lua", "return 1");
    two.Write("x.lua", "return 2");
    ASSERT_TRUE(nvkFileSystem_Mount(one.Path().c_str(), "/data", 0));
    ASSERT_TRUE(nvkFileSystem_Mount(two.Path().c_str(), "/data/deeper", 0));
    auto run = [](const char* path) {
        int32_t mark = nvkLua_BeginExecute();
        int64_t value = 0;
        bool ok = nvkLua_Execute(path) && nvkLua_GetInt64(-1, &value);
        nvkLua_EndExecute(mark);
        // -1 stands for any failure and cannot be confused with the scripts' 1 and 2.
        return ok ? value : -1;
    };
    EXPECT_EQ(run("/data/x.lua"), 1);
    EXPECT_EQ(run("/data/deeper/x.lua"), 2) << "the longest mount wins";
    EXPECT_EQ(run("/database/x.lua"), -1) << "/database is not under /data";
    ASSERT_TRUE(nvkFileSystem_Mount(two.Path().c_str(), "/data", 0));
    EXPECT_EQ(run("/data/x.lua"), 2) << "a mount again replaces";
    // A replaced mount is gone, not stacked: one unmount removes the path, a second finds nothing,
    // and the first directory does not come back.
    EXPECT_TRUE(nvkFileSystem_Unmount("/data"));
    EXPECT_FALSE(nvkFileSystem_Unmount("/data"));
    EXPECT_EQ(run("/data/x.lua"), -1);
    EXPECT_FALSE(nvkFileSystem_Mount((one / "none").c_str(), "/m", 0)) << "no such directory";
    // A mount point must be absolute and free of '..'.
    EXPECT_FALSE(nvkFileSystem_Mount(one.Path().c_str(), "relative", 0));
    EXPECT_FALSE(nvkFileSystem_Mount(one.Path().c_str(), "/a/../b", 0));
}

TEST_F(Files, PrecompiledScriptsRunLikeTheirSource) {
    TempDirectory dir;
    dir.Write("src.lua", "local t = {...} return 40 + 2, select('#', ...)");
    dir.Write("broken.lua", "return {");
    // A non-null start value proves that success writes null here.
    const char* error = "unset";
    ASSERT_TRUE(
        nvkCommand_PrecompileLuaScript((dir / "src.lua").c_str(), (dir / "out.luac").c_str(), &error));
    EXPECT_EQ(error, nullptr);
    // Binary Lua chunks begin with an escape byte followed by "Lua".
    EXPECT_EQ(ReadAll(dir / "out.luac").substr(0, 4), "\x1bLua");
    ASSERT_TRUE(nvkFileSystem_Mount(dir.Path().c_str(), "/m", 0));
    int32_t mark = nvkLua_BeginExecute();
    ASSERT_TRUE(nvkLua_Execute("/m/out.luac"));
    int32_t value = 0;
    // The chunk returns 42 and its argument count, so the first result is at -2.
    EXPECT_TRUE(nvkLua_GetInt32(-2, &value));
    EXPECT_EQ(value, 42);
    nvkLua_EndExecute(mark);

    // The caller owns the compiled handle and can call it until it is freed.
    uint32_t compiled = nvkLua_Compile("/m/out.luac");
    ASSERT_NE(compiled, NVK_NO_HANDLE);
    mark = nvkLua_BeginCall(compiled);
    nvkLua_PushInt32(1);
    nvkLua_PushInt32(2);
    // Two arguments in, two results out: the top one is select('#', ...), hence 2.
    ASSERT_TRUE(nvkLua_ProtectedCall(2, 2));
    EXPECT_TRUE(nvkLua_GetInt32(-1, &value));
    EXPECT_EQ(value, 2) << "a compiled chunk takes arguments";
    nvkLua_EndCall(mark);
    nvkNativeObject_Free(compiled);
    EXPECT_EQ(nvkLua_Compile("/m/none.lua"), NVK_NO_HANDLE);

    EXPECT_FALSE(
        nvkCommand_PrecompileLuaScript((dir / "broken.lua").c_str(), (dir / "bad.luac").c_str(), &error));
    ASSERT_NE(error, nullptr);
    EXPECT_NE(std::string(error).find("broken.lua"), std::string::npos) << error;
    // A script that fails to compile must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.luac"));
    EXPECT_FALSE(
        nvkCommand_PrecompileLuaScript((dir / "none.lua").c_str(), (dir / "x.luac").c_str(), &error));
    EXPECT_NE(std::string(error).find("none.lua"), std::string::npos) << error;
}

TEST_F(Files, LzmaRoundTripsEmptySmallAndLargeFiles) {
    TempDirectory dir;
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    std::string large;
    // About 3 MiB, where every seventh byte is random and the rest follow a repeating letter
    // pattern, so the data compresses but not trivially.
    for (int i = 0; i < 3 << 20; ++i)
        large.push_back(static_cast<char>(i % 7 == 0 ? random() : 'a' + i % 13));
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {{"empty", ""}, {"small", "hello, lzma"}, {"large", large}};
    for (const Case& c : cases) {
        std::string in = dir / (std::string(c.name) + ".bin");
        dir.Write(std::string(c.name) + ".bin", c.content);
        ASSERT_EQ(Encode(in, in + ".lzma"), NVK_SZ_OK) << c.name;
        std::string packed = ReadAll(in + ".lzma");
        // The header takes 13 bytes even for empty input: one of properties, four of dictionary
        // size and eight of uncompressed size.
        ASSERT_GE(packed.size(), 13u) << c.name;
        // With settings 3, 0 and 2 this is (2 * 5 + 0) * 9 + 3 = 93, or 0x5d.
        EXPECT_EQ(static_cast<uint8_t>(packed[0]), (2 * 5 + 0) * 9 + 3) << c.name << ": properties byte";
        // 0x1000000 in little-endian order is 00 00 00 01. The length is given because a plain
        // literal would end at the first zero.
        EXPECT_EQ(packed.substr(1, 4), std::string("\0\0\0\1", 4)) << c.name << ": dictionary size";
        ASSERT_EQ(Decode(in + ".lzma", in + ".out"), NVK_SZ_OK) << c.name;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of content.
        EXPECT_TRUE(ReadAll(in + ".out") == c.content) << c.name;
        ASSERT_EQ(Spawn({"/usr/bin/xz", "--format=lzma", "-t", "-q", in + ".lzma"}), 0)
            << c.name << ": xz reads what corlib writes";
    }
}

TEST_F(Files, LzmaDecodesWhatXzWrites) {
    TempDirectory dir;
    std::string content;
    for (int i = 0; i < 100000; ++i)
        content += std::to_string(i) + ",";
    dir.Write("data.txt", content);
    // -k keeps data.txt; the result appears beside it as data.txt.lzma.
    ASSERT_EQ(Spawn({"/usr/bin/xz", "--format=lzma", "-k", "-q", dir / "data.txt"}), 0);
    ASSERT_EQ(Decode(dir / "data.txt.lzma", dir / "out.txt"), NVK_SZ_OK);
    EXPECT_TRUE(ReadAll(dir / "out.txt") == content);
}

TEST_F(Files, LzmaFailuresGiveTheirStatusAndLeaveNoOutput) {
    TempDirectory dir;
    std::string content(200000, 'x');
    for (size_t i = 0; i < content.size(); i += 3)
        content[i] = static_cast<char>('a' + i % 26);
    dir.Write("in.bin", content);
    ASSERT_EQ(Encode(dir / "in.bin", dir / "good.lzma"), NVK_SZ_OK);
    std::string packed = ReadAll(dir / "good.lzma");
    // The header is intact but the stream stops halfway, so decoding runs out of input.
    dir.Write("truncated.lzma", packed.substr(0, packed.size() / 2));
    std::string corrupt = packed;
    // Flipping bytes 20 to 59 spares the 13-byte header, so the failure comes from the data, not
    // from the settings.
    for (size_t i = 20; i < 60; ++i)
        corrupt[i] = static_cast<char>(~corrupt[i]);
    dir.Write("corrupt.lzma", corrupt);
    std::string badHeader = packed;
    // 255 is above the largest valid properties byte, (4 * 5 + 4) * 9 + 8 = 224.
    badHeader[0] = static_cast<char>(0xFF);
    dir.Write("header.lzma", badHeader);
    dir.Write("empty.lzma", "");
    // Present before decoding, to show that a failed decode leaves an existing output untouched.
    dir.Write("existing.out", "keep me");
    // 19 bytes whose header asks for a 4 GiB dictionary: refused by the decoder's memory limit.
    dir.Write("dictionary.lzma",
              std::string("\x5d\xff\xff\xff\xff", 5) + std::string(8, '\xff') + std::string(6, '\0'));

    struct Case {
        const char* input;
        const char* output;
        int32_t status;
    } cases[] = {
        {"truncated.lzma", "t.out", NVK_SZ_ERROR_INPUT_EOF},
        {"corrupt.lzma", "c.out", NVK_SZ_ERROR_DATA},
        {"header.lzma", "h.out", NVK_SZ_ERROR_UNSUPPORTED},
        {"empty.lzma", "e.out", NVK_SZ_ERROR_INPUT_EOF},
        {"none.lzma", "n.out", NVK_SZ_ERROR_READ},
        {"truncated.lzma", "existing.out", NVK_SZ_ERROR_INPUT_EOF},
        {"good.lzma", "no/such/dir.out", NVK_SZ_ERROR_WRITE},
        {"dictionary.lzma", "d.out", NVK_SZ_ERROR_MEM},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(dir / c.input, dir / c.output), c.status) << c.input;
        // This file exists from the start, so its content is checked after the loop instead.
        if (std::string(c.output) != "existing.out") {
            EXPECT_FALSE(std::filesystem::exists(dir / c.output)) << c.input;
        }
    }
    EXPECT_EQ(ReadAll(dir / "existing.out"), "keep me");
    // The eight are in.bin, existing.out and the six .lzma files written above; a leftover from a
    // failed decode would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 8)
        << "no temporary is left";

    // Here 9 replaces the 3 used by Encode, beyond the format's limit of 8; the next call passes
    // 12 where Encode passes 5.
    EXPECT_EQ(nvkLzma_EncodeFile((dir / "in.bin").c_str(), (dir / "p.lzma").c_str(), 5, 0x1000000, 9, 0, 2,
                                 32, 2, nullptr),
              NVK_SZ_ERROR_PARAM);
    EXPECT_EQ(nvkLzma_EncodeFile((dir / "in.bin").c_str(), (dir / "p.lzma").c_str(), 12, 0, 3, 0, 2, 32, 2,
                                 nullptr),
              NVK_SZ_ERROR_PARAM);
    EXPECT_EQ(nvkLzma_DecodeFile(nullptr, (dir / "p.out").c_str(), nullptr), NVK_SZ_ERROR_PARAM);
    // A nonzero return from the progress callback stops the decoding, and the partial output must
    // not remain.
    auto cancel = +[](uint64_t, uint64_t) -> int32_t { return 1; };
    EXPECT_EQ(nvkLzma_DecodeFile((dir / "good.lzma").c_str(), (dir / "p.out").c_str(), cancel),
              NVK_SZ_ERROR_PROGRESS);
    EXPECT_FALSE(std::filesystem::exists(dir / "p.out"));
}

} // namespace
