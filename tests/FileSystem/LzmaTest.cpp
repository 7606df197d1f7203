/*
 * Runs Lzma::Encode and Lzma::Decode on real files, with /usr/bin/xz as a second, independent
 * reader and writer of the format. The fixture writes one sample file before each test and keeps
 * the same bytes in memory, so a round trip ends in a comparison with that original. The failure
 * tests compare the whole exception message, which carries the input and the output path. The last
 * test adds an output limit and checks that a refused decode leaves no file behind.
 */
#include "Corlib/Foundation/Lzma.h"

#include "CorlibSession.h"
#include "Runtime/Exception.h"
#include "TempDirectory.h"
#include "ZipFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using Core::Lzma;
using namespace OrrinTest;

namespace {

// Turns the outcome into text, so a call that does not throw shows up as an ordinary mismatch
// against "<no exception>". Only Runtime::Exception is caught; another type escapes to the test
// framework.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "<no exception>";
}

// Compressible text with a run of incompressible bytes, so both kinds of LZMA packets occur.
std::string Sample() {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "line " + std::to_string(i) + " of the patch archive\n";
    // The seed is fixed and uint32_t arithmetic wraps modulo 2^32, so each run gets the same
    // bytes.
    uint32_t x = 12345;
    for (int i = 0; i < 50000; ++i) {
        x = x * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after very few
        // steps, which would make the run compressible.
        text.push_back(static_cast<char>(x >> 24));
    }
    return text;
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

class LzmaTest : public ::testing::Test {
protected:
    CorlibSession corlib;
    TempDirectory dir;
    std::string original = Sample();
    void SetUp() override { WriteAll(dir / "in.bin", original); }
};

} // namespace

TEST_F(LzmaTest, FilesMadeByXzDecode) {
    // The / operator binds tighter than +, so each path is complete before it is joined. The
    // single quotes keep the shell from splitting it.
    ASSERT_EQ(Shell("/usr/bin/xz --format=lzma -6 -c '" + dir / "in.bin" + "' > '" + dir / "in.lzma" + "'"),
              0);
    Lzma::Decode(dir / "in.lzma", dir / "out.bin");
    EXPECT_EQ(ReadAll(dir / "out.bin"), original);

    WriteAll(dir / "empty.bin", "");
    ASSERT_EQ(
        Shell("/usr/bin/xz --format=lzma -c '" + dir / "empty.bin" + "' > '" + dir / "empty.lzma" + "'"), 0);
    Lzma::Decode(dir / "empty.lzma", dir / "empty.out");
    EXPECT_EQ(ReadAll(dir / "empty.out"), "");
}

TEST_F(LzmaTest, EncodedFilesDecodeHereAndWithXz) {
    Lzma::Encode(dir / "in.bin", dir / "in.lzma");
    // Decode is given only the two paths, so whatever it needs to know about the encoder's
    // settings must come from the compressed file.
    Lzma::Decode(dir / "in.lzma", dir / "out.bin");
    EXPECT_EQ(ReadAll(dir / "out.bin"), original);

    ASSERT_EQ(Shell("/usr/bin/xz --format=lzma -d -c '" + dir / "in.lzma" + "' > '" + dir / "xz.bin" + "'"),
              0);
    EXPECT_EQ(ReadAll(dir / "xz.bin"), original);

    Lzma::Encode(dir / "in.bin", dir / "fast.lzma", 1, 1 << 16, 3, 0, 2, 16, 1);
    Lzma::Decode(dir / "fast.lzma", dir / "fast.bin");
    EXPECT_EQ(ReadAll(dir / "fast.bin"), original);
}

TEST_F(LzmaTest, FailuresNameBothPaths) {
    Lzma::Encode(dir / "in.bin", dir / "in.lzma");
    std::string compressed = ReadAll(dir / "in.lzma");
    // Half of the file still has an intact beginning, so this failure comes from a stream that
    // stops too early.
    WriteAll(dir / "cut.lzma", compressed.substr(0, compressed.size() / 2));
    WriteAll(dir / "junk.lzma", "this is not an lzma stream at all");

    for (const char* input : {"cut.lzma", "junk.lzma", "missing.lzma"}) {
        std::string in = dir / input, out = dir / "out.bin";
        EXPECT_EQ(Message([&] { Lzma::Decode(in, out); }), "解压文件失败. inFile=" + in + ", outFile=" + out)
            << input;
    }
    std::string missing = dir / "missing.bin", out = dir / "x.lzma";
    EXPECT_EQ(Message([&] { Lzma::Encode(missing, out); }),
              "压缩文件失败. inFile=" + missing + ", outFile=" + out);
}

TEST_F(LzmaTest, HugeDictionariesAndOutputPastTheLimitFailAndLeaveNoFile) {
    Lzma::Encode(dir / "in.bin", dir / "in.lzma");
    // 19 bytes whose header asks for a 4 GiB dictionary.
    WriteAll(dir / "dictionary.lzma",
             std::string("\x5d\xff\xff\xff\xff", 5) + std::string(8, '\xff') + std::string(6, '\0'));
    // The limit is inclusive: the sample is 678890 bytes, so 678890 decodes and 678889 fails. The
    // dictionary case has the largest possible limit, so its refusal cannot come from the output
    // size.
    struct Case {
        const char* input;
        uint64_t limit;
        bool decodes;
    } cases[] = {
        {"in.lzma", original.size(), true},
        {"in.lzma", original.size() - 1, false},
        {"in.lzma", 65536, false},
        {"dictionary.lzma", UINT64_MAX, false},
    };
    for (const Case& c : cases) {
        std::string in = dir / c.input, out = dir / "limited.out";
        SCOPED_TRACE(std::string(c.input) + " limited to " + std::to_string(c.limit));
        if (c.decodes) {
            Lzma::Decode(in, out, c.limit);
            EXPECT_EQ(ReadAll(out), original);
        } else {
            EXPECT_EQ(Message([&] { Lzma::Decode(in, out, c.limit); }),
                      "解压文件失败. inFile=" + in + ", outFile=" + out);
            EXPECT_FALSE(std::filesystem::exists(out));
        }
        // Clears the shared output path, otherwise the file of the decoding case would still exist
        // when the next case checks that none was left. Removing an absent file is no error.
        std::filesystem::remove(out);
    }
    // The dictionary is refused without a limit argument as well.
    EXPECT_EQ(Message([&] { Lzma::Decode(dir / "dictionary.lzma", dir / "plain.out"); }),
              "解压文件失败. inFile=" + dir / "dictionary.lzma" + ", outFile=" + dir / "plain.out");
}
