/*
 * Turns Lua-text into runtime values by recursive descent, with the lexer's last token as the only
 * lookahead. ReadObject lets the text decide what comes out, while ReadAs follows a requested
 * run-time type. Both start with the first token of a value current and leave the token after it
 * current, and the table and name readers they call keep to the same rule. Names lead either to
 * the table of constructor forms or to the enumeration registry, which all readers share, so an
 * enumeration has to be registered before text naming it is read. Text that does not fit ends the
 * read with an exception.
 */
#include "Foundation/External/LuaFile/LuaTextReader.h"

#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/List.h"

#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Orrin {

namespace {

// Built on first use, so an enumeration may be registered even while other static objects are
// still being initialised.
std::shared_mutex& EnumMutex() {
    static std::shared_mutex mutex;
    return mutex;
}

// Name of an enumeration type to its descriptor; filled by RegisterEnum.
std::unordered_map<std::string, const Runtime::Type*>& EnumTypes() {
    // Touch this map only while holding EnumMutex. It keeps bare pointers, and enumeration values
    // read from text carry them too, so a registered descriptor must outlive both the readers and
    // their results.
    static std::unordered_map<std::string, const Runtime::Type*> s_EnumTypes;
    return s_EnumTypes;
}

} // namespace

// The callbacks of the constructor forms; each advances past its own name, then reads its bracketed
// components.
struct LuaTextReaderConstructors {
    // Entered with the token before the "(" still current: the form's name, or the ")" that closes
    // create_object's first brackets. The Advance below steps over either one.
    template <class T> static Runtime::Value Read(LuaTextReader& reader) {
        using Traits = LuaConstructor<T>;
        using Component = typename Traits::Component;
        reader.Advance();
        Component components[Traits::Count];
        GetBracketedParameters(reader, components, Traits::Count);
        return Runtime::Value::From(Traits::Make(components));
    }

    template <class Component>
    static void GetBracketedParameters(LuaTextReader& reader, Component* out, int count) {
        // The count is exact. With a count of 3, "(1, 2)" fails where the second comma is
        // expected, and "(1, 2, 3, 4)" fails where the ")" is expected.
        reader.TestDiscard(LuaToken::TK_BRACKET_LEFT);
        GetParameters(reader, out, count);
        reader.TestDiscard(LuaToken::TK_BRACKET_RIGHT);
    }

    template <class Component> static void GetParameters(LuaTextReader& reader, Component* out, int count) {
        for (int i = 0; i < count; ++i) {
            // Commas stand only between components, so one before the ")" is refused, unlike in
            // tables, where the last entry needs its comma as well.
            if (i > 0)
                reader.TestDiscard(LuaToken::TK_COMMA);
            out[i] = reader.ReadTyped<Component>();
        }
    }
};

// Keys are views of string literals, which live as long as the program. ReadNamed searches here
// before the enumerations, so an enumeration type sharing one of these names cannot be reached
// from text.
const std::unordered_map<std::string_view, LuaTextReader::OnDeserializeCallback> LuaTextReader::s_Functions =
    {
        {"Color", &LuaTextReaderConstructors::Read<Engine::Color>},
        {"Color32", &LuaTextReaderConstructors::Read<Engine::Color32>},
        {"Rect", &LuaTextReaderConstructors::Read<Engine::Rect>},
        {"Bounds", &LuaTextReaderConstructors::Read<Engine::Bounds>},
        {"Plane", &LuaTextReaderConstructors::Read<Engine::Plane>},
        {"Ray", &LuaTextReaderConstructors::Read<Engine::Ray>},
        {"Ray2D", &LuaTextReaderConstructors::Read<Engine::Ray2D>},
        {"Vector2", &LuaTextReaderConstructors::Read<Engine::Vector2>},
        {"Vector3", &LuaTextReaderConstructors::Read<Engine::Vector3>},
        {"Vector4", &LuaTextReaderConstructors::Read<Engine::Vector4>},
        {"Quaternion", &LuaTextReaderConstructors::Read<Engine::Quaternion>},
        {"Matrix4", &LuaTextReaderConstructors::Read<Engine::Matrix4x4>},
        {"create_object", &LuaTextReader::OnDeserializeCreateObject},
};

LuaTextReader::LuaTextReader(std::string content) : m_Lexer(std::move(content)) {}

// The test comes before the increment: a throwing constructor gets no destructor call, so the
// count stays balanced. With 199 levels open the 200th is still accepted, and the next one throws.
LuaTextReader::DepthGuard::DepthGuard(LuaTextReader& reader) : reader_(reader) {
    if (reader_.m_Depth >= MAX_DEPTH)
        throw Runtime::Exception(
            Runtime::Format("Tables nested deeper than {0} levels in line {1}", MAX_DEPTH, reader_.Line()));
    ++reader_.m_Depth;
}

// The lexer starts without a current token, hence the Advance first. Reading stops one token past
// the value, and whatever follows it stays unread.
Runtime::Value LuaTextReader::Read() {
    Advance();
    return ReadObject();
}

void LuaTextReader::RegisterEnum(const Runtime::Type& type) {
    if (type.Kind() != Runtime::TypeKind::Enumeration)
        throw Runtime::Exception(Runtime::Format("{0} is not an enumeration type", type.Name()),
                                 Runtime::ExceptionKind::Argument);
    std::unique_lock lock(EnumMutex());
    // Registering a second type under the same name replaces the first.
    EnumTypes()[type.Name()] = &type;
}

// The shared lock lets several readers look up names at once. The result is used after the lock is
// released, which works because the map does not own the descriptors.
const Runtime::Type* LuaTextReader::FindEnumType(std::string_view name) {
    std::shared_lock lock(EnumMutex());
    auto& types = EnumTypes();
    auto found = types.find(std::string(name));
    return found == types.end() ? nullptr : found->second;
}

Runtime::Value LuaTextReader::ReadObject() {
    switch (Token()) {
    case LuaToken::TK_TRUE:
        Advance();
        return Runtime::Value(true);
    case LuaToken::TK_FALSE:
        Advance();
        return Runtime::Value(false);
    case LuaToken::TK_NIL:
        Advance();
        return Runtime::Value();
    case LuaToken::TK_NUMBER: {
        // Fetched before Advance, because the lexer remembers only its latest token. The same
        // order recurs wherever a token's text or number is needed.
        double value = m_Lexer.GetLastNumber();
        Advance();
        return Runtime::Value(value);
    }
    case LuaToken::TK_STRING: {
        Runtime::Value value(m_Lexer.GetLastString());
        Advance();
        return value;
    }
    case LuaToken::TK_NAME:
        return ReadNamed();
    case LuaToken::TK_BRACE_OPEN:
        return ReadTable();
    // The end of the text lands here too, so empty input throws instead of giving a null value.
    default:
        RaiseUnexpectedToken();
    }
}

Runtime::Value LuaTextReader::ReadTable() {
    DepthGuard guard(*this);
    Advance();
    const auto& object = Runtime::Object::StaticType();
    // Taken out first because both loops below expect at least one entry.
    if (TestDiscardOptional(LuaToken::TK_BRACE_CLOSE))
        return Runtime::Value(Runtime::Dictionary::Create(object, object));
    // The first entry settles the form for the whole table. A later entry without "[" fails in the
    // map loop, and a later "[" in an array reaches ReadObject's default case and throws.
    if (TestOptional(LuaToken::TK_SQUARE_BRACKET_LEFT)) {
        auto map = Runtime::Dictionary::Create(object, object);
        do {
            TestDiscard(LuaToken::TK_SQUARE_BRACKET_LEFT);
            Runtime::Value key = ReadObject();
            TestDiscard(LuaToken::TK_SQUARE_BRACKET_RIGHT);
            TestDiscard(LuaToken::TK_ASSIGN);
            Runtime::Value value = ReadObject();
            TestDiscard(LuaToken::TK_COMMA);
            // The value has been read by now even when the key is nil, so dropping the entry
            // leaves the tokens in step.
            if (!key.IsNull())
                map->Add(std::move(key), std::move(value));
        } while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE));
        return Runtime::Value(map);
    }
    std::vector<Runtime::Value> items;
    do {
        items.push_back(ReadObject());
        // Every entry needs its comma, the last included: "{1, 2,}" gives two items, while "{1,
        // 2}" throws at the "}".
        TestDiscard(LuaToken::TK_COMMA);
    } while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE));
    return Runtime::Value(Runtime::Array::FromValues(object, std::move(items)));
}

Runtime::Value LuaTextReader::Read(const Runtime::Type& type) {
    Advance();
    return ReadAs(type);
}

// Types are compared by address, so a type must be passed as its one shared descriptor; an equal
// copy would match nothing here.
Runtime::Value LuaTextReader::ReadAs(const Runtime::Type& type) {
    if (&type == &Runtime::Object::StaticType())
        return ReadObject();
    switch (Token()) {
    case LuaToken::TK_TRUE:
    case LuaToken::TK_FALSE: {
        bool value = Token() == LuaToken::TK_TRUE;
        Advance();
        Runtime::Value out;
        if (&type == &Runtime::TypeOf<bool>())
            return Runtime::Value(value);
        // Tries the listed types until one matches: true requested as int32_t becomes 1. A type
        // outside the list, such as an enumeration, is an invalid cast.
        if (!ConvertNumberTo<int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t, uint32_t, uint64_t, float,
                             double>(type, value ? 1.0 : 0.0, out))
            RaiseInvalidCast();
        return out;
    }
    case LuaToken::TK_NIL:
        Advance();
        return Runtime::Value::Default(type);
    case LuaToken::TK_NUMBER: {
        double value = m_Lexer.GetLastNumber();
        Advance();
        Runtime::Value out;
        // Integers are rounded and range-checked by ConvertNumber: 300 requested as uint8_t
        // becomes an overflow exception, since the value must stay below 256. For bool, any number
        // but zero is true.
        if (!ConvertNumberTo<bool, int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t, uint32_t, uint64_t,
                             float, double>(type, value, out))
            RaiseInvalidCast();
        return out;
    }
    case LuaToken::TK_STRING: {
        Runtime::Value value(m_Lexer.GetLastString());
        Advance();
        // Strings are not parsed into other types, so "12" in quotes is refused where a number is
        // requested.
        if (&type != &Runtime::TypeOf<std::string>())
            RaiseInvalidCast();
        return value;
    }
    // The name alone decides what is built; the requested type is only checked afterwards.
    case LuaToken::TK_NAME: {
        Runtime::Value value = ReadNamed();
        if (!value.IsInstanceOf(type))
            RaiseInvalidCast();
        return value;
    }
    case LuaToken::TK_BRACE_OPEN:
        return ReadTableAs(type);
    default:
        RaiseUnexpectedToken();
    }
}

// Here the requested type picks the form, not the first entry, so "{}" gives an empty array, list
// or dictionary as asked. Elements go back through ReadAs, which is how nested collections of any
// depth up to MAX_DEPTH are read.
Runtime::Value LuaTextReader::ReadTableAs(const Runtime::Type& type) {
    DepthGuard guard(*this);
    Advance();
    switch (type.Kind()) {
    case Runtime::TypeKind::Array: {
        const Runtime::Type& element = Runtime::CheckNotNull(type.ElementType());
        std::vector<Runtime::Value> items;
        while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE)) {
            items.push_back(ReadAs(element));
            TestDiscard(LuaToken::TK_COMMA);
        }
        return Runtime::Value(Runtime::Array::FromValues(element, std::move(items)));
    }
    case Runtime::TypeKind::List: {
        const Runtime::Type& element = *type.GenericArguments().at(0);
        auto list = Runtime::List::Create(element);
        while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE)) {
            list->Add(ReadAs(element));
            TestDiscard(LuaToken::TK_COMMA);
        }
        return Runtime::Value(list);
    }
    case Runtime::TypeKind::Dictionary: {
        const Runtime::Type& keyType = *type.GenericArguments().at(0);
        const Runtime::Type& valueType = *type.GenericArguments().at(1);
        auto map = Runtime::Dictionary::Create(keyType, valueType);
        while (!TestDiscardOptional(LuaToken::TK_BRACE_CLOSE)) {
            TestDiscard(LuaToken::TK_SQUARE_BRACKET_LEFT);
            Runtime::Value key = ReadAs(keyType);
            TestDiscard(LuaToken::TK_SQUARE_BRACKET_RIGHT);
            TestDiscard(LuaToken::TK_ASSIGN);
            Runtime::Value value = ReadAs(valueType);
            TestDiscard(LuaToken::TK_COMMA);
            // Tests the key as converted, not the nil token: a nil key is kept if the default of
            // the key type is not null.
            if (!key.IsNull())
                map->Add(std::move(key), std::move(value));
        }
        return Runtime::Value(map);
    }
    default:
        // Any other type reads as a record without fields: only the empty table fits it.
        if (TestDiscardOptional(LuaToken::TK_BRACE_CLOSE))
            return Runtime::Value::Default(type);
        // From here on the method can only throw; the entry's name is read just to appear in the
        // message.
        TestDiscard(LuaToken::TK_SQUARE_BRACKET_LEFT);
        std::string name = ReadAs(Runtime::TypeOf<std::string>()).ToString();
        TestDiscard(LuaToken::TK_SQUARE_BRACKET_RIGHT);
        TestDiscard(LuaToken::TK_ASSIGN);
        RaiseFieldNotFound(name, type.Name());
    }
}

Runtime::Value LuaTextReader::ReadNamed() {
    // A constructor's components are values too, so constructors nested in them count as levels.
    DepthGuard guard(*this);
    // The name is still the current token, and both the callbacks and OnDeserializeEnum rely on
    // that.
    auto found = s_Functions.find(m_Lexer.GetLastString());
    if (found != s_Functions.end())
        return found->second(*this);
    return OnDeserializeEnum();
}

Runtime::Value LuaTextReader::OnDeserializeEnum() {
    // Copied, because the lexer overwrites its string when it moves on to the "." and the member
    // name.
    std::string typeName = m_Lexer.GetLastString();
    const Runtime::Type* type = FindEnumType(typeName);
    if (!type)
        throw Runtime::Exception(
            Runtime::Format("Unkown enum type. enumName={0} in line {1}", typeName, Line()));
    Advance();
    TestDiscard(LuaToken::TK_DOT);
    // Taken before the token is checked, since a successful TestDiscard already moves past it. If
    // the token is not a name, the exception discards this text.
    std::string memberName = m_Lexer.GetLastString();
    TestDiscard(LuaToken::TK_NAME);
    const Runtime::EnumMember* member = type->FindEnumMember(std::string_view(memberName));
    if (!member)
        throw Runtime::Exception(Runtime::Format("Requested value '{0}' was not found.", memberName),
                                 Runtime::ExceptionKind::Argument);
    return Runtime::Value(Runtime::EnumValue{type, member->value});
}

// create_object("Vector3")(1, 2, 3): the name of a constructor form in a string, then its components.
Runtime::Value LuaTextReader::OnDeserializeCreateObject(LuaTextReader& reader) {
    reader.Advance();
    reader.TestDiscard(LuaToken::TK_BRACKET_LEFT);
    std::string name = reader.ReadTyped<std::string>();
    reader.TestDiscardOptional(LuaToken::TK_COMMA);
    auto found = s_Functions.find(name);
    // Refusing create_object as its own target keeps it from recursing through this direct call,
    // which does not pass the DepthGuard in ReadNamed.
    if (found == s_Functions.end() || found->second == &OnDeserializeCreateObject)
        throw Runtime::Exception(
            Runtime::Format("Class({0})'s deserialize callback not found in line {1}", name, reader.Line()));
    // Checks for the ")" without consuming it; TestDiscard is reached only on a mismatch, where it
    // throws the usual message.
    if (!reader.TestOptional(LuaToken::TK_BRACKET_RIGHT))
        reader.TestDiscard(LuaToken::TK_BRACKET_RIGHT);
    // The callback advances past the current token, here the ")", before it expects its own "(".
    return found->second(reader);
}

void LuaTextReader::TestDiscard(LuaToken token) {
    if (Token() != token)
        throw Runtime::Exception(Runtime::Format("Expected token {0}, got {1} in line {2}", TokenName(token),
                                                 TokenName(Token()), Line()));
    Advance();
}

// Leaves the token in place on a mismatch, so the table loops can test for "}" and then read the
// same token as the start of the next entry.
bool LuaTextReader::TestDiscardOptional(LuaToken token) {
    if (Token() != token)
        return false;
    Advance();
    return true;
}

void LuaTextReader::RaiseUnexpectedToken() const {
    throw Runtime::Exception(
        Runtime::Format("Unexpected token({0}) found in line {1}", TokenName(Token()), Line()));
}

void LuaTextReader::RaiseFieldNotFound(std::string_view field, std::string_view className) const {
    throw Runtime::Exception(
        Runtime::Format("Field({0}) not found with class({1}) in line {2}", field, className, Line()));
}

// Static because the conversion helpers that raise it are static, so there is no reader to supply
// a line number.
void LuaTextReader::RaiseInvalidCast() {
    throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
}

void LuaTextReader::RaiseOverflow(std::string_view typeName) {
    throw Runtime::Exception(Runtime::Format("Value was either too large or too small for an {0}.", typeName),
                             Runtime::ExceptionKind::Overflow);
}

// Used by the typed map reading in the header, when emplace reports that the key is already
// present.
void LuaTextReader::RaiseDuplicateKey() {
    throw Runtime::Exception("An item with the same key has already been added.",
                             Runtime::ExceptionKind::Argument);
}

} // namespace Orrin
