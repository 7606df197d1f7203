/*
 * Implements integer 2D vectors, including conversion from float vectors by floor, ceiling or
 * rounding. Lengths are computed in double and returned as float, while component operations stay
 * in integers.
 */
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Vector2Int, "Vector2Int", Runtime::TypeKind::Math)

namespace Engine {

int Vector2Int::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector2Int");
}

int& Vector2Int::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector2Int");
}

float Vector2Int::get_magnitude() const {
    // Widening before multiplying keeps large components from overflowing int.
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

// The lower bound is applied last, so it wins if the bounds cross: min 5 and max 2 turn 3 into 5.
void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    x = std::max(min.x, std::min(max.x, x));
    y = std::max(min.y, std::min(max.y, y));
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
    // The subtraction is also done in double, so components far apart cannot overflow it.
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Vector2Int Vector2Int::Min(const Vector2Int& a, const Vector2Int& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2Int Vector2Int::Max(const Vector2Int& a, const Vector2Int& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2Int Vector2Int::FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

Vector2Int Vector2Int::RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

// Integer division truncates toward zero: (-7, 7) / 2 gives (-3, 3). A zero divisor throws before
// either component is divided.
Vector2Int operator/(const Vector2Int& a, int d) {
    if (d == 0)
        throw Runtime::Exception("Attempted to divide by zero.", Runtime::ExceptionKind::Argument);
    return {a.x / d, a.y / d};
}

size_t Vector2Int::GetHashCode() const {
    return MathSupport::Hash({x, y});
}

std::string Vector2Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace Engine
