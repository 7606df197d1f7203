#pragma once

#include "Foundation/External/LuaFile/LuaConstructors.h"
#include "Foundation/External/LuaFile/LuaLexer.h"
#include "Foundation/External/LuaFile/LuaRecord.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Orrin {

// Reads one value of Lua-text. With no type requested (Read()) it gives booleans, doubles, strings, math
// values, enumeration members, maps (a table whose first entry starts with "[", or an empty one) of objects
// to objects and arrays of objects, nested tables read the same way. Read<T>() directs the reading by T:
// numbers are converted to T, tables become sequences, maps or records (LuaRecord) as T is one.
class LuaTextReader {
public:
    using OnDeserializeCallback = Runtime::Value (*)(LuaTextReader& reader);

    // Tables nest at most this deep; deeper text is refused instead of exhausting the stack.
    static constexpr int32_t MAX_DEPTH = 200;

    explicit LuaTextReader(std::string content);

    Runtime::Value Read();
    template <class T> T Read() {
        Advance();
        return ReadTyped<T>();
    }
    // Directed by a run-time type: plain kinds, enumerations, math values, arrays, lists and dictionaries of
    // any element types (Runtime::Type::ListOf, ...); the root object type reads as Read() does.
    Runtime::Value Read(const Runtime::Type& type);

    // Makes the members of an enumeration readable as "TypeName.Member", under the type's name as the
    // writer writes it.
    static void RegisterEnum(const Runtime::Type& type);
    template <class E>
    requires std::is_enum_v<E>
    static void RegisterEnum() { RegisterEnum(Runtime::TypeOf<E>()); }
    static const Runtime::Type* FindEnumType(std::string_view name);

private:
    friend struct LuaTextReaderConstructors;

    void Advance() { m_Lexer.Next(); }
    LuaToken Token() const noexcept { return m_Lexer.GetLastToken(); }
    int32_t Line() const noexcept { return m_Lexer.GetCurrentLine(); }

    Runtime::Value ReadObject();
    Runtime::Value ReadTable();
    Runtime::Value ReadAs(const Runtime::Type& type);
    Runtime::Value ReadTableAs(const Runtime::Type& type);
    template <class... T> bool ConvertNumberTo(const Runtime::Type& type, double value, Runtime::Value& out) {
        return ((&type == &Runtime::TypeOf<T>() ? (out = Runtime::Value(ConvertNumber<T>(value)), true)
                                                : false) ||
                ...);
    }
    Runtime::Value ReadNamed();
    Runtime::Value OnDeserializeEnum();
    static Runtime::Value OnDeserializeCreateObject(LuaTextReader& reader);

    void TestDiscard(LuaToken token);
    bool TestDiscardOptional(LuaToken token);
    bool TestOptional(LuaToken token) const noexcept { return Token() == token; }

    [[noreturn]] void RaiseUnexpectedToken() const;
    [[noreturn]] void RaiseFieldNotFound(std::string_view field, std::string_view className) const;
    [[noreturn]] static void RaiseInvalidCast();
    [[noreturn]] static void RaiseOverflow(std::string_view typeName);
    [[noreturn]] static void RaiseDuplicateKey();

    class DepthGuard {
    public:
        explicit DepthGuard(LuaTextReader& reader);
        ~DepthGuard() { --reader_.m_Depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        LuaTextReader& reader_;
    };

    template <class T> static std::string_view ClassName() {
        if constexpr (IsLuaRecord<T>)
            return LuaRecord<T>::Name;
        else if constexpr (IsLuaConstructed<T>)
            return LuaConstructor<T>::Name;
        else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            return Runtime::TypeOf<T>().Name();
        else
            return "Object";
    }

    // The platform's number conversion: to the nearest integer, ties to even, refused outside the range.
    template <class T> static T ConvertNumber(double value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value != 0;
        } else if constexpr (std::is_integral_v<T>) {
            double rounded = std::nearbyint(value);
            // The upper bound as a double is exactly 2^bits (or 2^(bits-1)), so "<" keeps the range exact.
            constexpr double upper = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            constexpr double lower = static_cast<double>(std::numeric_limits<T>::min());
            if (!(rounded >= lower && rounded < upper))
                RaiseOverflow(Runtime::TypeOf<T>().Name());
            return static_cast<T>(rounded);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value);
        } else if constexpr (std::is_same_v<T, Runtime::Value>) {
            return Runtime::Value(value);
        } else {
            RaiseInvalidCast();
        }
    }

    template <class T> static T ConvertBool(bool value) {
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(value);
        else if constexpr (std::is_same_v<T, Runtime::Value>)
            return Runtime::Value(value);
        else
            RaiseInvalidCast();
    }

    template <class T> static T ConvertString(const std::string& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_same_v<T, Runtime::Value>)
            return Runtime::Value(value);
        else
            RaiseInvalidCast();
    }

    template <class T> static T ConvertNamed(const Runtime::Value& value) {
        if constexpr (std::is_same_v<T, Runtime::Value>) {
            return value;
        } else if constexpr (std::is_enum_v<T> || IsLuaConstructed<T>) {
            if (!value.Is<T>())
                RaiseInvalidCast();
            return value.As<T>();
        } else {
            RaiseInvalidCast();
        }
    }

    template <class T> T ReadTyped() {
        if constexpr (std::is_same_v<T, Runtime::Value>) {
            return ReadObject();
        } else {
            switch (Token()) {
            case LuaToken::TK_TRUE:
            case LuaToken::TK_FALSE: {
                bool value = Token() == LuaToken::TK_TRUE;
                Advance();
                return ConvertBool<T>(value);
            }
            case LuaToken::TK_NIL:
                Advance();
                return T{};
            case LuaToken::TK_NUMBER: {
                double value = m_Lexer.GetLastNumber();
                Advance();
                return ConvertNumber<T>(value);
            }
            case LuaToken::TK_STRING: {
                if constexpr (std::is_same_v<T, std::string>) {
                    T value = m_Lexer.GetLastString();
                    Advance();
                    return value;
                } else {
                    RaiseInvalidCast();
                }
            }
            case LuaToken::TK_NAME:
                return ConvertNamed<T>(ReadNamed());
            case LuaToken::TK_BRACE_OPEN:
                return ReadTypedTable<T>();
            default:
                RaiseUnexpectedToken();
            }
        }
    }

    template <class T> T ReadTypedTable() {
        DepthGuard guard(*this);
        Advance();
        T result{};
        if (TestDiscardOptional(LuaToken::TK_BRACE_CLOSE))
            return result;
        if constexpr (IsLuaSequence<T>) {
            do {
                result.push_back(ReadTyped<typename T::value_type>());
                TestDiscard(LuaToken::TK_COMMA);
            } while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE));
        } else if constexpr (IsLuaMap<T>) {
            do {
                TestDiscard(LuaToken::TK_SQUARE_BRACKET_LEFT);
                // A nil key of a reference type (a string) is null, and null keys are skipped; a nil
                // number key is that number's zero.
                bool nilKey = Token() == LuaToken::TK_NIL;
                auto key = ReadTyped<typename T::key_type>();
                TestDiscard(LuaToken::TK_SQUARE_BRACKET_RIGHT);
                TestDiscard(LuaToken::TK_ASSIGN);
                auto value = ReadTyped<typename T::mapped_type>();
                TestDiscard(LuaToken::TK_COMMA);
                bool nullKey = false;
                if constexpr (std::is_same_v<typename T::key_type, Runtime::Value>)
                    nullKey = key.IsNull();
                else if constexpr (std::is_same_v<typename T::key_type, std::string>)
                    nullKey = nilKey;
                if (!nullKey && !result.emplace(std::move(key), std::move(value)).second)
                    RaiseDuplicateKey();
            } while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE));
        } else {
            do {
                TestDiscard(LuaToken::TK_SQUARE_BRACKET_LEFT);
                std::string name = ReadTyped<std::string>();
                TestDiscard(LuaToken::TK_SQUARE_BRACKET_RIGHT);
                TestDiscard(LuaToken::TK_ASSIGN);
                if constexpr (IsLuaRecord<T>) {
                    bool found = std::apply(
                        [&](const auto&... fields) { return (ReadField(result, fields, name) || ...); },
                        LuaRecord<T>::Fields);
                    if (!found)
                        RaiseFieldNotFound(name, ClassName<T>());
                } else {
                    RaiseFieldNotFound(name, ClassName<T>());
                }
                TestDiscard(LuaToken::TK_COMMA);
            } while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE));
        }
        return result;
    }

    template <class T, class C, class M>
    bool ReadField(T& record, const LuaField<C, M>& field, std::string_view name) {
        if (field.name != name)
            return false;
        record.*(field.member) = ReadTyped<M>();
        return true;
    }

    LuaLexer m_Lexer;
    int32_t m_Depth = 0;

    static const std::unordered_map<std::string_view, OnDeserializeCallback> s_Functions;
};

} // namespace Orrin
