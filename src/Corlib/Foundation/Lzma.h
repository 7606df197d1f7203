#pragma once

#include "Corlib/CorlibAPIs.h"

#include <cstdint>
#include <string>

namespace Core {

// Whole-file LZMA compression through corlib's codec, on the calling thread. The patch archives of the
// resource server are in the codec's file format.
class Lzma : CorlibAPIs {
public:
    // The result codes of the codec, those of the published LZMA SDK.
    enum class Status : int32_t {
        SZ_OK = 0,
        SZ_ERROR_DATA = 1,
        SZ_ERROR_MEM = 2,
        SZ_ERROR_CRC = 3,
        SZ_ERROR_UNSUPPORTED = 4,
        SZ_ERROR_PARAM = 5,
        SZ_ERROR_INPUT_EOF = 6,
        SZ_ERROR_OUTPUT_EOF = 7,
        SZ_ERROR_READ = 8,
        SZ_ERROR_WRITE = 9,
        SZ_ERROR_PROGRESS = 10,
        SZ_ERROR_FAIL = 11,
        SZ_ERROR_THREAD = 12,
        SZ_ERROR_ARCHIVE = 16,
        SZ_ERROR_NO_ARCHIVE = 17,
    };

    Lzma() = delete;

    // Level 5, a 16 MiB dictionary, lc 3, lp 0, pb 2, 32 fast bytes, 2 threads.
    static void Encode(const std::string& inFile, const std::string& outFile);
    // Any status but SZ_OK raises "压缩文件失败. inFile={0}, outFile={1}".
    static void Encode(const std::string& inFile, const std::string& outFile, int32_t level,
                       uint32_t dictSize, int32_t lc, int32_t lp, int32_t pb, int32_t fb, int32_t numThreads);
    // Any status but SZ_OK raises "解压文件失败. inFile={0}, outFile={1}". The codec refuses a stream whose
    // dictionary needs more than its memory limit (SZ_ERROR_MEM).
    static void Decode(const std::string& inFile, const std::string& outFile);
    // The same, and decoding stops once more than `maxOutputSize` bytes have come out (SZ_ERROR_PROGRESS),
    // leaving no output file: a few bytes of input must not fill the disk.
    static void Decode(const std::string& inFile, const std::string& outFile, uint64_t maxOutputSize);
};

} // namespace Core
