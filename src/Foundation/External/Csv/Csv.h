#pragma once

#include "Foundation/TableDocument.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {
class Stream;
class TextReader;
class TextWriter;
} // namespace Runtime

namespace Orrin {

// CSV text to and from table documents. Reading takes quoted and plain fields; a backslash and white space
// before a field are ordinary characters, so whatever the writer writes reads back unchanged.
class Csv {
public:
    static TableDocument LoadFrom(std::string_view content);
    // UTF-8 unless a byte-order mark says otherwise.
    static TableDocument LoadFrom(std::span<const uint8_t> bytes);
    // Reads the stream to its end, UTF-8 unless a byte-order mark says otherwise; the stream is closed
    // afterwards.
    static TableDocument LoadFrom(Runtime::Stream& stream);
    // Reads the text to its end; the reader is closed afterwards.
    static TableDocument LoadFrom(Runtime::TextReader& reader);
    static TableDocument LoadFromFile(const std::string& path);

    // Every present field quoted with its quotes doubled, a missing field as nothing, "\n" after each row.
    static std::string SaveTo(const TableDocument& document);
    static std::vector<uint8_t> SaveToBytes(const TableDocument& document);
    // UTF-8 without byte-order mark; the stream is closed afterwards.
    static void SaveTo(const TableDocument& document, Runtime::Stream& stream);
    // The writer is closed afterwards.
    static void SaveTo(const TableDocument& document, Runtime::TextWriter& writer);
    // Replaces the file through a temporary file beside it.
    static void SaveTo(const TableDocument& document, const std::string& path);
};

} // namespace Orrin
