/*
 * Checks the text reader and writer on top of memory streams. The reader chooses its decoder from
 * the first bytes at the stream's position and hands out UTF-8, whatever size of pieces it
 * fetches. The writer gathers text in a buffer and passes it on when flushed, closed or destroyed.
 * Closing either one also closes the stream below and rules out further use, whereas destroying
 * the writer leaves the stream open.
 */
#include "Runtime/Exception.h"
#include "Runtime/MemoryStream.h"
#include "Runtime/StreamReader.h"
#include "Runtime/StreamWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Runtime {
namespace {

// Copies by range and not up to a terminator, so the zero bytes of the UTF-16 and UTF-32 cases are
// kept.
std::vector<uint8_t> Bytes(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// "a", U+1F600 (a surrogate pair in UTF-16) and "é", in UTF-8.
constexpr std::string_view TEXT = "a\xF0\x9F\x98\x80\xC3\xA9";

TEST(StreamReader, DecodesByTheByteOrderMarkInPiecesOfAnySize) {
    using E = TextDecoder::Encoding;
    struct Case {
        const char* name;
        std::string bytes;
        E encoding;
        std::string text;
    };
    // Literals with zero bytes need an explicit length, or they would end at the first zero: the
    // UTF-16 text is a mark of 2 bytes and four units, 10 in all. The little-endian UTF-32 mark
    // begins with the UTF-16 one, FF FE, so two bytes are not enough to decide. An unfinished unit
    // or pair at the end gives one replacement character.
    const Case cases[] = {
        {"no mark", std::string(TEXT), E::Utf8, std::string(TEXT)},
        {"utf-8 mark", "\xEF\xBB\xBF" + std::string(TEXT), E::Utf8, std::string(TEXT)},
        {"utf-16 le",
         std::string("\xFF\xFE"
                     "a\0\x3D\xD8\x00\xDE\xE9\0",
                     10),
         E::Utf16LE, std::string(TEXT)},
        {"utf-16 be", std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00\0\xE9", 10), E::Utf16BE, std::string(TEXT)},
        {"utf-32 le",
         std::string("\xFF\xFE\0\0"
                     "a\0\0\0\x00\xF6\x01\0\xE9\0\0\0",
                     16),
         E::Utf32LE, std::string(TEXT)},
        {"utf-32 be", std::string("\0\0\xFE\xFF\0\0\0a\0\x01\xF6\x00\0\0\0\xE9", 16), E::Utf32BE,
         std::string(TEXT)},
        {"lone high surrogate at the end",
         std::string("\xFF\xFE"
                     "a\0\x3D\xD8",
                     6),
         E::Utf16LE, "a\xEF\xBF\xBD"},
        {"half a unit at the end",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         E::Utf16LE, "a\xEF\xBF\xBD"},
        {"only a mark", "\xEF\xBB\xBF", E::Utf8, ""},
        {"empty", "", E::Utf8, ""},
    };
    for (const auto& c : cases) {
        // Pieces of 1 and 3 bytes split marks, units and surrogate pairs between reads, while
        // 65536 takes each case whole.
        for (size_t piece : {size_t{1}, size_t{3}, size_t{1} << 16}) {
            MemoryStream stream(Bytes(c.bytes));
            StreamReader reader(stream, piece);
            EXPECT_EQ(reader.ReadToEnd(), c.text) << c.name << ", pieces of " << piece;
            EXPECT_EQ(reader.CurrentEncoding(), c.encoding) << c.name;
            char byte;
            EXPECT_EQ(reader.Read(&byte, 1), 0u) << c.name;
        }
    }
}

TEST(StreamReader, ReadsFromTheStreamsPositionAndClosesIt) {
    MemoryStream stream(Bytes("skip,\xEF\xBB\xBFrest"));
    // Position 5 is just past "skip,", so the mark there still counts as the start of the text and
    // is not handed out.
    stream.SetPosition(5);
    StreamReader reader(stream);
    char two[2];
    ASSERT_EQ(reader.Read(two, 2), 2u);
    EXPECT_EQ(std::string(two, 2), "re");
    // Continues where Read stopped, so text fetched ahead but not yet handed out must not be lost.
    EXPECT_EQ(reader.ReadToEnd(), "st");
    reader.Close();
    // A second Close is harmless, unlike a Read after it.
    reader.Close();
    EXPECT_FALSE(stream.CanRead());
    try {
        reader.Read(two, 1);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::ObjectDisposed);
    }
}

TEST(StreamWriter, WritesUtf8WithoutAMarkThroughItsBuffer) {
    MemoryStream stream;
    {
        // TEXT has 7 bytes and the newline fills the buffer of 8, so the 20 bytes that follow
        // cannot fit in it at once.
        StreamWriter writer(stream, 8);
        writer.Write(TEXT);
        writer.WriteLine("");
        writer.Write(std::string(20, 'x')); // longer than the buffer
        writer.Write("!");
        writer.Flush();
        // Compared only after Flush, since until then some of the text may still be in the buffer.
        EXPECT_EQ(stream.Bytes(), Bytes(std::string(TEXT) + "\n" + std::string(20, 'x') + "!"));
        // Left unflushed, so that only the destructor can pass it on.
        writer.Write("tail");
    }
    // Destroyed without Close, the writer still passes its text on, and leaves the stream open.
    EXPECT_EQ(stream.Bytes(), Bytes(std::string(TEXT) + "\n" + std::string(20, 'x') + "!tail"));
    EXPECT_TRUE(stream.CanWrite());

    StreamWriter writer(stream);
    writer.Write("more");
    writer.Close();
    writer.Close();
    EXPECT_FALSE(stream.CanWrite());
    try {
        writer.Write("late");
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::ObjectDisposed);
    }
}

TEST(StreamWriter, AFailingStreamIsReportedByFlushAndClose) {
    MemoryStream readOnly(Bytes("fixed"), false);
    StreamWriter writer(readOnly);
    // The short text only goes into the buffer, so the stream's refusal first shows in Flush.
    writer.Write("text");
    EXPECT_THROW(writer.Flush(), Exception);
    // Close raises as well, even though Flush has already reported the failure.
    EXPECT_THROW(writer.Close(), Exception);
    EXPECT_FALSE(readOnly.CanRead()); // closed all the same
}

} // namespace
} // namespace Runtime
