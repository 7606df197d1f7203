#pragma once

#include "Runtime/TextDecoder.h"
#include "Runtime/TextReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Runtime {

class Stream;

// Reads the text of a byte stream from its position: UTF-8 unless a byte-order mark at the start names
// UTF-8, UTF-16 or UTF-32, as the system's text files are read. The stream must outlive the reader;
// Close() closes it.
class StreamReader final : public TextReader {
    ORRIN_OBJECT_TYPE(StreamReader)
public:
    explicit StreamReader(Stream& stream, size_t bufferSize = 1 << 16);

    size_t Read(char* buffer, size_t count) override;
    void Close() override;

    // The encoding found, once the first bytes are read (UTF-8 before).
    TextDecoder::Encoding CurrentEncoding() const noexcept;

private:
    // Fills `text_` with the next piece; false at the end of the stream.
    bool Fill();

    Stream* stream_;
    std::vector<uint8_t> bytes_;
    std::optional<TextDecoder> decoder_;
    std::string text_;
    size_t textOffset_ = 0;
    bool ended_ = false;
    bool closed_ = false;
};

} // namespace Runtime
