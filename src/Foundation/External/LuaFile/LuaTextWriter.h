#pragma once

#include "Foundation/External/LuaFile/LuaConstructors.h"
#include "Foundation/External/LuaFile/LuaRecord.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

namespace Runtime {
class Dictionary;
}

namespace Orrin {

// Writes values as Lua-text, one entry per line, two spaces of indentation per level, CRLF line ends. It
// writes only what LuaTextReader reads back as the same value: strings are escaped, numbers keep every
// digit they need, and a value the reader could not give back (an integer beyond 32 bits, a number that is
// not finite, a type with no Lua-text form, tables nested deeper than the reader takes) is refused with an
// exception and nothing of it is written.
class LuaTextWriter {
public:
    using OnSerializeCallback = void (*)(LuaTextWriter& writer, const Runtime::Box& value);

    static constexpr int32_t PADDING_N = 2;

    LuaTextWriter();

    // Appends the value's text and returns everything this writer has written.
    const std::string& Write(const Runtime::Value& value);
    template <class T> const std::string& Write(const T& value) {
        Transaction transaction(*this);
        WriteTyped(value);
        transaction.Commit();
        return m_Buffer;
    }

private:
    friend struct LuaTextWriterConstructors;

    // Undoes a failed Write, so a refused value leaves no partial text behind.
    class Transaction {
    public:
        explicit Transaction(LuaTextWriter& writer)
            : writer_(writer), size_(writer.m_Buffer.size()), level_(writer.m_Level) {}
        ~Transaction() {
            if (!committed_) {
                writer_.m_Buffer.resize(size_);
                writer_.m_Level = level_;
            }
        }
        void Commit() noexcept { committed_ = true; }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        LuaTextWriter& writer_;
        size_t size_;
        int32_t level_;
        bool committed_ = false;
    };

    void WriteObject(const Runtime::Value& value);
    void WriteNil() { m_Buffer += "nil"; }
    void WriteBool(bool value) { m_Buffer += value ? "true" : "false"; }
    void WriteInteger(int64_t value);
    void WriteUnsigned(uint64_t value);
    void WriteNumber(double value, bool single);
    void WriteString(std::string_view value);
    void WriteChar(char16_t value);
    void WriteEnum(const Runtime::EnumValue& value);
    void WriteMapping(const Runtime::Dictionary& map);
    void WriteUserObject(const Runtime::Box& box);
    void WriteObjectOpen();
    void WriteObjectClose();
    void WriteNewLine() { m_Buffer += "\r\n"; }
    void WriteWhiteSpace() { m_Buffer += ' '; }
    void WriteAssign() { m_Buffer += '='; }
    void WriteComma() { m_Buffer += ','; }
    void WriteSquareBracketLeft() { m_Buffer += '['; }
    void WriteSquareBracketRight() { m_Buffer += ']'; }
    void WriteIndent() { m_Buffer.append(static_cast<size_t>(m_Level * PADDING_N), ' '); }
    // "[" key "] = "; the value and "," follow.
    template <class K> void WriteKey(const K& key) {
        WriteSquareBracketLeft();
        WriteTyped(key);
        WriteSquareBracketRight();
        WriteWhiteSpace();
        WriteAssign();
        WriteWhiteSpace();
    }

    template <class T> void WriteTyped(const T& value) {
        if constexpr (std::is_same_v<T, Runtime::Value>) {
            WriteObject(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            WriteBool(value);
        } else if constexpr (std::is_same_v<T, char16_t>) {
            WriteChar(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            WriteInteger(value);
        } else if constexpr (std::is_integral_v<T>) {
            WriteUnsigned(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteNumber(static_cast<double>(value), std::is_same_v<T, float>);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            WriteString(value);
        } else if constexpr (std::is_enum_v<T>) {
            WriteEnum(Runtime::EnumValue{&Runtime::TypeOf<T>(), static_cast<int64_t>(value)});
        } else if constexpr (IsLuaConstructed<T>) {
            WriteUserObject(Runtime::Box::Of<T>(value));
        } else if constexpr (IsLuaMap<T>) {
            WriteObjectOpen();
            for (const auto& [key, item] : value) {
                WriteNewLine();
                WriteIndent();
                WriteKey(key);
                WriteTyped(item);
                WriteComma();
            }
            WriteNewLine();
            WriteObjectClose();
        } else if constexpr (IsLuaSequence<T>) {
            WriteObjectOpen();
            for (const auto& item : value) {
                WriteNewLine();
                WriteIndent();
                WriteTyped(static_cast<const typename T::value_type&>(item));
                WriteComma();
            }
            WriteNewLine();
            WriteObjectClose();
        } else if constexpr (IsLuaRecord<T>) {
            WriteObjectOpen();
            WriteNewLine();
            std::apply([&](const auto&... fields) { (WriteField(value, fields), ...); },
                       LuaRecord<T>::Fields);
            WriteObjectClose();
        } else {
            static_assert(sizeof(T) == 0, "this type has no Lua-text form");
        }
    }

    template <class T, class C, class M> void WriteField(const T& record, const LuaField<C, M>& field) {
        WriteIndent();
        WriteKey(field.name);
        WriteTyped(record.*(field.member));
        WriteComma();
        WriteNewLine();
    }

    std::string m_Buffer;
    int32_t m_Level = 0;
    std::unordered_map<const Runtime::Type*, OnSerializeCallback> s_Functions;
};

} // namespace Orrin
