#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

struct Plane;

// A 4x4 matrix acting on column vectors. mRC is row R, column C; storage is column by column, so
// index i in operator[] is row i % 4 of column i / 4.
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static Matrix4x4 get_zero() { return Matrix4x4(); }
    static Matrix4x4 get_identity();

    // Elements by column-major index 0..15, or by row and column 0..3; any other index raises an
    // index-out-of-range exception.
    float operator[](int index) const;
    float& operator[](int index);
    float operator()(int row, int column) const;
    float& operator()(int row, int column);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    Matrix4x4 get_inverse() const;
    Matrix4x4 get_transpose() const;
    float get_determinant() const;
    bool get_isIdentity() const;
    // The rotation part of a translation-rotation-scale matrix.
    Quaternion get_rotation() const;
    // The scale part, the lengths of the first three columns signed by the handedness.
    Vector3 get_lossyScale() const;
    // Whether the matrix is a valid translation-rotation-scale (no zero scale, no projection row).
    bool ValidTRS() const;
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }

    // Transforms a point with the full projective multiply (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Transforms a point by the top three rows only (fast path for affine matrices).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Transforms a direction (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;
    Plane TransformPlane(const Plane& plane) const;

    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // The inverse; a singular matrix inverts to the zero matrix.
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.get_inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.get_transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.get_determinant(); }
    // Projections into clip space z in [-1, 1]; the perspective one takes a vertical field of view in
    // degrees. Degenerate volumes (zero aspect, width, height or depth) raise an argument exception
    // rather than fill the matrix with infinities.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // The matrix placing an object at `from` looking at `to` (not a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    bool Equals(const Matrix4x4& other) const;
    size_t GetHashCode() const;
    // Four lines "m00\tm01\tm02\tm03\n" with five decimals.
    std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Approximate, column by column as vectors compare; Equals is exact.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Matrix4x4);
