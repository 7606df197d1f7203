/*
 * Compresses or expands one whole file through liblzma. Encode and Decode differ only in how they
 * set up the stream; both then hand it to Run, which moves data in 64 KiB blocks from the input
 * through the coder to the output. Status turns liblzma results into the codes callers see. The
 * output is committed as the last step, so an earlier return leaves it uncommitted.
 */
#include "LzmaFile.h"

#include "OutputFile.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace nvk {

namespace {

constexpr size_t BUFFER_SIZE = 1 << 16;
constexpr uint32_t MAX_DICT_SIZE = 1536u << 20;
// The decoder's memory, dictionary included. Patches use a 16 MiB dictionary; a header asking for more than
// this is refused instead of allocating what it names (up to 4 GiB).
constexpr uint64_t MAX_DECODER_MEMORY = 256u << 20;

// Frees what liblzma allocated for the stream; the lzma_stream itself lives on the caller's stack.
struct StreamEnd {
    void operator()(lzma_stream* stream) const { lzma_end(stream); }
};

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

// Two results depend on the direction. When decoding, LZMA_BUF_ERROR means the input ran out
// before the stream ended, and bad options come from the file's header rather than from the
// caller.
int32_t LzmaFile::Status(lzma_ret result, bool encoding) noexcept {
    switch (result) {
    case LZMA_OK:
    case LZMA_STREAM_END:
        return NVK_SZ_OK;
    case LZMA_DATA_ERROR:
        return NVK_SZ_ERROR_DATA;
    case LZMA_MEM_ERROR:
    case LZMA_MEMLIMIT_ERROR:
        return NVK_SZ_ERROR_MEM;
    case LZMA_FORMAT_ERROR:
        return NVK_SZ_ERROR_UNSUPPORTED;
    case LZMA_OPTIONS_ERROR:
        return encoding ? NVK_SZ_ERROR_PARAM : NVK_SZ_ERROR_UNSUPPORTED;
    case LZMA_BUF_ERROR:
        return encoding ? NVK_SZ_ERROR_FAIL : NVK_SZ_ERROR_INPUT_EOF;
    default:
        return NVK_SZ_ERROR_FAIL;
    }
}

int32_t LzmaFile::Encode(const char* inFile, const char* outFile, const Options& options,
                         nvkProgressCallback progress) {
    // lc and lp also share a limit of 4: lc 3 with lp 1 passes, lc 3 with lp 2 is refused. A
    // dictSize of 0 keeps the preset's dictionary.
    const bool valid = options.level >= 0 && options.level <= 9 && options.lc >= 0 && options.lc <= 8 &&
                       options.lp >= 0 && options.lp <= 4 && options.lc + options.lp <= 4 &&
                       options.pb >= 0 && options.pb <= 4 && options.fb >= 5 && options.fb <= 273 &&
                       (options.dictSize == 0 ||
                        (options.dictSize >= LZMA_DICT_SIZE_MIN && options.dictSize <= MAX_DICT_SIZE));
    if (!valid)
        return NVK_SZ_ERROR_PARAM;
    lzma_options_lzma lzma;
    // The preset fills the whole struct, so it has to run before the caller's values replace
    // single fields.
    if (lzma_lzma_preset(&lzma, static_cast<uint32_t>(options.level)))
        return NVK_SZ_ERROR_PARAM;
    if (options.dictSize != 0)
        lzma.dict_size = options.dictSize;
    lzma.lc = static_cast<uint32_t>(options.lc);
    lzma.lp = static_cast<uint32_t>(options.lp);
    lzma.pb = static_cast<uint32_t>(options.pb);
    lzma.nice_len = static_cast<uint32_t>(options.fb);
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret result = lzma_alone_encoder(&stream, &lzma);
    std::unique_ptr<lzma_stream, StreamEnd> end(&stream);
    if (result != LZMA_OK)
        return Status(result, true);
    return Run(stream, true, inFile, outFile, progress);
}

int32_t LzmaFile::Decode(const char* inFile, const char* outFile, nvkProgressCallback progress) {
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret result = lzma_alone_decoder(&stream, MAX_DECODER_MEMORY);
    std::unique_ptr<lzma_stream, StreamEnd> end(&stream);
    if (result != LZMA_OK)
        return Status(result, false);
    return Run(stream, false, inFile, outFile, progress);
}

int32_t LzmaFile::Run(lzma_stream& stream, bool encoding, const char* inFile, const char* outFile,
                      nvkProgressCallback progress) {
    // Opened before the output, so a missing input returns without touching the output path.
    std::unique_ptr<std::FILE, FileClose> input(std::fopen(inFile, "rb"));
    if (!input)
        return NVK_SZ_ERROR_READ;
    OutputFile output(outFile);
    if (!output.IsOpen())
        return NVK_SZ_ERROR_WRITE;
    std::vector<uint8_t> in(BUFFER_SIZE);
    std::vector<uint8_t> out(BUFFER_SIZE);
    lzma_action action = LZMA_RUN;
    stream.next_out = out.data();
    stream.avail_out = out.size();
    for (;;) {
        if (stream.avail_in == 0 && action == LZMA_RUN) {
            size_t read = std::fread(in.data(), 1, in.size(), input.get());
            if (std::ferror(input.get()))
                return NVK_SZ_ERROR_READ;
            stream.next_in = in.data();
            stream.avail_in = read;
            // A short read marks the end of the input. A file of exactly 131072 bytes takes two
            // full reads, then a third of 0 bytes that switches to LZMA_FINISH.
            if (read < in.size())
                action = LZMA_FINISH;
        }
        lzma_ret result = lzma_code(&stream, action);
        if (stream.avail_out == 0 || result == LZMA_STREAM_END) {
            if (!output.Write(out.data(), out.size() - stream.avail_out))
                return NVK_SZ_ERROR_WRITE;
            stream.next_out = out.data();
            stream.avail_out = out.size();
        }
        // Runs before the end test so that the final totals are reported too; a nonzero return
        // cancels.
        if (progress != nullptr && progress(stream.total_in, stream.total_out) != 0)
            return NVK_SZ_ERROR_PROGRESS;
        if (result == LZMA_STREAM_END)
            break;
        if (result != LZMA_OK)
            return Status(result, encoding);
    }
    return output.Commit() ? NVK_SZ_OK : NVK_SZ_ERROR_WRITE;
}

} // namespace nvk
