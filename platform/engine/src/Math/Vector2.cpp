/*
 * Implements float 2D vector maths: lengths, interpolation, movement, angles and damping. Most
 * length-based methods start from the squared magnitude and take a root only when needed. Very
 * short vectors have no usable direction, so Normalize turns them into zero and Angle reports 0
 * for them.
 */
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Vector2, "Vector2", Runtime::TypeKind::Math)

namespace Engine {

Vector2 Vector2::get_positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity};
}
Vector2 Vector2::get_negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

float Vector2::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector2");
}

float& Vector2::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector2");
}

float Vector2::get_magnitude() const {
    return std::sqrt(get_sqrMagnitude());
}

Vector2 Vector2::get_normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
}

// Lengths at or below kEpsilon give the zero vector, which avoids dividing by almost nothing.
void Vector2::Normalize() {
    float m = get_magnitude();
    *this = m > kEpsilon ? *this / m : get_zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).get_magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Steps by at most maxDistanceDelta without passing the target: from (0, 0) to (3, 4) with 2 gives
// (1.2, 1.6). A negative delta moves away from the target.
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sq = d.get_sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

// Expects a unit normal: (1, -1) off (0, 1) gives (1, 1).
Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.get_sqrMagnitude() * to.get_sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt)
        return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

// Counterclockwise is positive with y up: (1, 0) to (0, 1) is +90. Exactly opposite vectors give
// +180.
float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sq = v.get_sqrMagnitude();
    if (sq > maxLength * maxLength)
        return v / std::sqrt(sq) * maxLength;
    return v;
}

// When one component is NaN, fmin returns the other.
Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // A critically damped spring, as the engine approximates it.
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e to the power -x; at x = 1 it gives about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the offset limits the speed, so the spring aims at a nearer point when the target
    // is far.
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector2 to = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    // The caller must pass the same velocity variable on the next step, as it carries the motion.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = to + (change + temp) * exp;
    // A positive dot product means the step went past the target, so it stops there.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = get_zero();
    }
    return output;
}

size_t Vector2::GetHashCode() const {
    return MathSupport::Hash({x, y});
}

std::string Vector2::ToString() const {
    return "(" + MathSupport::Fixed(x, 2) + ", " + MathSupport::Fixed(y, 2) + ")";
}

} // namespace Engine
