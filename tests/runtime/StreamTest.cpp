/*
 * Puts file and memory streams through writing, seeking, reading and copying, with files in a
 * temporary directory, and checks which operations raise an exception.
 */
#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/MemoryStream.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

using namespace Runtime;

TEST(FileStream, WritesReadsSeeksAndCopies) {
    TempDirectory dir;
    std::string file = dir / "a.bin";
    {
        // The inner scope ends this stream before the file is opened again for reading.
        FileStream out(file, FileMode::Create, FileAccess::Write);
        out.Write("hello world", 11);
        out.Flush();
        EXPECT_EQ(out.Length(), 11);
    }
    FileStream in(file, FileMode::Open, FileAccess::Read);
    EXPECT_EQ(in.Seek(6, SeekOrigin::Begin), 6);
    MemoryStream copy;
    // From position 6, 5 of the 11 bytes are left, and a buffer of 2 makes the copy take several
    // rounds.
    EXPECT_EQ(in.CopyTo(copy, 2), 5);
    EXPECT_EQ(std::string(copy.Bytes().begin(), copy.Bytes().end()), "world");
    EXPECT_THROW(in.Write("x", 1), Exception);
}

TEST(FileStream, FailuresRaiseWithTheirKind) {
    TempDirectory dir;
    try {
        FileStream missing(dir / "none", FileMode::Open, FileAccess::Read);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::FileNotFound);
        EXPECT_NE(e.Message().find("none"), std::string::npos);
    }
    std::string file = dir / "b";
    // Leaves an empty file behind, whose presence makes CreateNew fail below.
    FileStream(file, FileMode::Create, FileAccess::Write).Close();
    EXPECT_THROW(FileStream(file, FileMode::CreateNew, FileAccess::Write), Exception);
    EXPECT_THROW(FileStream(dir.Path(), FileMode::Open, FileAccess::Read), Exception);
}

TEST(MemoryStream, GrowsOnWriteAndReadsToTheEnd) {
    MemoryStream m;
    m.Write("abc", 3);
    // The position may pass the end: writing one byte at 5 skips 3 and 4 and makes the length 6.
    m.SetPosition(5);
    m.Write("z", 1);
    EXPECT_EQ(m.Length(), 6);
    m.SetPosition(0);
    char buf[8] = {};
    // A read may return fewer bytes than asked for; 0 marks the end.
    EXPECT_EQ(m.Read(buf, 8), 6u);
    EXPECT_EQ(m.Read(buf, 8), 0u);
    MemoryStream readOnly(std::vector<uint8_t>{1, 2}, false);
    EXPECT_THROW(readOnly.Write("x", 1), Exception);
}
