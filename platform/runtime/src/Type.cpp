#include "Runtime/Type.h"
#include "Runtime/Object.h"

namespace Runtime {

Type::Type(std::string name, TypeKind kind, const Type* base, const Type* genericDefinition,
           std::vector<const Type*> genericArguments)
    : name_(std::move(name)), kind_(kind), base_(base), genericDefinition_(genericDefinition),
      genericArguments_(std::move(genericArguments)) {}

bool Type::IsValueType() const noexcept {
    switch (kind_) {
    case TypeKind::Plain:
        return this != &TypeOf<std::string>();
    case TypeKind::Math:
    case TypeKind::Struct:
    case TypeKind::Enumeration:
        return true;
    default:
        return false;
    }
}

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

const Type& Object::StaticType() {
    static const Type type("Object", TypeKind::Object);
    return type;
}

} // namespace Runtime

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
