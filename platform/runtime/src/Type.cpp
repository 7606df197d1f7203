/*
 * Describes types at run time and finds and calls their methods by name. A descriptor's address is
 * its identity: the static functions here keep one object each, ArrayOf looks array types up by
 * element, and comparisons are by pointer. InvokeMember takes the type of a Value, lets GetMethod
 * match the argument types, and calls what it finds.
 */
#include "Runtime/Type.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include "InternTable.h"

#include <algorithm>
#include <utility>

namespace Runtime {

Type::Type(std::string name, TypeKind kind, const Type* base, const Type* genericDefinition,
           std::vector<const Type*> genericArguments)
    : name_(std::move(name)), kind_(kind), base_(base), genericDefinition_(genericDefinition),
      genericArguments_(std::move(genericArguments)) {}

Type::Type(std::string name, TypeKind kind, const BoxOps* boxOps, const Type* genericDefinition,
           std::vector<const Type*> genericArguments)
    : name_(std::move(name)), kind_(kind), genericDefinition_(genericDefinition),
      genericArguments_(std::move(genericArguments)), boxOps_(boxOps) {}

Type::Type(std::string name, std::vector<EnumMember> members)
    : name_(std::move(name)), kind_(TypeKind::Enumeration), enumMembers_(std::move(members)) {}

// Strings share the Plain kind with the numbers but are a reference type, so they are told apart
// by address.
bool Type::IsValueType() const noexcept {
    switch (kind_) {
    case TypeKind::Plain:
        return this != &TypeOf<std::string>();
    case TypeKind::Math:
    case TypeKind::Struct:
    case TypeKind::Enumeration:
    case TypeKind::ListEnumerator:
    case TypeKind::DictionaryEnumerator:
        return true;
    default:
        return false;
    }
}

// Walks up the base chain, starting with the type itself, so a type is assignable to itself. Types
// built without a base match nothing else, not even Object.
bool Type::IsAssignableTo(const Type& other) const noexcept {
    for (const Type* t = this; t != nullptr; t = t->base_) {
        if (t == &other)
            return true;
    }
    return false;
}

bool Type::IsSubclassOf(const Type& other) const noexcept {
    return this != &other && IsAssignableTo(other);
}

bool Type::IsGenericTypeDefinition() const noexcept {
    return this == &ListDefinition() || this == &DictionaryDefinition() ||
           this == &ListEnumeratorDefinition() || this == &DictionaryEnumeratorDefinition();
}

bool Type::IsArray1D() const noexcept {
    // Every constructed array has one dimension (an array of arrays is an array of references), so the
    // element type does not matter; only the base, which has none, is left out.
    return kind_ == TypeKind::Array && elementType_ != nullptr;
}

// Searches in declaration order, so when two members share a value the first one gives the name.
const EnumMember* Type::FindEnumMember(int64_t value) const noexcept {
    for (const auto& m : enumMembers_) {
        if (m.value == value)
            return &m;
    }
    return nullptr;
}

const EnumMember* Type::FindEnumMember(std::string_view name) const noexcept {
    for (const auto& m : enumMembers_) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

// A value without a member is shown as its number: 7 becomes "7".
std::string Type::EnumText(int64_t value) const {
    const EnumMember* member = FindEnumMember(value);
    return member ? member->name : std::to_string(value);
}

// Created on first use, which makes it independent of the order in which source files are
// initialized. The other static descriptors here work the same way.
const Type& Type::ArrayBase() {
    static const Type type("Array", TypeKind::Array, &Object::StaticType());
    return type;
}

const Type& Type::ListDefinition() {
    static const Type type("List", TypeKind::List, &Object::StaticType());
    return type;
}

const Type& Type::DictionaryDefinition() {
    static const Type type("Dictionary", TypeKind::Dictionary, &Object::StaticType());
    return type;
}

// Keyed by the element's address. Nesting follows from the name: the array of Int32 is "Int32[]",
// and the array of that is "Int32[][]".
const Type& Type::ArrayOf(const Type& element) {
    static auto& table = InternTable<const Type*, struct ArrayTypes>::Instance();
    return table.Get(&element, [&] {
        auto type = std::make_unique<Type>(element.Name() + "[]", TypeKind::Array, &ArrayBase());
        // Set before the type is handed out; IsArray1D tells a real array from ArrayBase by this
        // field.
        type->elementType_ = &element;
        return type;
    });
}

// Returns the first method that fits, not the closest, so where overloads overlap their order in
// methods_ decides. The pointer refers into methods_ and is good only while that list stays
// unchanged.
const Method* Type::GetMethod(std::string_view name, std::span<const Type* const> argumentTypes) const {
    for (const auto& m : methods_) {
        if (m.name != name || m.parameters.size() != argumentTypes.size())
            continue;
        bool accepted = true;
        for (size_t i = 0; i < argumentTypes.size() && accepted; ++i) {
            const Type* argument = argumentTypes[i];
            // Object is tested apart because value types have no base chain leading to it. A null
            // argument has no type and therefore matches no parameter.
            accepted = argument != nullptr && (m.parameters[i] == &Object::StaticType() ||
                                               argument->IsAssignableTo(*m.parameters[i]));
        }
        if (accepted)
            return &m;
    }
    return nullptr;
}

// A null self and a method that cannot be found both end in the same null reference error.
Value Type::InvokeMember(std::string_view name, Value& self, std::span<Value> arguments) {
    const Type* type = self.GetType();
    if (!type)
        ThrowNullReference();
    // Every container operation takes at most four arguments; this is called on every script access.
    constexpr size_t INLINE = 8;
    const Type* inlineTypes[INLINE];
    std::vector<const Type*> manyTypes;
    // Covers just the slots in use: 3 arguments give a span of 3. The array starts uninitialized,
    // and the loop below fills those slots before GetMethod reads them.
    std::span<const Type*> argumentTypes(inlineTypes, std::min(arguments.size(), INLINE));
    // With 9 or more arguments the span is moved to a heap vector, which must live until the
    // lookup is done.
    if (arguments.size() > INLINE) {
        manyTypes.resize(arguments.size());
        argumentTypes = manyTypes;
    }
    for (size_t i = 0; i < arguments.size(); ++i)
        argumentTypes[i] = arguments[i].GetType();
    const Method* method = type->GetMethod(name, argumentTypes);
    if (!method)
        ThrowNullReference();
    return method->invoke(self, arguments);
}

// The root has no base, so walks up the base chain end here.
const Type& Object::StaticType() {
    static const Type type("Object", TypeKind::Object);
    return type;
}

} // namespace Runtime

// A further Plain type also needs an entry in the list in Value::Default, which otherwise gives
// null for it.
ORRIN_DEFINE_TYPE(bool, "Boolean", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(char16_t, "Char", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(int8_t, "SByte", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(int16_t, "Int16", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(int32_t, "Int32", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(int64_t, "Int64", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(uint8_t, "Byte", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(uint16_t, "UInt16", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(uint32_t, "UInt32", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(uint64_t, "UInt64", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(float, "Single", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(double, "Double", Runtime::TypeKind::Plain)
ORRIN_DEFINE_TYPE(std::string, "String", Runtime::TypeKind::Plain)
