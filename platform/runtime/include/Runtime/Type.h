#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Runtime {

// What a holder, a container or the script bridge needs to know about a type to treat its values.
enum class TypeKind : uint8_t {
    Plain,       // bool, char16_t, the integer and floating kinds, std::string
    Math,        // the engine's math values, copied by value
    Object,      // reference types rooted at Runtime::Object
    Struct,      // any other value type
    Enumeration, // enums, which cross as 32-bit integers
    Delegate,    // callback types rooted at Runtime::Delegate
    Array,
    List,
    Dictionary,
    ListEnumerator,
    DictionaryEnumerator,
    Type, // Runtime::Type itself, as a value
};

// One descriptor per type, compared by address. Descriptors are created once and never destroyed.
class Type {
public:
    Type(std::string name, TypeKind kind, const Type* base = nullptr, const Type* genericDefinition = nullptr,
         std::vector<const Type*> genericArguments = {});
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    const std::string& Name() const noexcept { return name_; }
    TypeKind Kind() const noexcept { return kind_; }
    const Type* Base() const noexcept { return base_; }
    const Type* GenericDefinition() const noexcept { return genericDefinition_; }
    const std::vector<const Type*>& GenericArguments() const noexcept { return genericArguments_; }

    bool IsValueType() const noexcept;
    // True when this type is `other` or derives from it.
    bool IsAssignableTo(const Type& other) const noexcept;
    // True when this type derives from `other` and is not `other`.
    bool IsSubclassOf(const Type& other) const noexcept;

private:
    std::string name_;
    TypeKind kind_;
    const Type* base_;
    const Type* genericDefinition_;
    std::vector<const Type*> genericArguments_;
};

// The descriptor of T. Classes rooted at Runtime::Object provide `static const Type& StaticType()`
// (ORRIN_OBJECT_TYPE); any other type specialises TypeDescriptor (ORRIN_DECLARE_TYPE).
template <class T> struct TypeDescriptor {
    static const Type& Get() { return T::StaticType(); }
};

template <class T> const Type& TypeOf() {
    return TypeDescriptor<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
}

} // namespace Runtime

// Declares the descriptor of a non-object type; define it once with ORRIN_DEFINE_TYPE in a source file.
// Both are used at global scope.
#define ORRIN_DECLARE_TYPE(T)                                                                                \
    template <> struct Runtime::TypeDescriptor<T> { static const ::Runtime::Type& Get(); }

#define ORRIN_DEFINE_TYPE(T, NAME, KIND)                                                                     \
    const ::Runtime::Type& Runtime::TypeDescriptor<T>::Get() {                                               \
        static const ::Runtime::Type type(NAME, KIND);                                                       \
        return type;                                                                                         \
    }

// Inside the body of a class derived from Runtime::Object: its descriptor and GetType().
#define ORRIN_OBJECT_TYPE(Self)                                                                              \
public:                                                                                                      \
    static const ::Runtime::Type& StaticType();                                                              \
    const ::Runtime::Type& GetType() const override {                                                        \
        return StaticType();                                                                                 \
    }

// In the class's source file: its script-visible name and its base class.
#define ORRIN_DEFINE_OBJECT_TYPE(Self, NAME, BaseT)                                                          \
    const ::Runtime::Type& Self::StaticType() {                                                              \
        static const ::Runtime::Type type(NAME, ::Runtime::TypeKind::Object, &BaseT::StaticType());          \
        return type;                                                                                         \
    }

ORRIN_DECLARE_TYPE(bool);
ORRIN_DECLARE_TYPE(char16_t);
ORRIN_DECLARE_TYPE(int8_t);
ORRIN_DECLARE_TYPE(int16_t);
ORRIN_DECLARE_TYPE(int32_t);
ORRIN_DECLARE_TYPE(int64_t);
ORRIN_DECLARE_TYPE(uint8_t);
ORRIN_DECLARE_TYPE(uint16_t);
ORRIN_DECLARE_TYPE(uint32_t);
ORRIN_DECLARE_TYPE(uint64_t);
ORRIN_DECLARE_TYPE(float);
ORRIN_DECLARE_TYPE(double);
ORRIN_DECLARE_TYPE(std::string);
ORRIN_DECLARE_TYPE(Runtime::Type);
