#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Object.h"
#include "Runtime/Type.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace Runtime {

template <class T> struct IsObjectPointer : std::false_type {};
template <class T>
requires std::derived_from<T, Object>
struct IsObjectPointer<std::shared_ptr<T>> : std::true_type {
};

// An enumeration member with its type; enums cross the script bridge as 32-bit integers.
struct EnumValue {
    const Type* type = nullptr;
    int64_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

// A value type the runtime does not know (the engine's math values, structs of the system, the
// container enumerators), held by value behind a shared immutable pointer together with its descriptor
// and its operations.
class Box {
public:
    template <class T> static Box Of(T value) { return Of(std::move(value), TypeOf<T>()); }
    // Boxes T under a descriptor made at run time (the enumerators of constructed container types).
    template <class T> static Box Of(T value, const Type& type) {
        return Box(&type, std::make_shared<const T>(std::move(value)), &BoxOpsOf<T>());
    }
    // A default-constructed value of a descriptor's type; a type without box operations raises.
    static Box Default(const Type& type);

    const Type& GetType() const noexcept { return *type_; }
    template <class T> const T* TryGet() const noexcept {
        return ops_->cppType == &BoxTag<T> ? static_cast<const T*>(data_.get()) : nullptr;
    }
    bool Equals(const Box& other) const {
        return type_ == other.type_ && ops_->equals(data_.get(), other.data_.get());
    }
    size_t GetHashCode() const { return ops_->hash(data_.get()); }
    std::string ToString() const { return ops_->toString(data_.get(), *type_); }

private:
    Box(const Type* type, std::shared_ptr<const void> data, const BoxOps* ops)
        : type_(type), data_(std::move(data)), ops_(ops) {}

    const Type* type_;
    std::shared_ptr<const void> data_;
    const BoxOps* ops_;
};

// The boxed "any value": null, a plain kind, a string, an enumeration member, a type, an object or a box.
class Value {
public:
    using Variant =
        std::variant<std::monostate, bool, char16_t, int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t,
                     uint32_t, uint64_t, float, double, std::string, EnumValue, const Type*, ObjectPtr, Box>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* s) : data_(s ? Variant(std::string(s)) : Variant()) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    template <class T>
    requires std::derived_from<T, Object> Value(std::shared_ptr<T> object) {
        if (object)
            data_ = ObjectPtr(std::move(object));
    }
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, char> && !std::same_as<T, long double>) Value(T v)
        : data_(v) {}
    Value(EnumValue e) : data_(e) {}

    // Boxes any value: plain kinds and strings as themselves, enums with their type, objects as objects,
    // a value with ToValue() as it boxes itself, anything else in a Box.
    template <class T> static Value From(T value) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_enum_v<U>)
            return Value(EnumValue{&TypeOf<U>(), static_cast<int64_t>(value)});
        else if constexpr (requires(const U& u) {
                               { u.ToValue() } -> std::same_as<Value>;
                           })
            return value.ToValue(); // a value type that knows its constructed type, as enumerators do
        else if constexpr (std::is_constructible_v<Value, U>)
            return Value(std::move(value));
        else if constexpr (std::same_as<U, Box>)
            return Value(std::move(value));
        else
            return Value(Box::Of<U>(std::move(value)));
    }
    static Value FromBox(Box box) { return Value(std::move(box)); }
    static Value FromType(const Type& type) {
        Value v;
        v.data_ = &type;
        return v;
    }

    bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(data_); }
    const Variant& Data() const noexcept { return data_; }

    // The run-time type of the value; null for null.
    const Type* GetType() const;

    // The value a variable of `type` starts with: zero of a plain kind, member 0 of an enumeration, a
    // default-constructed box of a value type, null for strings and every reference type.
    static Value Default(const Type& type);
    // Whether the value can be stored in a variable of `type`: null where the type is not a value type,
    // a value whose type is `type` or derives from it, and any value for the root "Object".
    bool IsInstanceOf(const Type& type) const;
    // Raises the invalid-cast exception of storing this value in `type` unless IsInstanceOf holds.
    void CheckInstanceOf(const Type& type) const;

    // The default order: null first, then numbers of one kind, strings (ordinal), enumeration members of
    // one type and types by name; values of different kinds, or boxes, have no order and raise an
    // invalid-operation exception.
    static int Compare(const Value& a, const Value& b);

    // The value as T: the exact kind that was boxed (an object also as any of its bases, a null object
    // pointer from null); anything else raises an invalid-cast exception.
    template <class T> T As() const;
    template <class T> bool Is() const;

    bool Equals(const Value& other) const;
    size_t GetHashCode() const;
    std::string ToString() const;

    bool operator==(const Value& other) const { return Equals(other); }

private:
    explicit Value(Box box) : data_(std::move(box)) {}

    [[noreturn]] void ThrowInvalidCast(const Type& target) const;

    Variant data_;
};

template <class T> bool Value::Is() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<U>) {
        auto* e = std::get_if<EnumValue>(&data_);
        return e && e->type == &TypeOf<U>();
    } else if constexpr (IsObjectPointer<U>::value) {
        auto* o = std::get_if<ObjectPtr>(&data_);
        return o && dynamic_cast<typename U::element_type*>(o->get()) != nullptr;
    } else if constexpr (std::is_constructible_v<Variant, U> && !std::same_as<U, Box>) {
        return std::holds_alternative<U>(data_);
    } else {
        auto* b = std::get_if<Box>(&data_);
        return b && b->TryGet<U>() != nullptr;
    }
}

template <class T> T Value::As() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<U>) {
        if (auto* e = std::get_if<EnumValue>(&data_); e && e->type == &TypeOf<U>())
            return static_cast<U>(e->value);
        ThrowInvalidCast(TypeOf<U>());
    } else if constexpr (IsObjectPointer<U>::value) {
        using E = typename U::element_type;
        if (IsNull())
            return nullptr;
        if (auto* o = std::get_if<ObjectPtr>(&data_)) {
            if (auto cast = std::dynamic_pointer_cast<E>(*o))
                return cast;
        }
        ThrowInvalidCast(TypeOf<E>());
    } else if constexpr (std::is_constructible_v<Variant, U> && !std::same_as<U, Box>) {
        if (auto* v = std::get_if<U>(&data_))
            return *v;
        ThrowInvalidCast(TypeOf<U>());
    } else {
        if (auto* b = std::get_if<Box>(&data_)) {
            if (auto* v = b->TryGet<U>())
                return *v;
        }
        ThrowInvalidCast(TypeOf<U>());
    }
}

inline std::string ToText(const Value& v) {
    return v.ToString();
}

} // namespace Runtime
