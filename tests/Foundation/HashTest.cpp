/*
 * Checks MD5 digests of text, byte vectors, streams and files against known values and the md5sum
 * command. Small inputs use fixed digests, while a large generated file is compared with the
 * external tool. The file tests also require that failures raise an exception and leave no
 * descriptor open. They rely on a shell with md5sum and on /proc.
 */
#include "Foundation/Hash.h"

#include "Runtime/Exception.h"
#include "Runtime/MemoryStream.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

using Orrin::Hash;

namespace {

// Reads just the 32 hex digits that md5sum prints before the file name. The path is wrapped in
// single quotes and so must not contain one. On failure the returned text can never equal a
// digest, which makes the comparison fail.
std::string Md5sum(const std::string& path) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(("md5sum '" + path + "'").c_str(), "r"), &pclose);
    char out[33] = {};
    if (!pipe || std::fread(out, 1, 32, pipe.get()) != 32)
        return "md5sum failed";
    return std::string(out, 32);
}

} // namespace

TEST(Hash, Rfc1321Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [input, expected] : cases) {
        EXPECT_EQ(Hash::ComputeHex(input), expected) << input;
        std::string text(input);
        std::vector<uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(Hash::ComputeHex(bytes), expected) << input;
        EXPECT_EQ(Hash::Compute(input).size(), 16u);
    }
    // Text is digested as its UTF-8 bytes.
    EXPECT_EQ(Hash::ComputeHex("中文"),
              Hash::ComputeHex(std::vector<uint8_t>{0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}));
}

TEST(Hash, StreamDigestsFromItsCurrentPosition) {
    std::string text = "xyzabc";
    Runtime::MemoryStream stream(std::vector<uint8_t>(text.begin(), text.end()));
    // Skipping "xyz" leaves "abc" to be digested.
    stream.SetPosition(3);
    EXPECT_EQ(Hash::ComputeHex(stream), "900150983cd24fb0d6963f7d28e17f72");
    // The first call read the stream to its end, so the second digests zero bytes.
    EXPECT_EQ(Hash::ComputeHex(stream), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Hash, MultiMegabyteFileMatchesMd5sum) {
    TempDirectory dir;
    // The extra 123 bytes leave a tail of 59 after the last full 64-byte block, too long for the
    // MD5 padding to fit in the same block.
    std::string content(5 * 1024 * 1024 + 123, '\0');
    // A fixed seed gives the same content on each run.
    std::mt19937 random(7);
    for (auto& c : content)
        c = static_cast<char>(random());
    std::string path = dir.Write("big.bin", content);
    std::string empty = dir.Write("empty.bin", "");

    EXPECT_EQ(Hash::ComputeFileHex(path), Md5sum(path));
    EXPECT_EQ(Hash::ComputeFileHex(empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::ToHex(Hash::ComputeFile(path)), Hash::ComputeHex(content));
}

TEST(Hash, FileIsClosedOnEveryPath) {
    auto openDescriptors = [] {
        // The iterator holds a descriptor of its own while counting, but it does so in both counts
        // and cancels out.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    TempDirectory dir;
    std::string path = dir.Write("small.bin", "abc");
    auto before = openDescriptors();
    EXPECT_EQ(Hash::ComputeFileHex(path), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(Hash::ComputeFileHex(dir / "missing.bin"), Runtime::Exception);
    // On Linux a directory can be opened for reading although reading it fails, so this can
    // exercise an error after the open.
    EXPECT_THROW(Hash::ComputeFileHex(dir.Path()), Runtime::Exception);
    EXPECT_EQ(openDescriptors(), before);
}
