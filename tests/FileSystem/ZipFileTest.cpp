/*
 * Exercises ZipFile against real archives in a temporary directory, from opening through listing,
 * reading and changing to packing and unpacking. Opened archives sit in a registry keyed by path
 * text: readers of one path share an object, a writer needs the path to itself, and a hold ends by
 * Close or by letting go of the pointer. The directory tree is built from the file entries and
 * kept in step with each change, while changes reach the disk at once. The fixture rebuilds the
 * same small archive for each test, and raw archives with false sizes, checksums or names cover
 * the failure paths.
 */
#include "Foundation/External/ZipFile/ZipFile.h"
#include "Foundation/External/ZipFile/ZipEntryName.h"

#include "Runtime/Exception.h"
#include "Runtime/MemoryStream.h"
#include "TempDirectory.h"
#include "ZipFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Orrin;
using namespace OrrinTest;

namespace {

// The action's return value is dropped; only a Runtime::Exception yields its message, and a normal
// return gives the marker text.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "<no exception>";
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// An archive with a stored directory entry, nested files and a file at the root.
const ZipContent TREE = {{"empty/", ""}, {"a/b/c.txt", "ccc"}, {"a/d.txt", "dd"}, {"top.txt", "top"}};

class ZipFileTest : public ::testing::Test {
protected:
    // Must stay declared before path, whose initializer uses it.
    TempDirectory dir;
    std::string path = dir / "tree.zip";
    void SetUp() override { MakeZip(path, TREE); }
};

} // namespace

// ---- registry

TEST_F(ZipFileTest, ReadersShareOneObjectAndTheLastCloseReleasesIt) {
    auto first = ZipFile::OpenRead(path);
    auto second = ZipFile::OpenRead(path);
    EXPECT_EQ(first, second);

    // Gives back one of two holds, so the shared object must stay readable through the other
    // pointer.
    ZipFile::Close(first);
    EXPECT_EQ(second->ReadFileText("top.txt"), "top");

    ZipFile::Close(second);
    // The second Close took the last hold, so a third finds nothing registered and throws.
    EXPECT_THROW(ZipFile::Close(second), Runtime::Exception);
    // Released: a writer may open the path now.
    auto writer = ZipFile::OpenWrite(path, false);
    writer->Close();
}

TEST_F(ZipFileTest, ReadersAndWritersExcludeEachOtherWithTheirTexts) {
    auto reader = ZipFile::OpenRead(path);
    // A writer is refused even though only a reader holds the path.
    EXPECT_EQ(Message([&] { ZipFile::OpenWrite(path, false); }),
              "写方法打开zip文件失败. 文件已被打开. path=" + path);
    reader->Close();

    auto writer = ZipFile::OpenWrite(path, false);
    EXPECT_EQ(Message([&] { ZipFile::OpenRead(path); }),
              "读方法打开zip文件失败. 文件已被写方法打开. path=" + path);
    // Asking to start the archive over does not get past the holder either.
    EXPECT_EQ(Message([&] { ZipFile::OpenWrite(path, true); }),
              "写方法打开zip文件失败. 文件已被打开. path=" + path);
    writer->Close();
}

TEST_F(ZipFileTest, OnlyTheRegisteredObjectCanBeClosed) {
    auto stale = ZipFile::OpenRead(path);
    ZipFile::Close(stale);
    auto current = ZipFile::OpenRead(path);
    // The stale pointer keeps the old object alive, so its address cannot be reused and the
    // inequality is meaningful.
    EXPECT_NE(stale, current);
    // Close checks the object's identity, not just its path: both objects have the same path, but
    // only the current one is registered.
    EXPECT_EQ(Message([&] { ZipFile::Close(stale); }), "Assert failed");
    current->Close();
}

TEST_F(ZipFileTest, TheRegistryKeysOnThePathText) {
    // Names the same file on disk with a different text. The registry does not normalize paths, so
    // a reader and a writer can be open on one file this way.
    std::string other = dir.Path() + "/./tree.zip";
    auto reader = ZipFile::OpenRead(path);
    auto writer = ZipFile::OpenWrite(other, false);
    EXPECT_NE(reader, writer);
    writer->Close();
    reader->Close();
}

TEST_F(ZipFileTest, AFailedOpenRegistersNothing) {
    std::string missing = dir / "missing.zip";
    // Written out instead of EXPECT_THROW because the exception's kind is checked too.
    try {
        ZipFile::OpenRead(missing);
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::FileNotFound);
    }
    std::string notZip = dir / "not.zip";
    WriteAll(notZip, "this is not an archive at all, just some text");
    EXPECT_THROW(ZipFile::OpenRead(notZip), Runtime::Exception);

    // Would be refused if the failed read had left the path registered. Unlike OpenRead, OpenWrite
    // accepts a path with no file.
    auto writer = ZipFile::OpenWrite(missing, false);
    EXPECT_EQ(writer->FileCount(), 0);
    writer->Close();
    // Closing the writer without adding an entry still left an archive that can be opened.
    auto reader = ZipFile::OpenRead(missing);
    reader->Close();
}

TEST_F(ZipFileTest, AnArchiveNobodyHoldsClosesItselfAndLeavesTheRegistry) {
    const std::string refused = "写方法打开zip文件失败. 文件已被打开. path=" + path;
    auto kept = ZipFile::OpenRead(path);
    auto stream = kept->GetReadStream("top.txt");
    // Let go without a close while another reader still holds the archive: the path stays open.
    ZipFile::OpenRead(path).reset();
    // The dropped pointer gave back only its own hold; kept still blocks a writer.
    EXPECT_EQ(Message([&] { ZipFile::OpenWrite(path, false); }), refused);

    // Drops the last hold, which must close the archive and free the path just as Close would.
    kept.reset();
    auto writer = ZipFile::OpenWrite(path, false);
    // A stream handed out reads on after its archive is gone.
    std::vector<uint8_t> buffer(8);
    // The buffer has room for 8 bytes but the entry holds 3, so 3 is the count returned.
    EXPECT_EQ(stream->Read(buffer.data(), buffer.size()), 3u);
    stream->Close();
    // A writer let go without Close must free its path too, or the next OpenRead would be refused.
    writer.reset();
    auto reader = ZipFile::OpenRead(path);
    EXPECT_EQ(reader->ReadFileText("top.txt"), "top");
    reader->Close();
}

TEST_F(ZipFileTest, AClosedArchiveLetGoLeavesTheNewerOneOfItsPathOpen) {
    auto stale = ZipFile::OpenRead(path);
    ZipFile::Close(stale);
    auto current = ZipFile::OpenRead(path);
    // The destructor of an already closed archive must not remove the registration of the newer
    // object under the same path.
    stale.reset();
    EXPECT_EQ(Message([&] { ZipFile::OpenWrite(path, false); }),
              "写方法打开zip文件失败. 文件已被打开. path=" + path);
    EXPECT_EQ(current->ReadFileText("top.txt"), "top");
    current->Close();
}

TEST_F(ZipFileTest, OpenWriteKeepsOrStartsOverTheArchive) {
    auto kept = ZipFile::OpenWrite(path, false);
    // The archive has four entries, but "empty/" is a directory entry and is not counted.
    EXPECT_EQ(kept->FileCount(), 3);
    kept->Close();

    auto fresh = ZipFile::OpenWrite(path, true);
    EXPECT_EQ(fresh->FileCount(), 0);
    EXPECT_EQ(fresh->GetFiles(nullptr, true), std::vector<std::string>{});
    fresh->Close();
    // Reopening shows that the emptied state reached the disk and not only the writer's tree.
    auto reader = ZipFile::OpenRead(path);
    EXPECT_EQ(reader->FileCount(), 0);
    reader->Close();
}

// ---- tree and listings

TEST_F(ZipFileTest, TheTreeComesFromFileEntriesOnly) {
    auto zip = ZipFile::OpenRead(path);
    EXPECT_FALSE(zip->DirectoryExist("empty"));
    EXPECT_TRUE(zip->DirectoryExist(""));
    EXPECT_TRUE(zip->DirectoryExist("a/b"));
    EXPECT_FALSE(zip->FileExist("a"));
    EXPECT_EQ(zip->FileCount(), 3);

    std::vector<std::string> order;
    // "a/b/c.txt" adds "a/b" and then its parent "a"; "a/d.txt" finds "a" already there, and
    // "empty/" adds nothing.
    for (const auto& node : zip->DirectoryEntries())
        order.push_back(node->Name());
    // A new directory precedes the ancestors made for it.
    EXPECT_EQ(order, (std::vector<std::string>{"", "a/b", "a"}));
    zip->Close();
}

TEST_F(ZipFileTest, ListingsFollowTheTraversalRules) {
    auto zip = ZipFile::OpenRead(path);
    // The filter receives the full entry name, not the last component. It tests only the prefix
    // and leaves the extension alone.
    auto txtUnderA = [](const std::string& name) { return name.rfind("a/", 0) == 0; };
    using List = std::vector<std::string>;
    // The listings run while the array is built. In the expected values a directory's own files
    // come before those of its subdirectories, so "a/d.txt" precedes "a/b/c.txt" although the
    // archive stores them the other way round.
    struct Case {
        const char* what;
        List actual;
        List expected;
    } cases[] = {
        {"files from the root, recursive", zip->GetFiles(nullptr, true), {"top.txt", "a/d.txt", "a/b/c.txt"}},
        {"files from the root, flat", zip->GetFiles(nullptr, false), {"top.txt"}},
        {"files from a, flat", zip->GetFiles("a", nullptr, false), {"a/d.txt"}},
        {"files filtered", zip->GetFiles(txtUnderA, true), {"a/d.txt", "a/b/c.txt"}},
        {"files of a missing start", zip->GetFiles("nope", nullptr, true), {}},
        {"directories with the root", zip->GetDirectories(nullptr, true, true), {"", "a", "a/b"}},
        {"directories flat", zip->GetDirectories(nullptr, false, false), {"a"}},
        {"directories below a", zip->GetDirectories("a", nullptr, true, false), {"a/b"}},
        {"directories of a missing start", zip->GetDirectories("nope", nullptr, true, true), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    // False means that the start directory does not exist. "a/b" exists and has no subdirectories,
    // and the call still returns true.
    EXPECT_FALSE(zip->TravelFileEntry(
        "nope", [](const auto&) {}, true));
    EXPECT_TRUE(zip->TravelDirectoryEntry(
        "a/b", [](const auto&) {}, true, true));
    zip->Close();
}

// ---- reads

TEST_F(ZipFileTest, ReadsGiveTheUncompressedBytesForEachMethod) {
    // A run of one byte deflates to far less than 200000 bytes, so a compressed length reported by
    // mistake would be noticed.
    std::string big(200000, 'x');
    // In the ZIP format 0 is stored and 8 is deflated.
    for (int32_t method : {0, 8}) {
        std::string archive = dir / ("m" + std::to_string(method) + ".zip");
        MakeZip(archive, {{"big.bin", big}, {"text.txt", "\xEF\xBB\xBFhello"}}, method);
        auto zip = ZipFile::OpenRead(archive);
        auto entry = zip->GetFileEntry("big.bin");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->CompressionMethod(), method);
        EXPECT_EQ(entry->Size(), 200000);
        EXPECT_EQ(zip->FileLength("big.bin"), 200000);
        EXPECT_EQ(zip->ReadFile("big.bin"), Bytes(big));
        // The byte-order mark stays in the text.
        EXPECT_EQ(zip->ReadFileText("text.txt"), "\xEF\xBB\xBFhello");

        auto stream = zip->GetReadStream(entry);
        std::vector<uint8_t> buffer(big.size());
        // One call must fill the whole buffer, even for a deflated entry; the following call
        // returns 0 for the end.
        EXPECT_EQ(stream->Read(buffer.data(), buffer.size()), big.size());
        EXPECT_EQ(stream->Read(buffer.data(), buffer.size()), 0u);
        zip->Close();
    }
}

TEST_F(ZipFileTest, ARangeReadPastTheEntryIsTrueAndKeepsTheRestOfTheBuffer) {
    auto zip = ZipFile::OpenRead(path);
    std::vector<uint8_t> buffer(8, '-');
    // Asks for 6 bytes at buffer offset 1. The entry has 3, which land at offsets 1 to 3, and the
    // remaining bytes keep their '-'.
    EXPECT_TRUE(zip->ReadFile("top.txt", buffer, 1, 6));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "-top----");

    // A missing entry is no exception in any read call; each has its own empty result, namely
    // false, nullopt, nullptr or -1.
    EXPECT_FALSE(zip->ReadFile("missing", buffer, 0, 1));
    EXPECT_EQ(zip->ReadFile("missing"), std::nullopt);
    EXPECT_EQ(zip->ReadFileText("missing"), std::nullopt);
    EXPECT_EQ(zip->GetReadStream("missing"), nullptr);
    EXPECT_EQ(zip->FileLength("missing"), -1);
    // Offset 4 plus count 5 is 9, past the 8-byte buffer. That is a caller's error and throws,
    // unlike a range that is merely longer than the entry.
    EXPECT_EQ(Message([&] { zip->ReadFile("top.txt", buffer, 4, 5); }), "Assert failed");
    zip->Close();
}

TEST_F(ZipFileTest, ADamagedEntryRaisesWhenRead) {
    std::string damaged = dir / "damaged.zip";
    MakeRawZip(damaged, {{"a.txt", "abcdefgh"}});
    std::string bytes = ReadAll(damaged);
    bytes[30 + 5] ^= 0x20; // the first data byte, after the 30-byte header and the name
    WriteAll(damaged, bytes);

    // Opening succeeds because the directory at the end of the file is untouched. The changed
    // byte, 'a' turned into 'A', disagrees with the recorded checksum only once the data is read.
    auto zip = ZipFile::OpenRead(damaged);
    EXPECT_THROW(zip->ReadFile("a.txt"), Runtime::Exception);
    zip->Close();
}

TEST_F(ZipFileTest, EntriesThatDoNotHoldWhatTheyDeclareFailEveryRead) {
    // Each entry holds the 5 bytes of "hello" but declares another size or checksum. 0x7FFFFFF0 is
    // 2147483632, 15 below the largest int32_t, so the third case is not caught as a 32-bit
    // overflow.
    struct Case {
        const char* name;
        RawEntry entry;
        const char* wholeReadError;
    };
    const Case cases[] = {
        {"short", {"a.txt", "hello", 100, Crc32("hello")}, "Zip archive inconsistent"},
        {"wrong crc", {"a.txt", "hello", std::nullopt, 0x12345678}, "CRC error"},
        // 2 GiB claimed by an archive of a hundred bytes: refused before anything is allocated.
        {"claims 2 GiB", {"a.txt", "hello", 0x7FFFFFF0, Crc32("hello")}, "Entry declares 2147483632 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string archive = dir / "lying.zip";
        MakeRawZipOf(archive, {{"good.txt", "fine"}, c.entry});
        auto zip = ZipFile::OpenRead(archive);
        // A bad entry does not spoil its neighbours or the opening of the archive.
        EXPECT_EQ(zip->ReadFileText("good.txt"), "fine");
        std::string whole = Message([&] { zip->ReadFile("a.txt"); });
        // Position 0 means that the message starts with the expected reason; the entry's name
        // follows somewhere later.
        EXPECT_EQ(whole.find(c.wholeReadError), 0u) << whole;
        EXPECT_NE(whole.find("entry=a.txt"), std::string::npos) << whole;

        std::vector<uint8_t> buffer(1000);
        // A range may reach past the end of a sound entry, but that tolerance must not hide an
        // entry that breaks its own declaration.
        EXPECT_THROW(zip->ReadFile("a.txt", buffer, 0, 1000), Runtime::Exception);
        // The failure may come from opening the stream or from any later Read, so the block covers
        // both and reads to the end.
        EXPECT_THROW(
            {
                auto stream = zip->GetReadStream("a.txt");
                while (stream->Read(buffer.data(), buffer.size()) > 0) {
                }
            },
            Runtime::Exception);
        zip->Close();
        EXPECT_THROW(ZipFile::Unpack(archive, dir / "out"), Runtime::Exception);
    }
}

TEST_F(ZipFileTest, AnEntryLengthBeyond32BitsRaises) {
    std::string huge = dir / "huge.zip";
    MakeRawZip(huge, {{"a", "x"}});
    std::string bytes = ReadAll(huge);
    // The central directory's uncompressed size of the one entry: 3 GiB.
    size_t field = 30 + 1 + 1 + 24;
    // The explicit length is needed because the literal starts with zero bytes. Read as
    // little-endian, the four bytes are 0xC0000000, or 3221225472.
    bytes.replace(field, 4, std::string("\x00\x00\x00\xC0", 4));
    WriteAll(huge, bytes);

    auto zip = ZipFile::OpenRead(huge);
    // Size is wide enough for the value, while FileLength has to raise Overflow instead of
    // returning a wrapped number.
    EXPECT_EQ(zip->GetFileEntry("a")->Size(), int64_t(3) << 30);
    try {
        zip->FileLength("a");
        ADD_FAILURE() << "no exception";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::Overflow);
    }
    zip->Close();
}

// ---- changes

TEST_F(ZipFileTest, AReadOnlyArchiveRefusesEveryChange) {
    // Kept to prove at the end that the file is unchanged byte for byte.
    std::string before = ReadAll(path);
    auto zip = ZipFile::OpenRead(path);
    // Changes on a reader are refused by returning false, not by an exception, and must leave the
    // tree in memory alone as well.
    EXPECT_FALSE(zip->WriteFile("new.txt", Bytes("x"), CompressionMethod::Stored));
    EXPECT_FALSE(zip->DeleteFile("top.txt"));
    EXPECT_FALSE(zip->CreateDirectory("dir"));
    EXPECT_FALSE(zip->DeleteDirectory("a"));
    EXPECT_EQ(zip->FileCount(), 3);
    EXPECT_FALSE(zip->DirectoryExist("dir"));
    zip->Close();
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(ZipFileTest, WritesAreCommittedAtOnce) {
    auto zip = ZipFile::OpenWrite(path, false);
    EXPECT_TRUE(zip->WriteFile("new/plain.bin", Bytes("stored bytes"), CompressionMethod::Stored));
    // The stream is a local object passed by address, so it stays owned by the test.
    Runtime::MemoryStream stream(Bytes(std::string(5000, 'z')));
    EXPECT_TRUE(zip->WriteFile("new/packed.bin", &stream, CompressionMethod::Deflated));
    EXPECT_FALSE(zip->WriteFile("", Bytes("x"), CompressionMethod::Stored));
    // A null stream is refused with false and adds no entry.
    EXPECT_FALSE(zip->WriteFile("null.bin", nullptr, CompressionMethod::Stored));
    EXPECT_EQ(zip->GetFiles("new", nullptr, false),
              (std::vector<std::string>{"new/plain.bin", "new/packed.bin"}));

    // A second, independent reader of the file sees the change before the writer closes.
    int error = 0;
    // Goes to libzip directly, since OpenRead would refuse the path while the writer holds it.
    zip_t* raw = zip_open(path.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(raw, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(raw, "new/plain.bin", 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
    ASSERT_EQ(zip_stat(raw, "new/packed.bin", 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    // Closes the handle without writing anything back.
    zip_discard(raw);

    // Rewriting a name keeps its entry and updates it.
    EXPECT_TRUE(zip->WriteFile("top.txt", Bytes("longer top"), CompressionMethod::Stored));
    // "longer top" has 10 characters. The count below is the 3 original files plus the 2 new ones;
    // the rewrite adds none.
    EXPECT_EQ(zip->FileLength("top.txt"), 10);
    EXPECT_EQ(zip->FileCount(), 5);
    zip->Close();

    auto reader = ZipFile::OpenRead(path);
    EXPECT_EQ(reader->ReadFileText("new/plain.bin"), "stored bytes");
    EXPECT_EQ(reader->ReadFileText("new/packed.bin"), std::string(5000, 'z'));
    EXPECT_EQ(reader->ReadFileText("top.txt"), "longer top");
    reader->Close();
}

TEST_F(ZipFileTest, ReadsThroughAWriterFollowEveryCommit) {
    auto zip = ZipFile::OpenWrite(path, false);
    // Deleting an early entry moves every later one in the archive.
    EXPECT_TRUE(zip->DeleteFile("a/b/c.txt"));
    // These reads go through the same writer, so positions remembered from before the delete would
    // give wrong bytes.
    EXPECT_EQ(zip->ReadFileText("top.txt"), "top");
    EXPECT_EQ(zip->ReadFileText("a/d.txt"), "dd");
    // Replaces 2 bytes with 9 and adds another entry, so the reads that follow must again see the
    // newly committed layout.
    EXPECT_TRUE(zip->WriteFile("a/d.txt", Bytes("rewritten"), CompressionMethod::Deflated));
    EXPECT_TRUE(zip->WriteFile("z.txt", Bytes("last"), CompressionMethod::Stored));
    EXPECT_EQ(zip->ReadFileText("a/d.txt"), "rewritten");
    EXPECT_EQ(zip->ReadFileText("top.txt"), "top");
    EXPECT_EQ(zip->ReadFileText("z.txt"), "last");
    zip->Close();
}

TEST_F(ZipFileTest, AStreamKeepsReadingTheStateItWasOpenedOn) {
    auto zip = ZipFile::OpenWrite(path, false);
    auto stream = zip->GetReadStream("top.txt");
    // The stream was opened before the delete and is read only after the writer is closed, so it
    // must depend on neither the entry nor the archive object.
    EXPECT_TRUE(zip->DeleteFile("top.txt"));
    zip->Close();
    char text[3];
    EXPECT_EQ(stream->Read(text, 3), 3u);
    EXPECT_EQ(std::string(text, 3), "top");
}

TEST_F(ZipFileTest, DeletingADirectoryRemovesEverythingBelowIt) {
    auto zip = ZipFile::OpenWrite(path, false);
    // Deleting something that is not there returns false and does not throw.
    EXPECT_FALSE(zip->DeleteDirectory("missing"));
    EXPECT_FALSE(zip->DeleteFile("missing"));
    EXPECT_TRUE(zip->DeleteDirectory("a"));
    EXPECT_FALSE(zip->DirectoryExist("a"));
    EXPECT_FALSE(zip->DirectoryExist("a/b"));
    // The root, listed as "", stays in the tree when everything under "a" goes.
    EXPECT_EQ(zip->GetDirectories(nullptr, true, true), std::vector<std::string>{""});
    EXPECT_EQ(zip->GetFiles(nullptr, true), std::vector<std::string>{"top.txt"});
    zip->Close();

    // Checks the file on disk after the writer's own tree has been checked.
    auto reader = ZipFile::OpenRead(path);
    EXPECT_EQ(reader->GetFiles(nullptr, true), std::vector<std::string>{"top.txt"});
    reader->Close();
}

TEST_F(ZipFileTest, DeletingTheRootEmptiesTheArchiveAndItStaysUsable) {
    auto zip = ZipFile::OpenWrite(path, false);
    // The root counts as an existing directory, so this returns true. It removes the contents but
    // keeps the root node, which later writes need as a parent.
    EXPECT_TRUE(zip->DeleteDirectory(""));
    EXPECT_EQ(zip->FileCount(), 0);
    EXPECT_EQ(zip->GetDirectories(nullptr, true, true), std::vector<std::string>{""});
    EXPECT_TRUE(zip->WriteFile("x/y.txt", Bytes("y"), CompressionMethod::Stored));
    // Writing "x/y.txt" created "x" in the tree without a CreateDirectory call.
    EXPECT_EQ(zip->GetDirectories(nullptr, true, true), (std::vector<std::string>{"", "x"}));
    EXPECT_TRUE(zip->DeleteFile("x/y.txt"));
    zip->Close();

    // The last entry gone, the file is still an (empty) archive.
    auto reader = ZipFile::OpenRead(path);
    EXPECT_EQ(reader->FileCount(), 0);
    reader->Close();
}

TEST_F(ZipFileTest, CreatedDirectoriesLiveInTheTreeOnly) {
    auto zip = ZipFile::OpenWrite(path, false);
    // Creates the missing parent "made" as well, in the tree in memory.
    EXPECT_TRUE(zip->CreateDirectory("made/deep"));
    EXPECT_TRUE(zip->CreateDirectory("kept"));
    EXPECT_TRUE(zip->DirectoryExist("made"));
    EXPECT_TRUE(zip->WriteFile("kept/f.txt", Bytes("f"), CompressionMethod::Stored));
    zip->Close();

    // Directories are rebuilt from the file entries on opening. "kept" returns because of
    // "kept/f.txt"; "made" has no file below it and is gone.
    auto reader = ZipFile::OpenRead(path);
    EXPECT_FALSE(reader->DirectoryExist("made/deep"));
    EXPECT_FALSE(reader->DirectoryExist("made"));
    EXPECT_TRUE(reader->DirectoryExist("kept"));
    reader->Close();
}

// ---- packing

TEST_F(ZipFileTest, PackAndUnpackRoundTripATree) {
    std::string source = dir / "source";
    std::filesystem::create_directories(source + "/sub/deeper");
    std::filesystem::create_directories(source + "/emptydir");
    WriteAll(source + "/root.txt", "root");
    WriteAll(source + "/sub/deeper/leaf.bin", std::string(3000, '\x7f'));

    std::string archive = dir / "packed.zip";
    ZipFile::Pack(source, archive, CompressionMethod::Deflated);
    std::string out = dir / "out";
    ZipFile::Unpack(archive, out);
    // ListTree reports files and not directories, as "sub/deeper" is missing from the expected
    // list. The result therefore says nothing about "emptydir".
    EXPECT_EQ(ListTree(out), (std::vector<std::string>{"root.txt", "sub/deeper/leaf.bin"}));
    EXPECT_EQ(ReadAll(out + "/sub/deeper/leaf.bin"), std::string(3000, '\x7f'));
    EXPECT_EQ(ReadAll(out + "/root.txt"), "root");
}

// The rule works on whole components between slashes: none may be empty, "." or "..", which is why
// "..a/b.." passes and "a//b" does not. A backslash or a colon rules out the name wherever it
// stands, since some platforms read them as a separator or a drive mark.
TEST(ZipEntryNames, OnlyNamesThatStayInsideTheTargetAreSafe) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"a.txt", true},      {"a/b/c.txt", true}, {"..a/b..", true},   {"", false},       {"../evil", false},
        {"a/../../x", false}, {"..", false},       {"./x", false},      {"a/./b", false},  {"/abs", false},
        {"a//b", false},      {"a/", false},       {"a\\..\\b", false}, {"c:evil", false}, {"a/b:c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZipEntryName::IsSafe(c.name), c.safe) << c.name;
}

TEST(ZipUnpack, AHostileArchiveIsRefusedAndNothingIsWritten) {
    const char* hostile[] = {"../evil.txt", "/tmp/orrin-abs-evil.txt", "a/../../evil.txt", "./dot.txt",
                             "a//b.txt",    "a\\..\\evil.txt",         "c:evil.txt",       "x/../evil.txt"};
    for (const char* name : hostile) {
        // A new directory for each name, so nothing left by one case can affect the listing of the
        // next.
        TempDirectory dir;
        std::string archive = dir / "hostile.zip";
        // The good entry comes first. Were names checked one by one during extraction, "good.txt"
        // would already be on disk when the second is refused, so all names have to be checked
        // before the first write.
        MakeRawZip(archive, {{"good.txt", "fine"}, {name, "evil"}});
        std::string target = dir / "sub/target";
        // The target's parent exists, so a file escaping through "../" would have a place to land
        // and would show up in the listing.
        std::filesystem::create_directories(dir / "sub");

        EXPECT_THROW(ZipFile::Unpack(archive, target), Runtime::Exception) << name;
        EXPECT_EQ(ListTree(dir.Path()), std::vector<std::string>{"hostile.zip"}) << name;
        // Needs its own check because ListTree leaves out directories: "sub" exists here and is
        // not in its result.
        EXPECT_FALSE(std::filesystem::exists(target)) << name;
        // The absolute name points outside the temporary directory, where the listing cannot see
        // it.
        EXPECT_FALSE(std::filesystem::exists("/tmp/orrin-abs-evil.txt"));
        // The reader itself keeps working on such an archive; only unpacking refuses it.
        auto zip = ZipFile::OpenRead(archive);
        EXPECT_TRUE(zip->FileExist(name)) << name;
        zip->Close();
    }
}

TEST(ZipUnpack, FileSystemFailuresRaiseTheWrappersOwnException) {
    // A directory name longer than the file system allows fails the first look at the target.
    TempDirectory dir;
    std::string archive = dir / "long.zip";
    MakeRawZip(archive, {{std::string(256, 'd') + "/f.txt", "x"}});
    // The error arises in the file system layer, yet callers must be able to catch it as
    // Runtime::Exception like any other unpacking failure.
    EXPECT_THROW(ZipFile::Unpack(archive, dir / "out"), Runtime::Exception);

    // A file where the target directory should be.
    WriteAll(dir / "taken", "a file");
    // Rebuilds the archive with an ordinary name, so the file in the target's place is the only
    // reason left to fail.
    MakeRawZip(archive, {{"f.txt", "x"}});
    EXPECT_THROW(ZipFile::Unpack(archive, dir / "taken"), Runtime::Exception);
}

TEST(ZipUnpack, AHandBuiltArchiveWithSafeNamesUnpacks) {
    TempDirectory dir;
    std::string archive = dir / "raw.zip";
    // The archive has no entry for "d" itself and "out" does not exist yet, so Unpack must create
    // both directories.
    MakeRawZip(archive, {{"d/one.txt", "1"}, {"two.txt", "22"}});
    ZipFile::Unpack(archive, dir / "out");
    EXPECT_EQ(ListTree(dir / "out"), (std::vector<std::string>{"d/one.txt", "two.txt"}));
    EXPECT_EQ(ReadAll(dir / "out/two.txt"), "22");
}
