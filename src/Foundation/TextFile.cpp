/*
 * Reads files and streams whole and replaces files through a temporary one. ReadAllBytes opens the
 * file and leaves the reading to ReadToEnd, and the text overload of WriteAtomically hands its
 * bytes to the other one.
 */
#include "Foundation/TextFile.h"

#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"
#include "Runtime/Stream.h"
#include "Runtime/TextDecoder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Orrin {

std::string TextFile::Decode(std::span<const uint8_t> bytes) {
    return Runtime::TextDecoder::DecodeAll(bytes);
}

std::vector<uint8_t> TextFile::ReadAllBytes(const std::string& path) {
    Runtime::FileStream file(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
    return ReadToEnd(file);
}

std::vector<uint8_t> TextFile::ReadToEnd(Runtime::Stream& stream) {
    std::vector<uint8_t> bytes;
    // The remaining length only sizes the reservation; the loop relies on a read of zero bytes to
    // find the end.
    if (stream.CanSeek()) {
        int64_t rest = stream.Length() - stream.Position();
        if (rest > 0)
            bytes.reserve(static_cast<size_t>(rest));
    }
    uint8_t buffer[1 << 16];
    for (;;) {
        size_t n = stream.Read(buffer, sizeof buffer);
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void TextFile::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    static std::atomic<uint64_t> counter{0};
    // The process id separates processes and the counter separates calls within one. Keeping the
    // file beside the target lets rename work within one directory.
    std::string temp = Runtime::Format("{0}.{1}.{2}.tmp", path, static_cast<int64_t>(getpid()), counter++);
    try {
        Runtime::FileStream file(temp, Runtime::FileMode::CreateNew, Runtime::FileAccess::Write);
        file.Write(bytes.data(), bytes.size());
        // Flushed and closed before the rename, so the path never names a file still being
        // written.
        file.Flush();
        file.Close();
    } catch (...) {
        std::remove(temp.c_str());
        throw;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved first, because remove may overwrite errno.
        int error = errno;
        std::remove(temp.c_str());
        throw Runtime::Exception(Runtime::Format("Could not replace {0}: {1}", path, std::strerror(error)),
                                 Runtime::ExceptionKind::IO);
    }
}

void TextFile::WriteAtomically(const std::string& path, std::string_view text) {
    WriteAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace Orrin
