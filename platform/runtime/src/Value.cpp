/*
 * Implements a value that holds one of several kinds: null, plain data, enum, type, object or box.
 * Each operation visits data_ and picks its branch at compile time, passing objects and boxes on
 * to their own methods. Equals and GetHashCode must agree so that values can serve as keys.
 * Default, IsInstanceOf and Compare use the Type descriptors to decide what a type allows.
 */
#include "Runtime/Value.h"

#include <cmath>

namespace Runtime {

// Null has no type and gives nullptr, which callers must check. An object reports its run-time
// type, and an enum the type stored with it.
const Type* Value::GetType() const {
    return std::visit(
        [](const auto& v) -> const Type* {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<V, std::monostate>)
                return nullptr;
            else if constexpr (std::same_as<V, EnumValue>)
                return v.type;
            else if constexpr (std::same_as<V, const Type*>)
                return &TypeOf<Type>();
            else if constexpr (std::same_as<V, ObjectPtr>)
                return &v->GetType();
            else if constexpr (std::same_as<V, Box>)
                return &v.GetType();
            else
                return &TypeOf<V>();
        },
        data_);
}

bool Value::Equals(const Value& other) const {
    // Different alternatives are never equal, so an Int32 1 differs from an Int64 1. The check
    // also guarantees that std::get below finds the same alternative.
    if (data_.index() != other.data_.index())
        return false;
    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            const auto& o = std::get<V>(other.data_);
            if constexpr (std::same_as<V, std::monostate>)
                return true;
            else if constexpr (std::same_as<V, ObjectPtr>)
                return v == o || v->Equals(o.get());
            else if constexpr (std::same_as<V, Box>)
                return v.Equals(o);
            else if constexpr (std::floating_point<V>)
                // NaN equals NaN, so that a NaN key or element can be found again.
                return v == o || (std::isnan(v) && std::isnan(o));
            else
                return v == o;
        },
        data_);
}

// Values that Equals treats as equal must hash alike. An enum hashes its number without its type,
// which can cause collisions but no mismatch.
size_t Value::GetHashCode() const {
    return std::visit(
        [](const auto& v) -> size_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<V, std::monostate>)
                return 0;
            else if constexpr (std::same_as<V, EnumValue>)
                return std::hash<int64_t>{}(v.value);
            else if constexpr (std::same_as<V, ObjectPtr>)
                return v->GetHashCode();
            else if constexpr (std::same_as<V, Box>)
                return v.GetHashCode();
            else if constexpr (std::floating_point<V>)
                return std::isnan(v) ? size_t{0x7FF8} : std::hash<V>{}(v);
            else
                return std::hash<V>{}(v);
        },
        data_);
}

// Null gives an empty text; an enum without a type shows its number.
std::string Value::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<V, std::monostate>)
                return {};
            else if constexpr (std::same_as<V, EnumValue>)
                return v.type ? v.type->EnumText(v.value) : ToText(v.value);
            else if constexpr (std::same_as<V, const Type*>)
                return v->Name();
            else if constexpr (std::same_as<V, ObjectPtr>)
                return v->ToString();
            else if constexpr (std::same_as<V, Box>)
                return v.ToString();
            else
                return ToText(v);
        },
        data_);
}

Box Box::Default(const Type& type) {
    const BoxOps* ops = type.Ops();
    std::shared_ptr<const void> data = ops ? ops->makeDefault() : nullptr;
    // Covers both a type without BoxOps and one whose makeDefault returns nothing.
    if (!data)
        throw Exception(Format("No default value for type '{0}'.", type.Name()), ExceptionKind::NotSupported);
    return Box(&type, std::move(data), ops);
}

namespace {

// Compares the descriptor's address with that of each listed T and stores T{} on a match, so Int32
// gives 0. With no match the result stays null, which is what String gets.
template <class... T> Value PlainDefault(const Type& type) {
    Value result;
    ((&type == &TypeOf<T>() ? (void)(result = Value(T{})) : (void)0), ...);
    return result;
}

} // namespace

Value Value::Default(const Type& type) {
    switch (type.Kind()) {
    case TypeKind::Plain:
        return PlainDefault<bool, char16_t, int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t, uint32_t,
                            uint64_t, float, double>(type);
    // Zero is the default even if no member has that value; its text is then "0".
    case TypeKind::Enumeration:
        return Value(EnumValue{&type, 0});
    case TypeKind::Math:
    case TypeKind::Struct:
    case TypeKind::ListEnumerator:
    case TypeKind::DictionaryEnumerator:
        return Value(Box::Default(type));
    // Reference types such as objects, lists and arrays default to null.
    default:
        return Value();
    }
}

bool Value::IsInstanceOf(const Type& type) const {
    // Null fits every reference type and no value type.
    if (IsNull())
        return !type.IsValueType();
    // Enum and boxed types are built without a base, so the walk in IsAssignableTo would not reach
    // Object.
    if (&type == &Object::StaticType())
        return true;
    return GetType()->IsAssignableTo(type);
}

void Value::CheckInstanceOf(const Type& type) const {
    if (!IsInstanceOf(type))
        ThrowInvalidCast(type);
}

namespace {

// Needs only operator<; two values of which neither is less count as equal.
template <class T> int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

[[noreturn]] void ThrowNoOrder() {
    throw Exception("Failed to compare two elements in the array.", ExceptionKind::InvalidOperation);
}

} // namespace

// Null sorts first: null against 5 gives -1, 5 against null gives 1, and two nulls give 0. Values
// of different alternatives have no order and throw, so a sort over mixed numbers fails instead of
// converting.
int Value::Compare(const Value& a, const Value& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() ? (b.IsNull() ? 0 : -1) : 1;
    if (a.data_.index() != b.data_.index())
        ThrowNoOrder();
    return std::visit(
        [&](const auto& x) -> int {
            using V = std::decay_t<decltype(x)>;
            const auto& y = std::get<V>(b.data_);
            // Nulls have returned above, but visit needs a branch for each alternative.
            if constexpr (std::same_as<V, std::monostate>) {
                return 0;
            } else if constexpr (std::same_as<V, EnumValue>) {
                // The numbers of two different enum types are not comparable, even when equal.
                if (x.type != y.type)
                    ThrowNoOrder();
                return Order(x.value, y.value);
            } else if constexpr (std::same_as<V, const Type*>) {
                // Types sort by name, which stays the same between runs, unlike their addresses.
                return Order(x->Name(), y->Name());
            } else if constexpr (std::same_as<V, ObjectPtr> || std::same_as<V, Box>) {
                // Objects and boxes have no order here, so even comparing one with itself throws.
                ThrowNoOrder();
            } else if constexpr (std::floating_point<V>) {
                // NaN sorts before every other number, as the default order of floating values does.
                if (std::isnan(x) || std::isnan(y))
                    return std::isnan(x) ? (std::isnan(y) ? 0 : -1) : 1;
                return Order(x, y);
            } else {
                return Order(x, y);
            }
        },
        a.data_);
}

void Value::ThrowInvalidCast(const Type& target) const {
    // GetType gives nullptr for a null value, so the message uses "null" as the name.
    const Type* from = GetType();
    throw Exception(Format("Unable to cast object of type '{0}' to type '{1}'.", from ? from->Name() : "null",
                           target.Name()),
                    ExceptionKind::InvalidCast);
}

} // namespace Runtime

// The descriptor of descriptors: GetType reports it for a Value that holds a type.
ORRIN_DEFINE_TYPE(Runtime::Type, "Type", Runtime::TypeKind::Type)
