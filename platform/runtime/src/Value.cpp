#include "Runtime/Value.h"

namespace Runtime {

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
            else
                return v == o;
        },
        data_);
}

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
            else
                return std::hash<V>{}(v);
        },
        data_);
}

std::string Value::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<V, std::monostate>)
                return {};
            else if constexpr (std::same_as<V, EnumValue>)
                return ToText(v.value);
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

void Value::ThrowInvalidCast(const Type& target) const {
    const Type* from = GetType();
    throw Exception(Format("Unable to cast object of type '{0}' to type '{1}'.", from ? from->Name() : "null",
                           target.Name()),
                    ExceptionKind::InvalidCast);
}

} // namespace Runtime

ORRIN_DEFINE_TYPE(Runtime::Type, "Type", Runtime::TypeKind::Type)
