/*
 * Reduces host types to the forms under which the class table looks them up, and answers questions
 * about their kind. GetRealType switches on the kind: enumerations become int32_t, callbacks their
 * root type, one-dimensional arrays the array base, and recognized generic containers their
 * generic definition. Other types come back unchanged. The numeric tests compare type addresses.
 */
#include "Corlib/Lua/Misc/LuaTypeHelp.h"

#include <cstdint>
#include <string>

namespace Core {

namespace {

// The root of the callback types: the topmost ancestor that is still a callback type.
const Runtime::Type& DelegateBase(const Runtime::Type& type) {
    const Runtime::Type* root = &type;
    // For callback types A, B and C, each derived from the one before, C and B both give A, and A
    // gives itself.
    while (root->Base() != nullptr && root->Base()->Kind() == Runtime::TypeKind::Delegate)
        root = root->Base();
    return *root;
}

} // namespace

bool LuaTypeHelp::IsDelegate(const Runtime::Type& type) {
    // The root itself does not count, having no callback type above it.
    return type.Kind() == Runtime::TypeKind::Delegate && &DelegateBase(type) != &type;
}

const Runtime::Type& LuaTypeHelp::GetRealType(const Runtime::Type& classType) {
    // By kind first: the common object and plain types fold to themselves without further tests.
    switch (classType.Kind()) {
    case Runtime::TypeKind::Enumeration:
        return Runtime::TypeOf<int32_t>();
    case Runtime::TypeKind::Delegate:
        return DelegateBase(classType);
    case Runtime::TypeKind::Array:
        return IsArray1D(classType) ? Runtime::Type::ArrayBase() : classType;
    case Runtime::TypeKind::List:
    case Runtime::TypeKind::Dictionary:
    case Runtime::TypeKind::ListEnumerator:
    case Runtime::TypeKind::DictionaryEnumerator:
        if (IsList(classType) || IsDictionary(classType) || IsListEnumerator(classType) ||
            IsDictionaryEnumerator(classType))
            return *classType.GenericDefinition();
        return classType;
    default:
        return classType;
    }
}

bool LuaTypeHelp::IsInteger(const Runtime::Type& type) {
    using Runtime::TypeOf;
    // char16_t counts as an integer; bool does not, nor does an enumeration, since nothing is
    // folded here.
    const Runtime::Type* t = &type;
    return t == &TypeOf<char16_t>() || t == &TypeOf<int8_t>() || t == &TypeOf<int16_t>() ||
           t == &TypeOf<int32_t>() || t == &TypeOf<int64_t>() || t == &TypeOf<uint8_t>() ||
           t == &TypeOf<uint16_t>() || t == &TypeOf<uint32_t>() || t == &TypeOf<uint64_t>();
}

bool LuaTypeHelp::IsReal(const Runtime::Type& type) {
    return &type == &Runtime::TypeOf<float>() || &type == &Runtime::TypeOf<double>();
}

} // namespace Core
