/*
 * Creates, converts, blends and applies rotations stored as x, y, z, w. Construction from
 * directions ends in FromToRotation or a matrix conversion, and the interpolations end in a
 * normalized result, so rounding does not build up. Zero-length input falls back to identity
 * instead of dividing by zero. Because q and -q are the same rotation, the angle and blending code
 * looks at the sign of the dot product first.
 */
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Quaternion, "Quaternion", Runtime::TypeKind::Math)

namespace Engine {

namespace {

// A rotation matrix's 3x3 part (row-major) to a quaternion, choosing the largest diagonal term for
// precision.
Quaternion FromRotationMatrix(const float m[3][3]) {
    float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    // For a unit quaternion the trace is 4w² - 1, so s equals 4w and 0.25 * s is w itself.
    // Identity has trace 3, giving s = 4 and w = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        // Here s equals 4x. A half turn about x has diagonal (1, -1, -1), so s is 4, x is 1 and w
        // is 0; the trace branch would have divided by a value near zero.
        float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q.get_normalized();
}

// Brings an angle into 0 up to but not including 360: -90 becomes 270.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    // fmod of a tiny negative value plus 360 rounds to exactly 360 in float.
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

float Quaternion::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Quaternion");
}

float& Quaternion::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Quaternion");
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    float hx = ex * Mathf::Deg2Rad * 0.5f;
    float hy = ey * Mathf::Deg2Rad * 0.5f;
    float hz = ez * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first, so z is applied, then x, then y. get_eulerAngles takes the
    // angles apart in this same order, and the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::get_eulerAngles() const {
    Quaternion q = get_normalized();
    // Rows 0..2 of the rotation matrix Ry * Rx * Rz, as far as the angles need them.
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    // Rounding can push the value just past 1, where asin would give NaN. Since asin covers -90 to
    // 90, a pitch of -30 is returned as 330.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    // Near 90 degrees all four terms used by the two atan2 calls shrink towards zero, and their
    // ratios become noise.
    if (std::fabs(sx) < 0.9999995f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {WrapDegrees(ax * Mathf::Rad2Deg), WrapDegrees(ay * Mathf::Rad2Deg),
            WrapDegrees(az * Mathf::Rad2Deg)};
}

void Quaternion::set_eulerAngles(const Vector3& euler) {
    *this = Euler(euler);
}

Quaternion Quaternion::get_normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    // Too short to hold a direction, so identity stands in for it.
    if (m < Mathf::Epsilon)
        return get_identity();
    return {x / m, y / m, z / m, w / m};
}

void Quaternion::Normalize() {
    *this = get_normalized();
}

void Quaternion::SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
}

void Quaternion::SetLookRotation(const Vector3& view, const Vector3& up) {
    *this = LookRotation(view, up);
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = get_normalized();
    float w1 = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The angle runs from 0 to 360: a w of 0.7071 gives 90, and -1 gives 360.
    angle = 2.0f * std::acos(w1) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - w1 * w1);
    // With almost no sine the axis is undefined, and dividing would blow it up, so a fixed unit
    // axis is returned.
    if (s < 1e-6f)
        axis = Vector3::get_right();
    else
        axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.get_normalized();
    if (n == Vector3::get_zero())
        return get_identity();
    // A quaternion holds the half angle, so 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.get_normalized();
    Vector3 b = toDirection.get_normalized();
    if (a == Vector3::get_zero() || b == Vector3::get_zero())
        return get_identity();
    float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::get_right(), a);
        // The directions lie along the x axis, so the cross product vanishes and the up axis is
        // used instead.
        if (axis.get_sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::get_up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and the last term is 1 + cos, which stand in the ratio of
    // the half angle's sine and cosine. Normalizing therefore gives the rotation without
    // trigonometry; at 90 degrees both are 1 and become 0.7071. Opposite directions would make
    // both zero, hence the branch above.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).get_normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.get_normalized();
    if (f == Vector3::get_zero())
        return get_identity();
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.get_sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: turn from the forward axis directly.
        return FromToRotation(Vector3::get_forward(), f);
    }
    r.Normalize();
    // Up is rebuilt from the other two axes, so the given up vector need not be perpendicular to
    // forward; it just settles the roll. The three axes form the matrix columns.
    Vector3 u = Vector3::Cross(f, r);
    const float m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
    return FromRotationMatrix(m);
}

// Dividing the conjugate by the squared length makes this right for quaternions that are not unit
// length as well.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < Mathf::Epsilon)
        return get_identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // The absolute dot limits the result to 180 degrees. Nearly equal rotations give exactly 0,
    // which RotateTowards tests for before dividing.
    return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float d = Dot(a, b);
    if (d < 0.0f) {
        // The shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // The sine of a small angle would make the weights below unstable, and at under 2 degrees
    // between the quaternions a straight blend is almost the same.
    if (d > 0.9995f)
        return LerpUnclamped(a, b, t);
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    // The weights are 1 and 0 at t = 0, 0 and 1 at t = 1, and equal halfway, which keeps the
    // turning speed constant.
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .get_normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flips b when needed to take the shorter way; a call from SlerpUnclamped has already done so
    // and gets 1.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion q(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t);
    return q.get_normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // The cap at 1 prevents overshooting: 90 degrees apart with a step of 30 gives t = 1/3, and a
    // step of 120 lands on the target. A negative step turns away from it.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

// Rotates without building a matrix, and expects q to be of unit length.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + 2w(u x v) + 2u x (u x v), u the vector part.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

size_t Quaternion::GetHashCode() const {
    return MathSupport::Hash({x, y, z, w});
}

std::string Quaternion::ToString() const {
    using MathSupport::Fixed;
    return "(" + Fixed(x, 5) + ", " + Fixed(y, 5) + ", " + Fixed(z, 5) + ", " + Fixed(w, 5) + ")";
}

} // namespace Engine
