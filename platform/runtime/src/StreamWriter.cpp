#include "Runtime/StreamWriter.h"

#include "Runtime/Exception.h"
#include "Runtime/Stream.h"

namespace Runtime {

ORRIN_DEFINE_OBJECT_TYPE(StreamWriter, "StreamWriter", TextWriter)

StreamWriter::StreamWriter(Stream& stream, size_t bufferSize) : stream_(&stream), bufferSize_(bufferSize) {
    buffer_.reserve(bufferSize_);
}

StreamWriter::~StreamWriter() {
    if (closed_)
        return;
    try {
        WriteBuffer();
        stream_->Flush();
    } catch (...) {
        // A destructor cannot report; Flush() and Close() are where failures are seen.
    }
}

void StreamWriter::CheckOpen() const {
    if (closed_)
        throw Exception("Cannot write to a closed TextWriter.", ExceptionKind::ObjectDisposed);
}

void StreamWriter::WriteBuffer() {
    if (buffer_.empty())
        return;
    stream_->Write(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void StreamWriter::Write(std::string_view text) {
    CheckOpen();
    if (buffer_.size() + text.size() > bufferSize_) {
        WriteBuffer();
        if (text.size() >= bufferSize_) {
            stream_->Write(text.data(), text.size());
            return;
        }
    }
    buffer_.append(text);
}

void StreamWriter::Flush() {
    CheckOpen();
    WriteBuffer();
    stream_->Flush();
}

void StreamWriter::Close() {
    if (closed_)
        return;
    // Closed even when the last write fails, so the stream is not left open; the failure still propagates.
    struct CloseStream {
        StreamWriter& writer;
        ~CloseStream() {
            writer.closed_ = true;
            writer.stream_->Close();
        }
    } closeStream{*this};
    WriteBuffer();
    stream_->Flush();
}

} // namespace Runtime
