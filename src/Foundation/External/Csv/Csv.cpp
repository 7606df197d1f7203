/*
 * Reads CSV in one forward pass over the text and writes it by building the whole text in memory.
 * The reading overloads for bytes, streams, readers and files all end in the string_view parser,
 * and the writing overloads all start from the text that SaveTo returns. ThenClose wraps the
 * reader and writer paths, so the object handed in is closed on success and on failure.
 */
#include "Foundation/External/Csv/Csv.h"

#include "Foundation/TextFile.h"
#include "Runtime/Exception.h"
#include "Runtime/Stream.h"
#include "Runtime/StreamReader.h"
#include "Runtime/StreamWriter.h"

#include <type_traits>

namespace Orrin {

// Empty content gives no rows, and a final line break adds none. A blank line becomes a row with
// one empty field, and "a," becomes two fields, because the comma starts another pass even at the
// end.
TableDocument Csv::LoadFrom(std::string_view content) {
    TableDocument document;
    const char* p = content.data();
    const char* end = p + content.size();
    while (p < end) {
        TableRow row;
        for (;;) {
            std::string field;
            if (p < end && *p == '"') {
                ++p;
                for (;;) {
                    if (p == end)
                        throw Runtime::Exception("Un-terminated quoted field at end of CSV line");
                    if (*p == '"') {
                        // A doubled quote stands for one, so "a""b" gives a"b. Commas and line
                        // breaks inside the quotes are kept as data.
                        if (p + 1 < end && p[1] == '"') {
                            field.push_back('"');
                            p += 2;
                            continue;
                        }
                        ++p;
                        break;
                    }
                    field.push_back(*p++);
                }
            }
            // Plain text, or text after a closing quote, runs to the separator or the line end.
            const char* start = p;
            // A lone carriage return is field text; only one directly before a line feed ends the
            // line.
            while (p < end && *p != ',' && *p != '\n' && !(*p == '\r' && p + 1 < end && p[1] == '\n'))
                ++p;
            field.append(start, p);
            row.emplace_back(std::move(field));
            if (p < end && *p == ',') {
                ++p;
                continue;
            }
            break;
        }
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
        document.push_back(std::move(row));
    }
    return document;
}

TableDocument Csv::LoadFrom(std::span<const uint8_t> bytes) {
    // The decoded temporary lives until the call returns, and the fields are copies, so the
    // document does not point into it.
    return LoadFrom(std::string_view(TextFile::Decode(bytes)));
}

namespace {

// Closes what a Csv operation was handed, however the operation ends; a failure to close after another
// failure is dropped for the first one.
template <class T, class F> auto ThenClose(T& closable, F&& operation) {
    try {
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
        } else {
            auto result = operation();
            closable.Close();
            return result;
        }
    } catch (...) {
        try {
            closable.Close();
        } catch (...) {
        }
        throw;
    }
    // Only a void operation gets here, outside the try, so a failing Close reaches the caller.
    closable.Close();
}

} // namespace

TableDocument Csv::LoadFrom(Runtime::Stream& stream) {
    Runtime::StreamReader reader(stream);
    return LoadFrom(reader);
}

TableDocument Csv::LoadFrom(Runtime::TextReader& reader) {
    return ThenClose(reader, [&] { return LoadFrom(std::string_view(reader.ReadToEnd())); });
}

TableDocument Csv::LoadFromFile(const std::string& path) {
    return LoadFrom(std::span<const uint8_t>(TextFile::ReadAllBytes(path)));
}

std::string Csv::SaveTo(const TableDocument& document) {
    std::string out;
    for (const auto& row : document) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out.push_back(',');
            // The separator is already out, so a missing field keeps its column, while a present
            // empty one is written as two quotes.
            if (!row[i])
                continue;
            out.push_back('"');
            for (char ch : *row[i]) {
                if (ch == '"')
                    out.push_back('"');
                out.push_back(ch);
            }
            out.push_back('"');
        }
        out.push_back('\n');
    }
    return out;
}

std::vector<uint8_t> Csv::SaveToBytes(const TableDocument& document) {
    std::string text = SaveTo(document);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void Csv::SaveTo(const TableDocument& document, Runtime::Stream& stream) {
    Runtime::StreamWriter writer(stream);
    SaveTo(document, writer);
}

void Csv::SaveTo(const TableDocument& document, Runtime::TextWriter& writer) {
    ThenClose(writer, [&] { writer.Write(SaveTo(document)); });
}

void Csv::SaveTo(const TableDocument& document, const std::string& path) {
    // The complete text is built before the file is touched.
    TextFile::WriteAtomically(path, std::string_view(SaveTo(document)));
}

} // namespace Orrin
