/*
 * Implements float 3D vector maths: lengths, interpolation, rotation toward a target, projection,
 * angles and damping. Methods that turn a vector split it into direction and length, handle the
 * two separately and multiply them back together. RotateTowards builds on SlerpUnclamped, and
 * OrthoNormalize on ProjectOnPlane. Vectors too short to hold a direction get a fallback instead
 * of a division by nearly zero.
 */
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Vector3, "Vector3", Runtime::TypeKind::Math)

namespace Engine {

Vector3 Vector3::get_positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
}
Vector3 Vector3::get_negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

float Vector3::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector3");
}

float& Vector3::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Vector3");
}

float Vector3::get_magnitude() const {
    return std::sqrt(get_sqrMagnitude());
}

Vector3 Vector3::get_normalized() const {
    Vector3 v = *this;
    v.Normalize();
    return v;
}

// A vector no longer than kEpsilon becomes zero; OrthoNormalize relies on this to detect unusable
// input.
void Vector3::Normalize() {
    float m = get_magnitude();
    *this = m > kEpsilon ? *this / m : get_zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).get_magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Turns the direction by a share of the angle and changes the length linearly. From (1, 0, 0) to
// (0, 0, 3) at t = 0.5 the result is turned 45 degrees and has length 2. A t outside 0 to 1
// extrapolates both.
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float la = a.get_magnitude();
    float lb = b.get_magnitude();
    // Without two directions there is no angle to divide, so this blends in a straight line.
    if (la < kEpsilon || lb < kEpsilon)
        return LerpUnclamped(a, b, t);
    Vector3 na = a / la;
    Vector3 nb = b / lb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot);
    float length = la + (lb - la) * t;
    // Almost parallel vectors give too small a cross product for an axis, and a normalized blend
    // is accurate enough there.
    if (theta < 1e-6f)
        return LerpUnclamped(na, nb, t).get_normalized() * length;
    Vector3 axis = Cross(na, nb);
    if (axis.get_sqrMagnitude() < kEpsilonNormalSqrt) {
        // Opposite directions: any perpendicular axis will do.
        axis = Cross(na, Vector3::get_right());
        // The first choice fails when na itself lies along the right axis; up is then
        // perpendicular to it.
        if (axis.get_sqrMagnitude() < kEpsilonNormalSqrt)
            axis = Cross(na, Vector3::get_up());
    }
    Quaternion q = Quaternion::AngleAxis(theta * t * Mathf::Rad2Deg, axis.get_normalized());
    return (q * na) * length;
}

// The zero test also protects the division below when current and target coincide.
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.get_sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

// Limits turning and length change independently, so one can finish before the other.
Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lc = current.get_magnitude();
    float lt = target.get_magnitude();
    if (lc < kEpsilon || lt < kEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    // Converts the angle limit to a fraction of the turn: a limit of 45 degrees, in radians, on a
    // 90 degree turn gives 0.5. A zero angle skips the division.
    float step = angle > 0.0f ? std::fmin(1.0f, maxRadiansDelta / angle) : 1.0f;
    Vector3 direction = SlerpUnclamped(current / lc, target / lt, step).get_normalized();
    float length = Mathf::MoveTowards(lc, lt, maxMagnitudeDelta);
    return direction * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // A critically damped spring, as the engine approximates it.
    smoothTime = std::fmax(0.0001f, smoothTime);
    // The floor on smoothTime keeps this finite even when the caller passes zero.
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // A temporary target, equal to the real one unless the speed limit shortened the offset.
    Vector3 to = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = to + (change + temp) * exp;
    // Compares the direction to the target with the remaining error; agreement means overshoot, so
    // position and velocity settle.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = get_zero();
    }
    return output;
}

// Dividing by the squared length lets onNormal have any usable length: (2, 3, 0) on (0, 2, 0)
// gives (0, 3, 0).
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = onNormal.get_sqrMagnitude();
    if (sq < Mathf::Epsilon)
        return get_zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

// A nearly zero normal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

// Changes both arguments in place. The normal is settled first, because the tangent is made
// perpendicular to it.
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    if (normal == get_zero())
        normal = get_forward();
    tangent = ProjectOnPlane(tangent, normal);
    tangent.Normalize();
    // The tangent was zero or parallel to the normal, so one is made up: from up, or from right if
    // the normal lies along up.
    if (tangent == get_zero()) {
        tangent = Cross(normal, get_up());
        if (tangent.get_sqrMagnitude() < kEpsilonNormalSqrt)
            tangent = Cross(normal, get_right());
        tangent.Normalize();
    }
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.get_sqrMagnitude() * to.get_sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt)
        return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

// The axis only chooses the sign; the size is the plain angle between the vectors, not the angle
// seen around the axis.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.get_sqrMagnitude();
    if (sq > maxLength * maxLength)
        return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

size_t Vector3::GetHashCode() const {
    return MathSupport::Hash({x, y, z});
}

std::string Vector3::ToString() const {
    return "(" + MathSupport::Fixed(x, 2) + ", " + MathSupport::Fixed(y, 2) + ", " +
           MathSupport::Fixed(z, 2) + ")";
}

} // namespace Engine
