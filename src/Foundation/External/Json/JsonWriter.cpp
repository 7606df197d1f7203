/*
 * Turns a value into JSON text by recursion over one growing string. Write dispatches on the kind
 * the value holds; scalars append their text at once, while maps and item lists come back into
 * Write for what they contain. Open, NextItem and Close carry the punctuation, the indentation and
 * the nesting depth, so the container methods hold no layout logic of their own. A value that
 * cannot be written raises, and the text built so far is lost with the Writer.
 */
#include "Foundation/External/Json/JsonWriter.h"

#include "Foundation/Dbase.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/List.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <variant>

namespace Orrin {

namespace {

// Serves one document: the text and the depth build up in the members, and Take moves the text out
// at the end.
class Writer {
public:
    explicit Writer(bool minify) : minify_(minify) {}

    std::string Take() { return std::move(out_); }

    // Each alternative of the variant gets its own instance of WriteKind, so the choice of branch
    // there is made at compile time.
    void Write(const Runtime::Value& value) {
        std::visit([this](const auto& v) { WriteKind(v); }, value.Data());
    }

private:
    // The order of the tests matters: bool and char16_t are integral types too, so they must be
    // caught before the general integer branch. A char16_t 'A' is written as the number 65, not as
    // text.
    template <class T> void WriteKind(const T& v) {
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, std::monostate>) {
            out_ += "null";
        } else if constexpr (std::is_same_v<U, bool>) {
            out_ += v ? "true" : "false";
        } else if constexpr (std::is_same_v<U, char16_t>) {
            WriteInteger(static_cast<uint32_t>(v));
        } else if constexpr (std::is_integral_v<U>) {
            WriteInteger(v);
        } else if constexpr (std::is_floating_point_v<U>) {
            WriteFloat(v);
        } else if constexpr (std::is_same_v<U, std::string>) {
            WriteString(v);
        } else if constexpr (std::is_same_v<U, Runtime::EnumValue>) {
            WriteInteger(v.value);
        } else if constexpr (std::is_same_v<U, Runtime::ObjectPtr>) {
            WriteObject(*v);
        } else if constexpr (std::is_same_v<U, Runtime::Box>) {
            Unsupported(v.GetType().Name());
        } else {
            Unsupported("Type");
        }
    }

    [[noreturn]] static void Unsupported(const std::string& type) {
        throw Runtime::Exception(Runtime::Format("A value of type '{0}' cannot be written as JSON.", type),
                                 Runtime::ExceptionKind::NotSupported);
    }

    // 24 characters hold any 64-bit integer with its sign (at most 20), so the error code needs no
    // test.
    template <class T> void WriteInteger(T v) {
        char buffer[24];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, end);
    }

    // The shortest text that reads back as the same number, and always as a floating number: an
    // integral value keeps ".0". NaN and the infinities, which JSON has no number for, are texts.
    template <class F> void WriteFloat(F v) {
        if (std::isnan(v)) {
            out_ += "\"NaN\"";
            return;
        }
        if (std::isinf(v)) {
            out_ += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
            return;
        }
        // The shortest form of a double takes at most 24 characters, which fits the buffer.
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        std::string_view text(buffer, static_cast<size_t>(end - buffer));
        out_ += text;
        // An exponent already marks a floating number: 5 becomes "5.0", while 1e+20 stays as it
        // is.
        if (text.find_first_of(".eE") == std::string_view::npos)
            out_ += ".0";
    }

    void WriteString(std::string_view s) {
        out_ += '"';
        for (char c : s) {
            switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            // The cast to unsigned matters: where char is signed, a UTF-8 byte such as 0xC3 is
            // negative and would pass for a control character. Bytes from 0x20 up go out
            // unchanged.
            default:
                // Other control characters raw would make text that no JSON reader accepts.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char HEX[] = "0123456789abcdef";
                    out_ += "\\u00";
                    out_ += HEX[(c >> 4) & 0xF];
                    out_ += HEX[c & 0xF];
                } else {
                    out_ += c;
                }
            }
        }
        out_ += '"';
    }

    void WriteObject(const Runtime::Object& object) {
        if (auto* record = dynamic_cast<const Dbase*>(&object)) {
            WriteMap(*record->Data());
        } else if (auto* map = dynamic_cast<const Runtime::Dictionary*>(&object)) {
            WriteMap(*map);
        } else if (auto* array = dynamic_cast<const Runtime::Array*>(&object)) {
            WriteItems(array->Items());
        } else if (auto* list = dynamic_cast<const Runtime::List*>(&object)) {
            WriteItems(list->Items());
        } else {
            Unsupported(object.GetType().Name());
        }
    }

    // An empty map returns before Open, so it stays on one line and does not count towards the
    // depth limit. Keys that are not strings are written as their text, since JSON names must be
    // strings.
    void WriteMap(const Runtime::Dictionary& map) {
        if (map.Count() == 0) {
            out_ += "{}";
            return;
        }
        Open('{');
        bool first = true;
        map.ForEach([&](const Runtime::Value& key, const Runtime::Value& value) {
            NextItem(first);
            if (auto* text = std::get_if<std::string>(&key.Data()))
                WriteString(*text);
            else
                WriteString(key.ToString());
            out_ += ':';
            Write(value);
        });
        Close('}');
    }

    void WriteItems(const std::vector<Runtime::Value>& items) {
        if (items.empty()) {
            out_ += "[]";
            return;
        }
        Open('[');
        bool first = true;
        for (const auto& item : items) {
            NextItem(first);
            Write(item);
        }
        Close(']');
    }

    // The depth counts the containers now open: the 512th still opens, the 513th raises. This is
    // also what ends the recursion for a container that holds itself.
    void Open(char bracket) {
        if (++depth_ > JsonWriter::MAX_DEPTH)
            throw Runtime::Exception(
                Runtime::Format("The value is nested deeper than {0} levels, or holds itself.",
                                JsonWriter::MAX_DEPTH),
                Runtime::ExceptionKind::InvalidOperation);
        out_ += bracket;
    }

    // The comma goes before each item but the first, so none is left hanging before the closing
    // bracket.
    void NextItem(bool& first) {
        if (!first)
            out_ += ',';
        first = false;
        NewLine();
    }

    // The depth drops before the line break, so the bracket lines up with the line that opened it.
    // Pretty text for a list holding 1 is "[", then "  1", then "]".
    void Close(char bracket) {
        --depth_;
        NewLine();
        out_ += bracket;
    }

    void NewLine() {
        if (minify_)
            return;
        out_ += '\n';
        out_.append(static_cast<size_t>(depth_) * 2, ' ');
    }

    bool minify_;
    int depth_ = 0;
    std::string out_;
};

} // namespace

std::string JsonWriter::Write(const Runtime::Value& value, bool minify) {
    Writer writer(minify);
    writer.Write(value);
    return writer.Take();
}

} // namespace Orrin
