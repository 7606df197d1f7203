/*
 * Implements integer 3D vectors, including componentwise limits and conversion from float vectors
 * by floor, ceiling or rounding. Distance goes through get_magnitude, which does its arithmetic in
 * double and narrows the result to float.
 */
#include "Engine/Math/Vector3Int.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Vector3Int, "Vector3Int", Runtime::TypeKind::Math)

namespace Engine {

int Vector3Int::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector3Int");
}

// Returns a reference, so assigning through the index changes the vector itself.
int& Vector3Int::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector3Int");
}

float Vector3Int::get_magnitude() const {
    // Converting first means the squares are not formed in int, where a component of 50000 would
    // already overflow.
    double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Applies the upper bound and then the lower, so min wins on an axis where the bounds cross.
void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) {
    x = std::max(min.x, std::min(max.x, x));
    y = std::max(min.y, std::min(max.y, y));
    z = std::max(min.z, std::min(max.z, z));
}

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) {
    return (a - b).get_magnitude();
}

Vector3Int Vector3Int::Min(const Vector3Int& a, const Vector3Int& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3Int Vector3Int::Max(const Vector3Int& a, const Vector3Int& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

// Truncates each component toward zero, so (-5, 5, 4) / 2 gives (-2, 2, 2). The zero check comes
// first because integer division by zero is undefined in C++.
Vector3Int operator/(const Vector3Int& a, int d) {
    if (d == 0)
        throw Runtime::Exception("Attempted to divide by zero.", Runtime::ExceptionKind::Argument);
    return {a.x / d, a.y / d, a.z / d};
}

size_t Vector3Int::GetHashCode() const {
    return MathSupport::Hash({x, y, z});
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

} // namespace Engine
