/*
 * Implements float 4D vector maths in which w counts like the other components in comparisons,
 * projection, hashing and text. Normalize and Project return zero for vectors too short to divide
 * by, and Lerp limits t before it hands over to LerpUnclamped.
 */
#include "Engine/Math/Vector4.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Vector4, "Vector4", Runtime::TypeKind::Math)

namespace Engine {

Vector4 Vector4::get_positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
}
Vector4 Vector4::get_negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
            Mathf::NegativeInfinity};
}

float Vector4::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector4");
}

float& Vector4::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector4");
}

float Vector4::get_magnitude() const {
    return std::sqrt(get_sqrMagnitude());
}

// Normalizes a copy and leaves this vector as it was.
Vector4 Vector4::get_normalized() const {
    Vector4 v = *this;
    v.Normalize();
    return v;
}

void Vector4::Normalize() {
    float m = get_magnitude();
    *this = m > kEpsilon ? *this / m : get_zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).get_magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Returns the target itself once it is within reach, so repeated steps end exactly on it. From the
// origin to (0, 0, 0, 10) with a step of 4, the w values are 4, 8 and 10.
Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 d = target - current;
    float sq = d.get_sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

// b need not be a unit vector, since the factor is divided by its squared length.
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sq = Dot(b, b);
    return sq < Mathf::Epsilon ? get_zero() : b * (Dot(a, b) / sq);
}

// fmin ignores a NaN when the other operand is a number.
Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
}

size_t Vector4::GetHashCode() const {
    return MathSupport::Hash({x, y, z, w});
}

std::string Vector4::ToString() const {
    using MathSupport::Fixed;
    return "(" + Fixed(x, 2) + ", " + Fixed(y, 2) + ", " + Fixed(z, 2) + ", " + Fixed(w, 2) + ")";
}

} // namespace Engine
