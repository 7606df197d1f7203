/*
 * Turns runtime values into Lua-text, appended to one buffer that grows across calls. Write opens
 * a Transaction and hands the value to WriteObject, which picks a form by what the value holds and
 * passes plain values on to WriteTyped. Tables recurse through these two, with m_Level carrying
 * the depth for both the indentation and the nesting limit. Engine structs go through a table of
 * callbacks that the constructor fills, keyed by type. A refused value throws, and the Transaction
 * then cuts the buffer back.
 */
#include "Foundation/External/LuaFile/LuaTextWriter.h"

#include "Foundation/External/LuaFile/LuaTextReader.h"
#include "Foundation/NumberText.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/List.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace Orrin {

namespace {

// Marked noreturn because callers carry on without a return: WriteEnum uses member right after its
// null check.
[[noreturn]] void Refuse(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

} // namespace

// The callbacks of the constructor forms: "Name(c0, c1, ...)".
struct LuaTextWriterConstructors {
    // The result of TryGet is dereferenced unchecked. That holds because Register files Write<T>
    // under T's own type and WriteUserObject looks the callback up by the type of the box.
    template <class T> static void Write(LuaTextWriter& writer, const Runtime::Box& box) {
        using Traits = LuaConstructor<T>;
        typename Traits::Component components[Traits::Count];
        Traits::Components(*box.TryGet<T>(), components);
        writer.m_Buffer += Traits::Name;
        writer.m_Buffer += '(';
        for (int i = 0; i < Traits::Count; ++i) {
            if (i > 0)
                writer.m_Buffer += ", ";
            writer.WriteTyped(components[i]);
        }
        writer.m_Buffer += ')';
    }

    // The key is the address of the Type, so a lookup succeeds only with the same Type object, not
    // with another of equal name.
    template <class T> static void Register(LuaTextWriter& writer) {
        writer.s_Functions.emplace(&Runtime::TypeOf<T>(), &Write<T>);
    }
};

// A boxed struct missing from this list is refused at run time by WriteUserObject.
LuaTextWriter::LuaTextWriter() {
    LuaTextWriterConstructors::Register<Engine::Color>(*this);
    LuaTextWriterConstructors::Register<Engine::Color32>(*this);
    LuaTextWriterConstructors::Register<Engine::Rect>(*this);
    LuaTextWriterConstructors::Register<Engine::Bounds>(*this);
    LuaTextWriterConstructors::Register<Engine::Plane>(*this);
    LuaTextWriterConstructors::Register<Engine::Ray>(*this);
    LuaTextWriterConstructors::Register<Engine::Ray2D>(*this);
    LuaTextWriterConstructors::Register<Engine::Vector2>(*this);
    LuaTextWriterConstructors::Register<Engine::Vector3>(*this);
    LuaTextWriterConstructors::Register<Engine::Vector4>(*this);
    LuaTextWriterConstructors::Register<Engine::Quaternion>(*this);
    LuaTextWriterConstructors::Register<Engine::Matrix4x4>(*this);
}

// The returned reference is the live buffer, so later writes change what it shows. Nothing
// separates two writes: true and then 5 leaves "true5".
const std::string& LuaTextWriter::Write(const Runtime::Value& value) {
    Transaction transaction(*this);
    WriteObject(value);
    transaction.Commit();
    return m_Buffer;
}

void LuaTextWriter::WriteObject(const Runtime::Value& value) {
    const auto& data = value.Data();
    if (value.IsNull()) {
        WriteNil();
    } else if (auto* e = std::get_if<Runtime::EnumValue>(&data)) {
        WriteEnum(*e);
    } else if (auto* object = std::get_if<Runtime::ObjectPtr>(&data)) {
        if (auto* map = dynamic_cast<const Runtime::Dictionary*>(object->get())) {
            WriteMapping(*map);
        } else if (auto* list = dynamic_cast<const Runtime::List*>(object->get())) {
            WriteTyped(list->Items());
        } else if (auto* array = dynamic_cast<const Runtime::Array*>(object->get())) {
            WriteObjectOpen();
            // Elements go out by position, without keys, and the last one also gets a comma. An
            // outermost array of true and false becomes "{", "  true,", "  false,", "}" on four
            // lines; an empty one is "{" and "}" on two.
            for (int32_t i = 0; i < array->Length(); ++i) {
                WriteNewLine();
                WriteIndent();
                WriteObject(array->Get(i));
                WriteComma();
            }
            WriteNewLine();
            WriteObjectClose();
        } else {
            Refuse(Runtime::Format("Lua-text has no form for an object of type {0}",
                                   (*object)->GetType().Name()));
        }
    } else if (auto* box = std::get_if<Runtime::Box>(&data)) {
        WriteUserObject(*box);
    } else if (std::holds_alternative<const Runtime::Type*>(data)) {
        Refuse("Lua-text has no form for a type");
    } else {
        // The lambda is compiled for every alternative of the variant, also those handled above,
        // so the constexpr test keeps WriteTyped from being instantiated for types it has no form
        // for.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> ||
                              std::is_same_v<V, char16_t> || std::is_same_v<V, std::string>)
                    WriteTyped(v);
            },
            data);
    }
}

void LuaTextWriter::WriteInteger(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        Refuse(Runtime::Format("Lua-text holds 32-bit integers only; {0} cannot be written", value));
    // The range check leaves at most 11 characters ("-2147483648"), so to_chars cannot run out of
    // room and ec needs no test. It adds no terminator, hence the append up to end.
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Buffer.append(buffer, end);
}

void LuaTextWriter::WriteUnsigned(uint64_t value) {
    // Checked before the cast: 18446744073709551615 would turn into -1 and pass the signed check
    // in WriteInteger.
    if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        Refuse(Runtime::Format("Lua-text holds 32-bit integers only; {0} cannot be written", value));
    WriteInteger(static_cast<int64_t>(value));
}

void LuaTextWriter::WriteNumber(double value, bool single) {
    if (!std::isfinite(value))
        Refuse(Runtime::Format("Lua-text has no form for the number {0}", value));
    // "-0" would read back as the integer 0; with a decimal point it stays a negative float zero.
    if (value == 0 && std::signbit(value)) {
        m_Buffer += "-0.0";
        return;
    }
    // By now a float has been widened, 0.1f being 0.10000000149011612 as a double, so single is
    // the one sign left that fewer digits will do.
    NumberText::Append(m_Buffer, value, single);
}

void LuaTextWriter::WriteString(std::string_view value) {
    m_Buffer += '"';
    const char* p = value.data();
    const char* end = p + value.size();
    while (p < end) {
        const char* run = p;
        while (run < end) {
            // Taken as unsigned, since with a signed char the UTF-8 bytes from 0x80 up would be
            // negative, fall below 0x20 and be escaped. As it is, they are copied unchanged.
            auto c = static_cast<unsigned char>(*run);
            if (c < 0x20 || c == 0x7F || c == '"' || c == '\\')
                break;
            ++run;
        }
        m_Buffer.append(p, run);
        if (run == end)
            break;
        auto c = static_cast<unsigned char>(*run);
        switch (c) {
        case '"':
            m_Buffer += "\\\"";
            break;
        case '\\':
            m_Buffer += "\\\\";
            break;
        case '\n':
            m_Buffer += "\\n";
            break;
        case '\r':
            m_Buffer += "\\r";
            break;
        case '\t':
            m_Buffer += "\\t";
            break;
        // Byte 7 becomes \007 and byte 127 becomes \127 (127 / 100 = 1, 12 % 10 = 2, 127 % 10 =
        // 7). The closing 0 ends the array as a C string for the append.
        default: {
            // Three digits always, so a digit after the escape is not taken into it.
            char escape[5] = {'\\', static_cast<char>('0' + c / 100), static_cast<char>('0' + c / 10 % 10),
                              static_cast<char>('0' + c % 10), 0};
            m_Buffer += escape;
        }
        }
        p = run + 1;
    }
    m_Buffer += '"';
}

// Encodes the character as UTF-8 and writes it as a string of one character, so a quote or control
// character gets its escape there. Three bytes are enough for 16 bits: 0x20AC gives E2 82 AC, and
// 0xE9 takes two, C3 A9.
void LuaTextWriter::WriteChar(char16_t value) {
    if (value >= 0xD800 && value <= 0xDFFF)
        Refuse(
            Runtime::Format("Lua-text has no form for the lone surrogate {0}", static_cast<int32_t>(value)));
    std::string text;
    if (value < 0x80) {
        text.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (value >> 6)));
        text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (value >> 12)));
        text.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
    WriteString(text);
}

void LuaTextWriter::WriteEnum(const Runtime::EnumValue& value) {
    const Runtime::Type& type = Runtime::CheckNotNull(value.type);
    // The text holds the member's name, not its number, so 3 is refused in an enumeration whose
    // members are 0, 1 and 2.
    const Runtime::EnumMember* member = type.FindEnumMember(value.value);
    if (!member)
        Refuse(Runtime::Format("Lua-text has no form for {0} value {1}, which names no member", type.Name(),
                               value.value));
    // The reader finds enumerations by name; writing one makes it readable, and a second type of the
    // same name would read back as the first.
    const Runtime::Type* known = LuaTextReader::FindEnumType(type.Name());
    if (!known)
        LuaTextReader::RegisterEnum(type);
    else if (known != &type)
        Refuse(Runtime::Format("Another enumeration is already readable as {0}", type.Name()));
    m_Buffer += type.Name();
    m_Buffer += '.';
    m_Buffer += member->name;
}

void LuaTextWriter::WriteMapping(const Runtime::Dictionary& map) {
    WriteObjectOpen();
    // Keys that differ in the map may share a text (5 and 5.0), and would read back as a duplicate.
    std::unordered_set<std::string> keyTexts;
    map.ForEach([&](const Runtime::Value& key, const Runtime::Value& value) {
        WriteNewLine();
        WriteIndent();
        // An offset rather than a pointer, because writing the key may reallocate the buffer. The
        // text compared runs from "[" to "= ", which is the same wrapping for each key, so only
        // the key itself can make a difference.
        size_t keyStart = m_Buffer.size();
        WriteKey(key);
        if (!keyTexts.emplace(m_Buffer, keyStart, m_Buffer.size() - keyStart).second)
            Refuse(Runtime::Format("Two keys of the map are both written as {0}",
                                   std::string_view(m_Buffer).substr(keyStart)));
        WriteObject(value);
        WriteComma();
    });
    WriteNewLine();
    WriteObjectClose();
}

void LuaTextWriter::WriteUserObject(const Runtime::Box& box) {
    auto found = s_Functions.find(&box.GetType());
    // The reader counts a constructor as a level of nesting, like a table.
    if (m_Level >= LuaTextReader::MAX_DEPTH)
        Refuse(Runtime::Format("Tables nested deeper than {0} levels cannot be read back",
                               LuaTextReader::MAX_DEPTH));
    if (found == s_Functions.end())
        Refuse(Runtime::Format("Lua-text has no form for a value of type {0}", box.GetType().Name()));
    found->second(*this, box);
}

void LuaTextWriter::WriteObjectOpen() {
    // Tested before the brace is added and the level raised: the outermost table opens at level 0,
    // so exactly MAX_DEPTH tables fit inside one another.
    if (m_Level >= LuaTextReader::MAX_DEPTH)
        Refuse(Runtime::Format("Tables nested deeper than {0} levels cannot be read back",
                               LuaTextReader::MAX_DEPTH));
    m_Buffer += '{';
    ++m_Level;
}

void LuaTextWriter::WriteObjectClose() {
    // Lowered before indenting, so the brace lines up with the line that opened the table: closing
    // from level 2 indents by two spaces, not four.
    --m_Level;
    WriteIndent();
    m_Buffer += '}';
}

} // namespace Orrin
