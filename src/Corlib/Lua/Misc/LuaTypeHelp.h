#pragma once

#include "Runtime/Type.h"

#include <cstdint>

namespace Core {

// The rules that fold a host type into the type under which the class-id table knows it: every
// enumeration is a 32-bit integer, every callback type the callback base, every one-dimensional array
// the array base, every list, dictionary and enumerator of them its generic definition.
class LuaTypeHelp {
public:
    LuaTypeHelp() = delete;

    static const Runtime::Type& GetRealType(const Runtime::Type& classType);

    static bool IsEnum(const Runtime::Type& type) { return type.Kind() == Runtime::TypeKind::Enumeration; }
    // Derives from the callback base; the base itself does not count.
    static bool IsDelegate(const Runtime::Type& type);
    static bool IsArray1D(const Runtime::Type& type) { return type.IsArray1D(); }
    static bool IsList(const Runtime::Type& type) {
        return IsGenericOf(type, Runtime::Type::ListDefinition());
    }
    static bool IsDictionary(const Runtime::Type& type) {
        return IsGenericOf(type, Runtime::Type::DictionaryDefinition());
    }
    static bool IsListEnumerator(const Runtime::Type& type) {
        return IsGenericOf(type, Runtime::Type::ListEnumeratorDefinition());
    }
    static bool IsDictionaryEnumerator(const Runtime::Type& type) {
        return IsGenericOf(type, Runtime::Type::DictionaryEnumeratorDefinition());
    }

    // char, the signed and unsigned integers of every width.
    static bool IsInteger(const Runtime::Type& type);
    static bool IsInteger(int32_t classId) { return classId >= 3 && classId <= 11; }
    static bool IsReal(const Runtime::Type& type);
    static bool IsReal(int32_t classId) { return classId == 12 || classId == 13; }
    static bool IsNumeric(const Runtime::Type& type) { return IsInteger(type) || IsReal(type); }
    static bool IsNumeric(int32_t classId) { return classId >= 3 && classId <= 13; }
    // One of the engine's fifteen math values.
    static bool IsMathType(const Runtime::Type& type) { return type.Kind() == Runtime::TypeKind::Math; }

private:
    static bool IsGenericOf(const Runtime::Type& type, const Runtime::Type& definition) {
        return type.GenericDefinition() == &definition;
    }
};

} // namespace Core
