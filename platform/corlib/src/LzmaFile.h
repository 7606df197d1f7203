#pragma once

#include "corlib/nvk.h"

#include <lzma.h>

#include <cstdint>

namespace nvk {

// Whole-file LZMA in the ".lzma" format (13-byte header: properties, dictionary size, uncompressed size),
// reporting the status codes of the LZMA SDK. Output goes through an OutputFile, so a failure leaves none.
class LzmaFile {
public:
    struct Options {
        int32_t level;
        uint32_t dictSize;
        int32_t lc;
        int32_t lp;
        int32_t pb;
        int32_t fb;
    };

    static int32_t Encode(const char* inFile, const char* outFile, const Options& options,
                          nvkProgressCallback progress);
    static int32_t Decode(const char* inFile, const char* outFile, nvkProgressCallback progress);

private:
    static int32_t Run(lzma_stream& stream, bool encoding, const char* inFile, const char* outFile,
                       nvkProgressCallback progress);
    static int32_t Status(lzma_ret result, bool encoding) noexcept;
};

} // namespace nvk
