#pragma once

#include "Runtime/TextWriter.h"

#include <string>

namespace Runtime {

class Stream;

// Writes UTF-8 text without a byte-order mark into a byte stream, through a buffer. Flush() and Close()
// pass the buffered text on and report failures; a writer destroyed without them still passes it on, but
// can report nothing. The stream must outlive the writer; Close() closes it.
class StreamWriter final : public TextWriter {
    ORRIN_OBJECT_TYPE(StreamWriter)
public:
    explicit StreamWriter(Stream& stream, size_t bufferSize = 1 << 16);
    ~StreamWriter() override;
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    void Write(std::string_view text) override;
    void Flush() override;
    void Close() override;

private:
    void CheckOpen() const;
    void WriteBuffer();

    Stream* stream_;
    std::string buffer_;
    size_t bufferSize_;
    bool closed_ = false;
};

} // namespace Runtime
