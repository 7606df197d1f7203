#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

// One named member of an enumeration type.
struct EnumMember {
    std::string name;
    int64_t value;
};

class Type;
class Value;

// A public operation of a type that the script bridge calls by its host name ("Add", "get_Count",
// "MoveNext"). `self` is the receiver, which a value type's operation may replace (an enumerator that
// advances); `arguments` match `parameters`, and an out parameter's value is left in its argument.
struct Method {
    std::string name;
    std::vector<const Type*> parameters;
    Value (*invoke)(Value& self, std::span<Value> arguments);
};

// The operations a Box needs on a value type it knows only by descriptor: equality, hash, text and a
// default-constructed value (what a new array holds, or a missing dictionary entry reads as).
struct BoxOps {
    const void* cppType; // identifies the C++ type, for unboxing
    bool (*equals)(const void*, const void*);
    size_t (*hash)(const void*);
    std::string (*toString)(const void*, const Type&);
    std::shared_ptr<const void> (*makeDefault)();
};

template <class T> const BoxOps& BoxOpsOf();
template <class T> inline constexpr char BoxTag = 0;

// One descriptor per type, compared by address. Descriptors are created once and never destroyed.
class Type {
public:
    Type(std::string name, TypeKind kind, const Type* base = nullptr, const Type* genericDefinition = nullptr,
         std::vector<const Type*> genericArguments = {});
    // A value type held in a Box (structs, math values, enumerators).
    Type(std::string name, TypeKind kind, const BoxOps* boxOps, const Type* genericDefinition = nullptr,
         std::vector<const Type*> genericArguments = {});
    // An enumeration with its members in declaration order.
    Type(std::string name, std::vector<EnumMember> members);
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    const std::string& Name() const noexcept { return name_; }
    // The name, as messages print a type.
    std::string ToString() const { return name_; }
    TypeKind Kind() const noexcept { return kind_; }
    const Type* Base() const noexcept { return base_; }
    const Type* GenericDefinition() const noexcept { return genericDefinition_; }
    const std::vector<const Type*>& GenericArguments() const noexcept { return genericArguments_; }
    bool IsGenericType() const noexcept { return genericDefinition_ != nullptr; }
    // "List", "Dictionary" and the two enumerator definitions: open, so no value has such a type and no
    // container can hold one.
    bool IsGenericTypeDefinition() const noexcept;
    // The element type of an array; null for the array base and for every other kind.
    const Type* ElementType() const noexcept { return elementType_; }
    const BoxOps* Ops() const noexcept { return boxOps_; }

    bool IsValueType() const noexcept;
    // True when this type is `other` or derives from it.
    bool IsAssignableTo(const Type& other) const noexcept;
    // True when this type derives from `other` and is not `other`.
    bool IsSubclassOf(const Type& other) const noexcept;
    // An array of one dimension, whatever its element type (arrays and generic types included): the
    // arrays that share the script class "Array". The array base itself is not one.
    bool IsArray1D() const noexcept;

    // The members of an enumeration, in declaration order; empty for other kinds.
    const std::vector<EnumMember>& EnumMembers() const noexcept { return enumMembers_; }
    // The first member with this value or name; null when there is none.
    const EnumMember* FindEnumMember(int64_t value) const noexcept;
    const EnumMember* FindEnumMember(std::string_view name) const noexcept;
    // The text of a member of this enumeration: its name, or the number when no member has the value.
    std::string EnumText(int64_t value) const;

    // The operations callable by name, in declaration order; the container types have them.
    const std::vector<Method>& Methods() const noexcept { return methods_; }
    // The first method of that name whose parameters accept, in order, values of the given types (a
    // parameter accepts its own type, a type derived from it, and anything when it is the root
    // "Object"); null when there is none. A null type (a null argument) matches nothing.
    const Method* GetMethod(std::string_view name, std::span<const Type* const> argumentTypes) const;
    // Looks the method up on the run-time type of `self` by the run-time types of the arguments and
    // calls it. A null receiver or argument, or no matching method, raises a null reference, as
    // calling a method that was not found does.
    static Value InvokeMember(std::string_view name, Value& self, std::span<Value> arguments);

    // Attaches the operations callable by name while the descriptor is being made.
    Type& WithMethods(std::vector<Method> methods) {
        methods_ = std::move(methods);
        return *this;
    }

    // The interned descriptors of constructed container types: the same arguments give the same
    // descriptor. Their bases and generic definitions are the descriptors below.
    static const Type& ArrayOf(const Type& element);
    static const Type& ListOf(const Type& element);
    static const Type& DictionaryOf(const Type& key, const Type& value);
    static const Type& ListEnumeratorOf(const Type& element);
    static const Type& DictionaryEnumeratorOf(const Type& key, const Type& value);

    // "Array", the base of every array type.
    static const Type& ArrayBase();
    // "List", "Dictionary", "ListEnumerator", "DictionaryEnumerator": the open generic definitions.
    static const Type& ListDefinition();
    static const Type& DictionaryDefinition();
    static const Type& ListEnumeratorDefinition();
    static const Type& DictionaryEnumeratorDefinition();

private:
    std::string name_;
    TypeKind kind_;
    const Type* base_ = nullptr;
    const Type* genericDefinition_ = nullptr;
    std::vector<const Type*> genericArguments_;
    const Type* elementType_ = nullptr;
    const BoxOps* boxOps_ = nullptr;
    std::vector<EnumMember> enumMembers_;
    std::vector<Method> methods_;
};

// The descriptor of T. Classes rooted at Runtime::Object provide `static const Type& StaticType()`
// (ORRIN_OBJECT_TYPE); any other type specialises TypeDescriptor (ORRIN_DECLARE_TYPE).
template <class T> struct TypeDescriptor {
    static const Type& Get() { return T::StaticType(); }
};

template <class T> const Type& TypeOf() {
    return TypeDescriptor<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
}

// Whether T declares its own descriptor: an object of another class answers GetType() with T's descriptor
// only when T declares none and inherits its base's.
template <class T>
concept DescribesItself = requires { typename T::DescribedType; } && std::is_same_v<typename T::DescribedType, T>;

template <class T> const BoxOps& BoxOpsOf() {
    static const BoxOps ops{
        &BoxTag<T>,
        [](const void* a, const void* b) {
            if constexpr (std::equality_comparable<T>)
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            else
                return a == b;
        },
        [](const void* p) -> size_t {
            if constexpr (requires(const T& t) { t.GetHashCode(); })
                return static_cast<size_t>(static_cast<const T*>(p)->GetHashCode());
            else
                return std::hash<const void*>{}(p);
        },
        [](const void* p, const Type& type) -> std::string {
            if constexpr (requires(const T& t) { t.ToString(); })
                return static_cast<const T*>(p)->ToString();
            else
                return type.Name();
        },
        []() -> std::shared_ptr<const void> {
            if constexpr (std::is_default_constructible_v<T>)
                return std::make_shared<const T>();
            else
                return nullptr;
        },
    };
    return ops;
}

namespace Detail {
// Builds the descriptor that ORRIN_DEFINE_TYPE defines: value types get the operations their boxes use.
template <class T> Type MakeType(const char* name, TypeKind kind) {
    if constexpr (std::is_copy_constructible_v<T> && !std::is_enum_v<T> && !std::is_arithmetic_v<T>) {
        if (kind == TypeKind::Struct || kind == TypeKind::Math)
            return Type(name, kind, &BoxOpsOf<T>());
    }
    return Type(name, kind);
}
} // namespace Detail

} // namespace Runtime

// Declares the descriptor of a non-object type; define it once with ORRIN_DEFINE_TYPE (or, for an
// enumeration, ORRIN_DEFINE_ENUM_TYPE) in a source file. All of them are used at global scope.
#define ORRIN_DECLARE_TYPE(T)                                                                                \
    template <> struct Runtime::TypeDescriptor<T> {                                                          \
        static constexpr bool DECLARED = true;                                                               \
        static const ::Runtime::Type& Get();                                                                 \
    }

#define ORRIN_DEFINE_TYPE(T, NAME, KIND)                                                                     \
    const ::Runtime::Type& Runtime::TypeDescriptor<T>::Get() {                                               \
        static const ::Runtime::Type type = ::Runtime::Detail::MakeType<T>(NAME, KIND);                      \
        return type;                                                                                         \
    }

// An enumeration with its members, e.g. ORRIN_DEFINE_ENUM_TYPE(LightType, "LightType", Spot, Directional).
// The members keep the order given, which is the order the script bindings register them in.
#define ORRIN_DEFINE_ENUM_TYPE(T, NAME, ...)                                                                 \
    const ::Runtime::Type& Runtime::TypeDescriptor<T>::Get() {                                               \
        using OrrinEnum_ = T;                                                                                \
        static const ::Runtime::Type type(                                                                   \
            NAME, std::vector<::Runtime::EnumMember>{ORRIN_FOR_EACH(ORRIN_ENUM_MEMBER_, __VA_ARGS__)});      \
        return type;                                                                                         \
    }
#define ORRIN_ENUM_MEMBER_(M) ::Runtime::EnumMember{#M, static_cast<int64_t>(OrrinEnum_::M)},

// Applies MACRO to each of up to 256 arguments.
#define ORRIN_FOR_EACH(MACRO, ...) __VA_OPT__(ORRIN_EXPAND_(ORRIN_FOR_EACH_STEP_(MACRO, __VA_ARGS__)))
#define ORRIN_FOR_EACH_STEP_(MACRO, FIRST, ...)                                                              \
    MACRO(FIRST) __VA_OPT__(ORRIN_FOR_EACH_AGAIN_ ORRIN_PARENS_(MACRO, __VA_ARGS__))
#define ORRIN_FOR_EACH_AGAIN_() ORRIN_FOR_EACH_STEP_
#define ORRIN_PARENS_ ()
#define ORRIN_EXPAND_(...) ORRIN_EXPAND4_(ORRIN_EXPAND4_(ORRIN_EXPAND4_(ORRIN_EXPAND4_(__VA_ARGS__))))
#define ORRIN_EXPAND4_(...) ORRIN_EXPAND3_(ORRIN_EXPAND3_(ORRIN_EXPAND3_(ORRIN_EXPAND3_(__VA_ARGS__))))
#define ORRIN_EXPAND3_(...) ORRIN_EXPAND2_(ORRIN_EXPAND2_(ORRIN_EXPAND2_(ORRIN_EXPAND2_(__VA_ARGS__))))
#define ORRIN_EXPAND2_(...) ORRIN_EXPAND1_(ORRIN_EXPAND1_(ORRIN_EXPAND1_(ORRIN_EXPAND1_(__VA_ARGS__))))
#define ORRIN_EXPAND1_(...) __VA_ARGS__

// Inside the body of a class derived from Runtime::Object: its descriptor and GetType().
#define ORRIN_OBJECT_TYPE(Self)                                                                              \
public:                                                                                                      \
    using DescribedType = Self;                                                                              \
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
