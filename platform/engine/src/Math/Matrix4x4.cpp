/*
 * Builds, combines, inverts and applies 4x4 matrices that act on column vectors, so in a * b the
 * right-hand matrix acts first and translation sits in the last column. One table of member
 * pointers fixes the column-major order used by indexing, comparison, hashing and the flat arrays
 * of the heavier arithmetic. Rotations pass through Quaternion in both directions: TRS expands one
 * into the 3x3 part and get_rotation recovers one from its columns. The projection builders check
 * their volume before dividing and raise an argument exception for a degenerate one.
 */
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Plane.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Matrix4x4, "Matrix4x4", Runtime::TypeKind::Math)

namespace Engine {

namespace {

// The elements in column-major order; indexing through member pointers keeps every access inside the
// member it names.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Row r of column c lands at out[c * 4 + r], the layout that the index arithmetic in the inverse,
// the determinant and the product relies on.
void ToArray(const Matrix4x4& m, float out[16]) {
    for (int i = 0; i < 16; ++i)
        out[i] = m.*kElements[i];
}

// Called ahead of the divisions that the tested value would spoil, so a bad volume raises an
// exception instead of spreading infinities through the matrix.
void CheckVolume(bool ok, const char* what) {
    if (!ok)
        throw Runtime::Exception(std::string("Degenerate projection: ") + what,
                                 Runtime::ExceptionKind::Argument);
}

} // namespace

// The four vectors are columns, not rows: c3 supplies the translation of an affine matrix.
Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
    : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w), m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w), m02(c2.x),
      m12(c2.y), m22(c2.z), m32(c2.w), m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

Matrix4x4 Matrix4x4::get_identity() {
    // Relies on the default constructor leaving the elements at zero, as do the other builders
    // that fill in just a few of them.
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

float Matrix4x4::operator[](int index) const {
    return MathSupport::Component(*this, kElements, index, "matrix");
}

float& Matrix4x4::operator[](int index) {
    return MathSupport::Component(*this, kElements, index, "matrix");
}

float Matrix4x4::operator()(int row, int column) const {
    // Row and column are checked separately because a bad pair can still give a valid flat index:
    // (4, 0) would map to 4, which is m01. A good pair such as (1, 2) maps to 9, which is m12.
    if (row < 0 || row >= 4 || column < 0 || column >= 4)
        MathSupport::ThrowBadIndex("matrix");
    return this->*kElements[row + column * 4];
}

float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row >= 4 || column < 0 || column >= 4)
        MathSupport::ThrowBadIndex("matrix");
    return this->*kElements[row + column * 4];
}

Vector4 Matrix4x4::GetColumn(int i) const {
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetColumn(int i, const Vector4& c) {
    (*this)(0, i) = c.x;
    (*this)(1, i) = c.y;
    (*this)(2, i) = c.z;
    (*this)(3, i) = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r) {
    (*this)(i, 0) = r.x;
    (*this)(i, 1) = r.y;
    (*this)(i, 2) = r.z;
    (*this)(i, 3) = r.w;
}

// Divides the adjugate by the determinant, which works for projections as well as affine matrices.
// A singular matrix raises nothing: the caller gets a default-constructed matrix back.
Matrix4x4 Matrix4x4::get_inverse() const {
    float m[16];
    ToArray(*this, m);
    float inv[16];
    // Cofactors in column-major order (the classic adjugate expansion).
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // The determinant reuses four cofactors already computed, expanding along the first column,
    // m[0] to m[3].
    float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    Matrix4x4 result;
    // The test is for exact zero, so small scales still invert: a uniform scale of 0.001 has a
    // determinant near 1e-9. The finite check catches overflow and NaN before they reach the
    // division.
    if (det == 0.0f || !std::isfinite(det))
        return result;
    for (int i = 0; i < 16; ++i)
        result.*kElements[i] = inv[i] / det;
    return result;
}

Matrix4x4 Matrix4x4::get_transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t(r, c) = (*this)(c, r);
    return t;
}

float Matrix4x4::get_determinant() const {
    float m[16];
    ToArray(*this, m);
    // These are the same cofactors that get_inverse stores at 0, 4, 8 and 12, so both methods
    // obtain the determinant from the same expansion.
    float c0 = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
               m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    float c1 = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
               m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    float c2 = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
               m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    float c3 = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
               m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    return m[0] * c0 + m[1] * c1 + m[2] * c2 + m[3] * c3;
}

bool Matrix4x4::get_isIdentity() const {
    // The comparison is exact, so a product that merely comes close to identity through rounding
    // does not count.
    return Equals(get_identity());
}

Quaternion Matrix4x4::get_rotation() const {
    // The third and second columns are the images of the z and y axes. LookRotation normalizes
    // them, which removes the scale. The first column is not read, so a mirrored matrix still
    // yields a proper rotation, and get_lossyScale carries the mirroring in the sign of x.
    Vector3 forward(m02, m12, m22);
    Vector3 up(m01, m11, m21);
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::get_lossyScale() const {
    // Column lengths are never negative, so the signs of the original scale are lost here.
    Vector3 s(Vector3(m00, m10, m20).get_magnitude(), Vector3(m01, m11, m21).get_magnitude(),
              Vector3(m02, m12, m22).get_magnitude());
    float det3 =
        m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
    // A negative determinant means an odd number of mirrored axes. Which ones cannot be recovered,
    // so x takes the sign: a scale of (2, 3, -4) reads back as (-2, 3, 4), and two negative
    // factors read back as positive.
    if (det3 < 0.0f)
        s.x = -s.x;
    return s;
}

bool Matrix4x4::ValidTRS() const {
    // The bottom row must match exactly, which rules out projections.
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f)
        return false;
    float det3 =
        m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
    // A zero determinant means an axis has collapsed, so no rotation can be recovered and no
    // inverse exists. Shear is not looked at.
    return det3 != 0.0f && std::isfinite(det3);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 r(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
              m20 * p.x + m21 * p.y + m22 * p.z + m23);
    // The divide by w is what makes perspective work. With a bottom row of (0, 0, 0, 1), w is 1
    // and MultiplyPoint3x4 gives the same point for less work.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    return r / w;
}

// Ignores the bottom row, so it suits affine matrices and not projections.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the translation column, since a direction has no position; scale still changes its
// length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Plane Matrix4x4::TransformPlane(const Plane& plane) const {
    // Planes transform as row vectors by the inverse.
    Matrix4x4 inv = get_inverse();
    // The row product p * inverse keeps the plane equation true for moved points. Moving the plane
    // y = 0 up by 5 gives normal (0, 1, 0) and distance -5.
    Vector4 p(plane.normal.x, plane.normal.y, plane.normal.z, plane.distance);
    Vector4 r;
    for (int c = 0; c < 4; ++c)
        r[c] = p.x * inv(0, c) + p.y * inv(1, c) + p.z * inv(2, c) + p.w * inv(3, c);
    Vector3 n(r.x, r.y, r.z);
    float length = n.get_magnitude();
    Plane result;
    // Scale changes the normal's length, so the distance is divided along with it. A singular
    // matrix has a zero inverse here, which leaves the length at 0 and returns the default plane.
    if (length > 0.0f) {
        result.normal = n / length;
        result.distance = r.w / length;
    }
    return result;
}

// Equals Translate * Rotate * Scale without the two products: a point is scaled, then rotated,
// then moved. Scaling on the right multiplies whole columns, hence s.x on the first column and not
// the first row.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = Rotate(q);
    m.m00 *= s.x;
    m.m10 *= s.x;
    m.m20 *= s.x;
    m.m01 *= s.y;
    m.m11 *= s.y;
    m.m21 *= s.y;
    m.m02 *= s.z;
    m.m12 *= s.z;
    m.m22 *= s.z;
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 m = get_identity();
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

// Expects a unit quaternion; other lengths distort the result, as nothing is normalized here.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // Doubling up front puts the factor 2 into the products below. For 90 degrees about y, yy and
    // wy are both 1, so m00 and m22 become 0, m02 becomes 1 and m20 becomes -1, which turns +z to
    // +x.
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

// The camera looks along -z, and depth maps to -1 at the near plane and 1 at the far plane. With
// near 1 and far 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    CheckVolume(aspect != 0.0f, "aspect is zero");
    CheckVolume(zNear != zFar, "near plane equals far plane");
    // Half the vertical angle, in degrees on input: 90 gives a cotangent of 1. A zero angle
    // divides by zero and gives infinity, which the next check turns into an exception.
    float cot = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    CheckVolume(std::isfinite(cot), "field of view is zero");
    float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cot / aspect;
    m.m11 = cot;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Puts -z into w, so the later divide shrinks distant points. Since m33 stays 0, w carries
    // nothing else.
    m.m32 = -1.0f;
    return m;
}

// Maps the box to -1 to 1 on the three axes and leaves w at 1, so size does not depend on depth.
// For left 0 and right 10, m00 is 0.2 and m03 is -1, which sends 0 to -1 and 10 to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    CheckVolume(left != right, "zero width");
    CheckVolume(bottom != top, "zero height");
    CheckVolume(zNear != zFar, "near plane equals far plane");
    Matrix4x4 m = get_identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    CheckVolume(left != right, "zero width");
    CheckVolume(bottom != top, "zero height");
    CheckVolume(zNear != zFar, "near plane equals far plane");
    Matrix4x4 m;
    m.m00 = 2.0f * zNear / (right - left);
    // The off-centre shift sits in the z column, so that it is still right after the divide by -z.
    // With left 0, right 2 and near 1, x = 2 at z = -1 gives 2 - 1 = 1. A symmetric volume makes
    // it 0.
    m.m02 = (right + left) / (right - left);
    m.m11 = 2.0f * zNear / (top - bottom);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.0f;
    return m;
}

// Gives the pose of an object at from whose +z axis points to to, not the inverse that a view
// matrix needs. When both points coincide, LookRotation returns identity and just the translation
// remains.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::get_one());
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison: 0 equals -0, and a matrix holding NaN is not equal to itself. The hash
        // agrees, since std::hash must give equal floats equal values.
        if (this->*kElements[i] != other.*kElements[i])
            return false;
    }
    return true;
}

size_t Matrix4x4::GetHashCode() const {
    size_t h = 0;
    for (int i = 0; i < 16; ++i)
        h = h * 31 + std::hash<float>{}(this->*kElements[i]);
    return h;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Text is row by row although storage is by column, and the last row ends with a
            // newline too.
            text += MathSupport::Fixed((*this)(r, c), 5);
            text += c < 3 ? '\t' : '\n';
        }
    }
    return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Through column-major arrays: the transform hierarchy multiplies these on every world read.
    float x[16], y[16];
    ToArray(a, x);
    ToArray(b, y);
    Matrix4x4 m;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            // Row r of a against column c of b: x steps by 4 along a row and y by 1 down a column.
            m.*kElements[c * 4 + r] = x[r] * y[c * 4] + x[4 + r] * y[c * 4 + 1] + x[8 + r] * y[c * 4 + 2] +
                                      x[12 + r] * y[c * 4 + 3];
        }
    }
    return m;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        // Equality is decided by Vector4's own operator, whereas Equals compares the raw floats.
        if (!(a.GetColumn(c) == b.GetColumn(c)))
            return false;
    }
    return true;
}

} // namespace Engine
