/*
 * Exercises the virtual file system over two kinds of storage, a plain directory and a directory
 * inside a zip archive. Each test starts from an initialized system without mounts, mounts what it
 * needs and then works through mount paths or disk paths, which are meant to reach the same files.
 * Many cases are run against both kinds because they answer differently: an archive reports a
 * missing file with an empty result where a directory throws. Later tests cover the life of a
 * mount, namely when an archive is released, what happens after shutdown and what happens at
 * process exit.
 */
#include "Corlib/FileSystem/FileSystem.h"

#include "Corlib/FileSystem/CompressBundle.h"
#include "Corlib/FileSystem/FileBundle.h"
#include "Engine/Core/Application.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/ZipFile/ZipFile.h"
#include "Runtime/Exception.h"
#include "TempDirectory.h"
#include "ZipFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace Core;
using namespace OrrinTest;

namespace {

// Listings are compared as sets in effect, so no test depends on the order in which a directory or
// archive yields its entries. The expected lists must be written in sorted order.
std::vector<std::string> Sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Returns a marker text when nothing is thrown, so a missing exception shows up as a readable
// mismatch. Only the runtime's own exception type is caught; another type would escape and fail
// the test.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "<no exception>";
}

// A local directory and a package archive whose data lies under "assets/assets", as on a device.
class FileSystemTest : public ::testing::Test {
protected:
    // The order of these members matters: the later paths are built from the earlier ones as the
    // fixture is constructed, so dir must come first and package before data.
    TempDirectory dir;
    std::string local = dir / "local";
    std::string package = dir / "package.apk";
    std::string data = package + "/assets/assets";

    void SetUp() override {
        std::filesystem::create_directories(local + "/sub");
        WriteAll(local + "/a.txt", "local a");
        WriteAll(local + "/sub/b.txt", "local b");
        WriteAll(local + "/empty.txt", "");
        // The last entry lies one level above the data root, to show that a mount of the inner
        // directory does not expose its surroundings.
        MakeZip(package, {{"assets/assets/app.json", "{\"version\":\"1.0\"}"},
                          {"assets/assets/script/main.lua", "return 1"},
                          {"assets/assets/script/lib/util.lua", "return 2"},
                          {"assets/other.txt", "outside the data root"}});
        FileSystem::Init();
    }
    // Runs before the fixture's members are destroyed, so mounted archives are let go before the
    // temporary directory goes.
    void TearDown() override { FileSystem::Shutdown(); }
};

} // namespace

TEST_F(FileSystemTest, MountsADirectoryAndADirectoryInsideAnArchive) {
    std::vector<std::string> logged;
    // The listener holds a reference to the local list, so it is removed below, before the list
    // goes out of scope.
    auto id = Orrin::Diagnostics::AddLogMessageListener(
        [&](Orrin::LogLevel, const std::string& message) { logged.push_back(message); });
    EXPECT_TRUE(FileSystem::Mount(data, "/data", false, false));
    // The third argument makes the mount writable and the fourth asks for a native mount as well.
    EXPECT_TRUE(FileSystem::Mount(local, "/local", true, false));
    Orrin::Diagnostics::RemoveLogMessageListener(id);
    EXPECT_EQ(logged,
              (std::vector<std::string>{"mount " + data + " -> /data", "mount " + local + " -> /local"}));

    EXPECT_EQ(FileSystem::ReadText("/data/app.json"), "{\"version\":\"1.0\"}");
    EXPECT_EQ(FileSystem::ReadText("/local/sub/b.txt"), "local b");
    EXPECT_TRUE(FileSystem::DirectoryExist("/data/script/lib"));
    // The entry exists in the archive as assets/other.txt, but the mount begins at assets/assets.
    EXPECT_FALSE(FileSystem::FileExist("/data/other.txt"));
    EXPECT_EQ(FileSystem::FileLength("/data/script/main.lua"), 8);
    // A disk path inside the archive reaches the same entry.
    EXPECT_EQ(FileSystem::ReadText(data + "/script/main.lua"), "return 1");
    auto stream = FileSystem::OpenRead("/data/script/main.lua");
    // "return 1" is exactly eight bytes, and no terminating zero is read.
    char text[8];
    EXPECT_EQ(stream->Read(text, sizeof text), 8u);
}

TEST_F(FileSystemTest, MountingAnArchiveFileItselfListsFromItsRoot) {
    ASSERT_TRUE(FileSystem::Mount(package, "/pkg", false, false));
    EXPECT_EQ(FileSystem::ReadText("/pkg/assets/other.txt"), "outside the data root");
    // Only the first level is asked for, so the second "assets" below it is not listed.
    EXPECT_EQ(FileSystem::GetDirectories("/pkg", nullptr, false, PathMode::Relative),
              std::vector<std::string>{"assets"});
}

TEST_F(FileSystemTest, AMountPathIsTakenOnce) {
    ASSERT_TRUE(FileSystem::Mount(local, "/local", true, false));
    // The same disk path again is a success without a second mount, native or not: a native call would
    // fail here, since no corlib mount table exists in this test.
    EXPECT_TRUE(FileSystem::Mount(local, "/local", true, true));
    // A different disk path under a mount path already in use is refused, and the first mount goes
    // on serving, as the last check shows.
    EXPECT_FALSE(FileSystem::Mount(data, "/local", false, false));
    EXPECT_FALSE(FileSystem::Mount(dir / "missing/deeper", "/missing", false, false));
    EXPECT_EQ(FileSystem::ReadText("/local/a.txt"), "local a");
}

TEST_F(FileSystemTest, AnArchiveOpenForWritingCannotBeMountedReadOnly) {
    auto writer = Orrin::ZipFile::OpenWrite(package, false);
    // The message says that opening the zip for reading failed because it is already open for
    // writing.
    EXPECT_EQ(Message([&] { FileSystem::Mount(data, "/data", false, false); }),
              "读方法打开zip文件失败. 文件已被写方法打开. path=" + package);
    writer->Close();
    // The failed mount must leave nothing behind, so the path is still unknown here. Once the
    // writer has closed, the same mount succeeds.
    EXPECT_FALSE(FileSystem::FileExist("/data/app.json"));
    EXPECT_TRUE(FileSystem::Mount(data, "/data", false, false));
}

TEST_F(FileSystemTest, PathsResolveOnSegmentBoundaries) {
    ASSERT_TRUE(FileSystem::Mount(local, "/data", true, false));
    // Each case gives a path and its three forms. With the directory mounted at /data, the path
    // /data/x/y becomes x/y under the directory on disk, stays as it is as a mount path and is x/y
    // as a relative path. Disk paths go in as well, so the mapping is checked in both directions.
    struct Case {
        std::string path, disk, mount, relative;
    } cases[] = {
        {"/data", local, "/data", ""},
        {"/data/x/y", local + "/x/y", "/data/x/y", "x/y"},
        {local + "/x", local + "/x", "/data/x", "x"},
        // Merely sharing the text of the mount path does not put a path under it.
        {"/database/x", "/database/x", "/database/x", "/database/x"},
        {local + "2/x", local + "2/x", local + "2/x", local + "2/x"},
    };
    // A path under no mount comes back unchanged from all three calls, even from the relative one.
    for (const auto& c : cases) {
        EXPECT_EQ(FileSystem::ResolveDiskPath(c.path), c.disk) << c.path;
        EXPECT_EQ(FileSystem::ResolveMountPath(c.path), c.mount) << c.path;
        EXPECT_EQ(FileSystem::ResolveRelativePath(c.path), c.relative) << c.path;
    }

    // Asked directly, without the mount table. An empty relative path gives the root itself with
    // no slash added at the end.
    FileBundle bundle("/m", "/d", false);
    EXPECT_EQ(bundle.ResolveDiskPath(""), "/d");
    EXPECT_EQ(bundle.ResolveDiskPath("rel/x"), "/d/rel/x");
    EXPECT_EQ(bundle.ResolveMountPath(""), "/m");
    EXPECT_EQ(bundle.ResolveMountPath("/d"), "/m");
}

TEST_F(FileSystemTest, ListingsOfADirectoryInEachMode) {
    ASSERT_TRUE(FileSystem::Mount(local, "/local", true, false));
    using List = std::vector<std::string>;
    // A filter keeps the paths for which it returns true, and a null filter keeps them all.
    auto underSub = [](const std::string& p) { return p.find("sub") != std::string::npos; };
    // The listings run while this table is being built, so the mount above has to come first.
    struct Case {
        const char* what;
        List actual, expected;
    } cases[] = {
        {"mount",
         FileSystem::GetFiles("/local", nullptr, true, PathMode::Mount),
         {"/local/a.txt", "/local/empty.txt", "/local/sub/b.txt"}},
        {"disk",
         FileSystem::GetFiles("/local", nullptr, true, PathMode::Disk),
         {local + "/a.txt", local + "/empty.txt", local + "/sub/b.txt"}},
        {"relative",
         FileSystem::GetFiles("/local", nullptr, true, PathMode::Relative),
         {"a.txt", "empty.txt", "sub/b.txt"}},
        {"flat", FileSystem::GetFiles("/local", nullptr, false, PathMode::Relative), {"a.txt", "empty.txt"}},
        {"filtered mount",
         FileSystem::GetFiles("/local", underSub, true, PathMode::Mount),
         {"/local/sub/b.txt"}},
        {"directories", FileSystem::GetDirectories("/local", nullptr, true, PathMode::Mount), {"/local/sub"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sorted(c.actual), c.expected) << c.what;

    // A value outside the modes is an error that names the bundle, the path and the number, rather
    // than an empty list.
    EXPECT_EQ(Message([] { FileSystem::GetFiles("/local", nullptr, true, static_cast<PathMode>(7)); }),
              "非法PathMode. bundle=/local, path=/local, mode=7");
}

TEST_F(FileSystemTest, ListingsOfAnArchiveDirectoryInEachMode) {
    ASSERT_TRUE(FileSystem::Mount(data, "/data", false, false));
    using List = std::vector<std::string>;
    // The expected results follow the directory version, so callers need not know which storage is
    // behind a mount. Relative paths count from the listed directory, not from the mount: listing
    // /data/script gives main.lua, not script/main.lua. A directory that does not exist in the
    // archive gives an empty list.
    struct Case {
        const char* what;
        List actual, expected;
    } cases[] = {
        {"mount",
         FileSystem::GetFiles("/data/script", nullptr, true, PathMode::Mount),
         {"/data/script/lib/util.lua", "/data/script/main.lua"}},
        {"disk",
         FileSystem::GetFiles("/data/script", nullptr, true, PathMode::Disk),
         {package + "/assets/assets/script/lib/util.lua", package + "/assets/assets/script/main.lua"}},
        {"relative",
         FileSystem::GetFiles("/data/script", nullptr, true, PathMode::Relative),
         {"lib/util.lua", "main.lua"}},
        {"the mount root", FileSystem::GetFiles("/data", nullptr, false, PathMode::Relative), {"app.json"}},
        {"filtered",
         FileSystem::GetFiles(
             "/data", [](const std::string& p) { return p.ends_with("util.lua"); }, true, PathMode::Mount),
         {"/data/script/lib/util.lua"}},
        {"directories",
         FileSystem::GetDirectories("/data", nullptr, true, PathMode::Mount),
         {"/data/script", "/data/script/lib"}},
        {"a missing directory", FileSystem::GetFiles("/data/none", nullptr, true, PathMode::Mount), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sorted(c.actual), c.expected) << c.what;
    // The mode is printed as a signed number, so -1 appears as it was passed.
    EXPECT_EQ(Message([] { FileSystem::GetFiles("/data", nullptr, true, static_cast<PathMode>(-1)); }),
              "非法PathMode. bundle=/data, path=/data, mode=-1");
}

TEST_F(FileSystemTest, ReadOnlyBundlesRefuseChanges) {
    ASSERT_TRUE(FileSystem::Mount(local, "/ro", false, false));
    ASSERT_TRUE(FileSystem::Mount(data, "/data", false, false));
    // Both roots get the same calls although a.txt and sub exist only in the directory, and
    // app.json and script only in the archive. Each root thus meets refusals for things it has and
    // for things it lacks.
    for (std::string root : {"/ro", "/data"}) {
        EXPECT_FALSE(FileSystem::Write(root + "/new.txt", Bytes("x"))) << root;
        EXPECT_FALSE(FileSystem::WriteText(root + "/new.txt", "x")) << root;
        EXPECT_FALSE(FileSystem::DeleteFile(root + "/a.txt")) << root;
        EXPECT_FALSE(FileSystem::DeleteFile(root + "/app.json")) << root;
        EXPECT_FALSE(FileSystem::CreateDirectory(root + "/made")) << root;
        EXPECT_FALSE(FileSystem::DeleteDirectory(root + "/sub")) << root;
        EXPECT_FALSE(FileSystem::DeleteDirectory(root + "/script")) << root;
        EXPECT_FALSE(FileSystem::FileExist(root + "/new.txt")) << root;
    }
    // A read-only directory answers with a null stream, while an archive throws, because it offers
    // no writable streams at all.
    EXPECT_EQ(FileSystem::OpenWrite("/ro/a.txt"), nullptr);
    // Read from disk, past the file system under test, to show that the refused calls changed
    // nothing.
    EXPECT_EQ(ReadAll(local + "/a.txt"), "local a");
    EXPECT_TRUE(FileSystem::DirectoryExist("/data/script"));
    EXPECT_EQ(Message([] { FileSystem::OpenWrite("/data/app.json"); }),
              "ZipFile不支持以可写的方式打开文件流");
}

TEST_F(FileSystemTest, AWritableArchiveBundleKeepsItsEntriesAndStoresWrites) {
    std::string patch = dir / "patch.zip";
    MakeZip(patch, {{"old.txt", "old"}});
    ASSERT_TRUE(FileSystem::Mount(patch, "/patch", true, false));
    // The parent directory dir is not in the archive beforehand, so a write must not depend on a
    // CreateDirectory call.
    EXPECT_TRUE(FileSystem::WriteText("/patch/dir/new.txt", "new"));
    EXPECT_EQ(FileSystem::ReadText("/patch/old.txt"), "old");
    EXPECT_EQ(FileSystem::ReadText("/patch/dir/new.txt"), "new");
    EXPECT_TRUE(FileSystem::CreateDirectory("/patch/made"));
    EXPECT_TRUE(FileSystem::DirectoryExist("/patch/made"));
    // Even a writable archive mount refuses a writable stream; content goes in whole through Write
    // or WriteText.
    EXPECT_EQ(Message([] { FileSystem::OpenWrite("/patch/x.txt"); }), "ZipFile不支持以可写的方式打开文件流");
    EXPECT_TRUE(FileSystem::DeleteFile("/patch/old.txt"));
    EXPECT_FALSE(FileSystem::DeleteFile("/patch/old.txt"));
    // The mount is released first, so that the archive is reopened below as a finished file and
    // the checks see what was really stored.
    EXPECT_TRUE(FileSystem::Unmount("/patch", false));

    auto zip = Orrin::ZipFile::OpenRead(patch);
    EXPECT_EQ(zip->GetFiles(nullptr, true), std::vector<std::string>{"dir/new.txt"});
    // Method 0 in the zip format means stored without compression.
    EXPECT_EQ(zip->GetFileEntry("dir/new.txt")->CompressionMethod(), 0);
    zip->Close();
}

TEST_F(FileSystemTest, WholeAndRangeReads) {
    ASSERT_TRUE(FileSystem::Mount(local, "/local", true, false));
    ASSERT_TRUE(FileSystem::Mount(data, "/data", false, false));
    // An empty file gives an empty vector, which differs from the missing value given for an
    // absent archive entry.
    EXPECT_EQ(FileSystem::Read("/local/empty.txt"), std::vector<uint8_t>{});
    EXPECT_EQ(FileSystem::Read("/data/missing.txt"), std::nullopt);
    EXPECT_EQ(FileSystem::ReadText("/data/missing.txt"), std::nullopt);
    EXPECT_EQ(FileSystem::FileLength("/data/missing.txt"), -1);
    EXPECT_EQ(FileSystem::OpenRead("/data/missing.txt"), nullptr);
    // A missing file of a directory is the platform's failure, not a refusal.
    EXPECT_THROW(FileSystem::Read("/local/missing.txt"), Runtime::Exception);
    EXPECT_THROW(FileSystem::OpenRead("/local/missing.txt"), Runtime::Exception);

    // Past the end: the archive reads what there is and succeeds, the directory fails.
    std::vector<uint8_t> buffer(12, '-');
    // Eight bytes are available for the ten asked for. They land at positions 2 to 9 of the
    // twelve-byte buffer, and the dashes at both ends show that nothing else was touched.
    EXPECT_TRUE(FileSystem::Read("/data/script/main.lua", buffer, 2, 10));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "--return 1--");
    // The file holds seven bytes, so asking for twelve fails, while asking for exactly seven
    // succeeds.
    EXPECT_FALSE(FileSystem::Read("/local/a.txt", buffer, 0, 12));
    EXPECT_TRUE(FileSystem::Read("/local/a.txt", buffer, 0, 7));
    // Starting at 6 with 7 bytes would end at 13 in a buffer of 12, so the range is rejected as an
    // assertion before it can reach past the buffer. Write checks its source range in the same
    // way.
    EXPECT_EQ(Message([&] { FileSystem::Read("/local/a.txt", buffer, 6, 7); }), "Assert failed");
    EXPECT_EQ(Message([&] { FileSystem::Write("/local/a.txt", buffer, 6, 7); }), "Assert failed");
}

TEST_F(FileSystemTest, TextsKeepAReadByteOrderMarkAndWriteNone) {
    ASSERT_TRUE(FileSystem::Mount(local, "/local", true, false));
    WriteAll(local + "/bom.txt", "\xEF\xBB\xBFtext");
    // The three mark bytes stay in the returned text, so a caller that parses it has to deal with
    // them.
    EXPECT_EQ(FileSystem::ReadText("/local/bom.txt"), "\xEF\xBB\xBFtext");
    EXPECT_TRUE(FileSystem::WriteText("/local/out.txt", "中文"));
    EXPECT_EQ(ReadAll(local + "/out.txt"), "中文");
    // A missing text is refused and creates no file, unlike an empty text, which is a value.
    EXPECT_FALSE(FileSystem::WriteText("/local/none.txt", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(local + "/none.txt"));
}

TEST_F(FileSystemTest, TheRawPathBundleServesUnmountedPaths) {
    std::string raw = dir / "raw/file.bin";
    EXPECT_TRUE(FileSystem::CreateDirectory(dir / "raw"));
    // Longer than what is written next, so the following checks would find leftover bytes if Write
    // did not cut the old content off.
    WriteAll(raw, "a much longer old content");
    EXPECT_TRUE(FileSystem::Write(raw, Bytes("short")));
    EXPECT_EQ(ReadAll(raw), "short");
    EXPECT_EQ(FileSystem::FileLength(raw), 5);
    EXPECT_EQ(Sorted(FileSystem::GetFiles(dir / "raw", nullptr, false, PathMode::Relative)),
              std::vector<std::string>{"file.bin"});
    // With no mount above it, the disk path serves as its own mount path.
    EXPECT_EQ(FileSystem::ResolveMountPath(raw), raw);
    EXPECT_TRUE(FileSystem::DeleteFile(raw));
    EXPECT_FALSE(FileSystem::FileExist(raw));
    EXPECT_TRUE(FileSystem::DeleteDirectory(dir / "raw"));
    EXPECT_FALSE(FileSystem::DirectoryExist(dir / "raw"));
}

TEST_F(FileSystemTest, AFileLengthBeyond32BitsRaises) {
    std::string huge = dir / "huge.bin";
    WriteAll(huge, "");
    // The size is 2147483649, two more than the largest signed 32-bit value. A length merely cut
    // to 32 bits would come out negative and could be mistaken for an error result.
    std::filesystem::resize_file(huge, (uint64_t(1) << 31) + 1); // sparse: no disk space is used
    try {
        FileSystem::FileLength(huge);
        // Reached only when no exception came; it ends the test as failed.
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::Overflow);
    }
    EXPECT_THROW(FileSystem::Read(huge), Runtime::Exception);
}

TEST_F(FileSystemTest, UnmountAndShutdownReleaseTheArchive) {
    ASSERT_TRUE(FileSystem::Mount(data, "/data", false, false));
    ASSERT_TRUE(FileSystem::Mount(local, "/local", true, false));
    // Any path inside a mount names the whole mount, so /data goes although /data/script was
    // passed.
    EXPECT_TRUE(FileSystem::Unmount("/data/script", false));
    EXPECT_FALSE(FileSystem::FileExist("/data/app.json"));
    // The registry no longer holds the package: it can be opened for writing.
    auto writer = Orrin::ZipFile::OpenWrite(package, false);
    writer->Close();

    ASSERT_TRUE(FileSystem::Mount(data, "/data", false, false));
    FileSystem::Shutdown();
    // A second Shutdown must do nothing, which also lets TearDown run after a test that has
    // already shut down.
    FileSystem::Shutdown();
    EXPECT_FALSE(FileSystem::IsInit());
    // Opening for writing succeeds only if Shutdown gave up its hold on the archive, since a
    // mounted package is open for reading.
    writer = Orrin::ZipFile::OpenWrite(package, false);
    writer->Close();
    try {
        FileSystem::FileExist("/data/app.json");
        FAIL();
    } catch (const Runtime::Exception& e) {
        // Use after Shutdown is reported as a null reference, not as a file that does not exist.
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::NullReference);
    }
    // Puts the system back into the state SetUp left it in.
    FileSystem::Init();
}

TEST_F(FileSystemTest, AProcessMayEndWithArchivesStillMounted) {
    // The child exits without Shutdown: the mount table's destructors release the archive at exit.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool mounted = FileSystem::Mount(data, "/data", false, false);
        // std::exit runs the destructors of static objects, which is the point here; _exit would
        // skip them. It does not unwind the stack, so the child leaves the fixture and its
        // temporary directory to the parent.
        std::exit(mounted && FileSystem::FileExist("/data/app.json") ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A crash in a destructor during exit would end the child by a signal and fail here, even
    // though the mount itself had worked.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(FileSystemTest, PackageAddressesFollowTheDataMount) {
    ASSERT_TRUE(FileSystem::Mount(data, "/data", false, false));
    // The path is shared by the whole process, so it is saved here and put back at the end.
    std::string before = Engine::Application::get_streamingAssetsPath();
    Engine::Application::set_streamingAssetsPath("jar:file:///app/base.apk!/assets");
    // The streaming path supplies the address up to the first assets, and the second assets and
    // the rest come from the mount. The result points to assets/assets/bundles/ui.bundle in the
    // package. No such entry exists in the fixture's archive, so the address is worked out without
    // looking for the file.
    EXPECT_EQ(FileSystem::ResolveAndroidJarPath("/data/bundles/ui.bundle"),
              "jar:file:///app/base.apk!/assets/assets/bundles/ui.bundle");
    // An address that is already in jar form comes back unchanged.
    EXPECT_EQ(FileSystem::ResolveAndroidJarPath("jar:file:///x!/y"), "jar:file:///x!/y");
    Engine::Application::set_streamingAssetsPath(before);
}
