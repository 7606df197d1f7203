/*
 * Reads text from a byte stream, choosing the encoding from the mark at its start. Read hands out
 * characters from text_ and calls Fill when they run out; Fill pulls bytes and passes them through
 * decoder_, which is created on the first fill. Closing the reader closes the stream as well.
 */
#include "Runtime/StreamReader.h"

#include "Runtime/Exception.h"
#include "Runtime/Stream.h"

#include <algorithm>

namespace Runtime {

ORRIN_DEFINE_OBJECT_TYPE(StreamReader, "StreamReader", TextReader)

StreamReader::StreamReader(Stream& stream, size_t bufferSize)
    : stream_(&stream), bytes_(bufferSize ? bufferSize : 1) {}

// Until the first Fill has looked at the stream, this reports UTF-8.
TextDecoder::Encoding StreamReader::CurrentEncoding() const noexcept {
    return decoder_ ? decoder_->GetEncoding() : TextDecoder::Encoding::Utf8;
}

// Replaces the used-up text and loops until some text appears or the stream ends, since a piece
// may decode to nothing, such as half a UTF-16 unit. False means the end.
bool StreamReader::Fill() {
    text_.clear();
    textOffset_ = 0;
    while (text_.empty() && !ended_) {
        // The constructor makes bytes_ at least one byte long, so a result of 0 means the end and
        // not an empty request.
        size_t n = stream_->Read(bytes_.data(), bytes_.size());
        std::span<const uint8_t> piece(bytes_.data(), n);
        if (!decoder_) {
            // The mark is up to four bytes; a stream may hand them out one by one.
            std::vector<uint8_t> start(piece.begin(), piece.end());
            while (n > 0 && start.size() < 4) {
                uint8_t more[4];
                n = stream_->Read(more, 4 - start.size());
                start.insert(start.end(), more, more + n);
            }
            size_t mark = 0;
            // The mark is cut off before decoding, and bytes read beyond it are decoded here, not
            // lost.
            decoder_.emplace(TextDecoder::Detect(start, mark));
            decoder_->Decode(std::span<const uint8_t>(start).subspan(mark), text_);
            if (start.empty())
                ended_ = true;
            continue;
        }
        if (n == 0) {
            ended_ = true;
            // Lets the decoder report a sequence cut off by the end of the stream.
            decoder_->Finish(text_);
        } else {
            decoder_->Decode(piece, text_);
        }
    }
    return !text_.empty();
}

size_t StreamReader::Read(char* buffer, size_t count) {
    if (closed_)
        throw Exception("Cannot read from a closed TextReader.", ExceptionKind::ObjectDisposed);
    if (count == 0)
        return 0;
    if (textOffset_ == text_.size() && !Fill())
        return 0;
    // Returns what is already decoded without refilling, so a short count does not mean the end.
    size_t n = std::min(count, text_.size() - textOffset_);
    text_.copy(buffer, n, textOffset_);
    textOffset_ += n;
    return n;
}

void StreamReader::Close() {
    if (closed_)
        return;
    // Set first, so a stream whose Close throws is not closed a second time.
    closed_ = true;
    stream_->Close();
}

} // namespace Runtime
