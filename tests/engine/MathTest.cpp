/*
 * Pins down the conventions of the math types with worked values: rotation order and handedness,
 * clip depth, edge rules of rectangles, rounding and colour conversion. Most tests are independent
 * tables of small cases that build values, apply one operation and compare. Computed vectors go
 * through ExpectNear, while exact comparison is kept for results that floats can hold or that the
 * type rounds itself. Invalid arguments are expected to throw Runtime::Exception, whereas some
 * degenerate ones, such as a zero vector, have a defined result.
 */
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3Int.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares by component with an absolute tolerance, so eps has to suit the size of the values:
// 1e-4 for unit vectors, more for angles in degrees.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(Math, EulerAnglesFollowTheZxyOrderAndRoundTrip) {
    // Z first, then X, then Y about the fixed axes: the engine's order.
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // In a quaternion product the rightmost factor acts first, so this turns 60 degrees about z,
    // then 30 about x, then 45 about y.
    Quaternion expected = Quaternion::AngleAxis(45, Vector3::get_up()) *
                          Quaternion::AngleAxis(30, Vector3::get_right()) *
                          Quaternion::AngleAxis(60, Vector3::get_forward());
    EXPECT_TRUE(q == expected);

    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles come back within 0 to 360: -10 becomes 350 and 370 becomes 10. At a pitch of 90 the y
    // and z turns share one axis, so that case checks that both are still read back as 0.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{90, 0, 0}, {90, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.ToString());
        Vector3 e = Quaternion::Euler(c.in).get_eulerAngles();
        ExpectNear(e, c.out, 2e-2f);
        // q and -q are one rotation, which == does not treat as equal; the angle between them does.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.in)), 0.05f);
    }
}

TEST(Math, RotationsMoveAxesAsTheEngineDoes) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::get_forward(), Vector3::get_right());
    // A positive turn about x tips forward downwards, which follows from the left-handed axes.
    // Code that wants to tilt something up needs a negative angle.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::get_forward(), Vector3::get_down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::get_right(), Vector3::get_up());
    Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1), Vector3::get_up());
    EXPECT_NEAR(look.get_eulerAngles().y, 45.0f, 1e-3f);
    // A zero direction has no heading, and the result is identity instead of NaN.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::get_zero()) == Quaternion::get_identity());
    // For opposite vectors the cross product is zero and gives no axis, so this case needs one
    // chosen perpendicular to them.
    Quaternion from = Quaternion::FromToRotation(Vector3::get_up(), Vector3::get_down());
    ExpectNear(from * Vector3::get_up(), Vector3::get_down());
}

TEST(Math, MatrixTrsInvertsAndTransformsPoints) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p(5, -6, 7);
    ExpectNear(m.get_inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    EXPECT_TRUE(m * m.get_inverse() == Matrix4x4::get_identity());
    ExpectNear(m.get_lossyScale(), {2, 3, 4});
    EXPECT_TRUE(m.get_rotation() == Quaternion::Euler(10, 20, 30));
    // A rotation has determinant 1, which leaves the product of the scales: 2 x 3 x 4 = 24.
    EXPECT_NEAR(m.get_determinant(), 24.0f, 1e-3f);
    // A scale of 0 on one axis cannot be inverted. The result is the zero matrix, not an
    // exception, so a caller has to check for it.
    EXPECT_TRUE(Matrix4x4::Scale({0, 1, 1}).get_inverse().Equals(Matrix4x4::get_zero()));
    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 0.3f, 1000), Runtime::Exception);
    EXPECT_THROW(Matrix4x4::Ortho(0, 1, 0, 1, 5, 5), Runtime::Exception);
    EXPECT_THROW(m(4, 0), Runtime::Exception);
}

TEST(Math, PerspectiveMapsTheNearAndFarPlanes) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 1, 100);
    // The view looks along negative z, and depth runs from -1 at the near plane to 1 at the far
    // plane after the divide by w.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
}

TEST(Math, VectorOperationsAtTheirEdges) {
    EXPECT_EQ(Vector3::get_zero().get_normalized(), Vector3::get_zero());
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so the result is the target itself and does
    // not overshoot.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
    // Slerp turns the direction halfway, to 45 degrees, and blends the lengths apart from it:
    // between 1 and 2 lies 1.5.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), Vector3(0.7071f, 0, 0.7071f) * 1.5f);
    // The == operator allows a small difference, while Equals compares exactly; 3.000001f is a
    // different float from 3.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000001f)));
    EXPECT_THROW(Vector3()[3], Runtime::Exception);
    // Halves round to the even neighbour: 2.5 gives 2 and -1.5 gives -2.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1.5f, 2}), Vector3Int(-1, 1, 2));
    EXPECT_THROW(Vector2Int(1, 1) / 0, Runtime::Exception);
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    EXPECT_EQ(Vector2Int(-1, 4).ToString(), "(-1, 4)");
}

TEST(Math, RectsContainAndOverlapByTheirEdges) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    // The minimum edges belong to the rectangle and the maximum edges do not, so adjoining
    // rectangles never both claim a point on their common edge.
    EXPECT_FALSE(r.Contains(Vector2(10, 2)));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    Rect inverse(10, 5, -10, -5);
    EXPECT_FALSE(inverse.Overlaps(Rect(1, 1, 1, 1)));
    // With negative sizes the rectangle covers 0 to 10 by 0 to 5, but this is taken into account
    // only when the third argument allows inverse ones.
    EXPECT_TRUE(inverse.Overlaps(Rect(1, 1, 1, 1), true));
    // Moving xMin keeps xMax at 10, so the width shrinks from 10 to 8.
    r.set_xMin(2);
    EXPECT_EQ(r, Rect(2, 0, 8, 5));
    EXPECT_EQ(r.ToString(), "(x:2.00, y:0.00, width:8.00, height:5.00)");

    RectInt cells(0, 0, 3, 2);
    EXPECT_EQ(cells.get_allPositionsWithin().size(), 6u);
    EXPECT_TRUE(cells.Contains({2, 1}));
    EXPECT_FALSE(cells.Contains({3, 1}));
    RectInt clipped(-2, -2, 10, 10);
    clipped.ClampToBounds(cells);
    EXPECT_EQ(clipped, cells);
    EXPECT_EQ(RectInt(2, 3, -2, 1).get_xMin(), 0);
}

TEST(Math, BoundsPlanesAndRays) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.get_min(), {-1, -1, -1});
    ExpectNear(b.get_max(), {3, 1, 1});
    float distance = 0;
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {2, 0, 0}), distance));
    // The ray's direction is normalised, so the distance is in world units: from x = -5 to the
    // box's face at -1 is 4, though the direction was given with length 2.
    EXPECT_NEAR(distance, 4.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 5, 0}, {1, 0, 0})));
    EXPECT_EQ(Ray({0, 0, 0}, {0, 0, 5}).get_direction(), Vector3(0, 0, 1));

    Plane ground(Vector3::get_up(), Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 5, 5}), 3.0f);
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), distance));
    EXPECT_FLOAT_EQ(distance, 8.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), distance));
    // Clockwise seen from above gives an upward normal.
    Plane three({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    ExpectNear(three.normal, Vector3::get_up());
}

TEST(Math, ColoursConvertBetweenFloatAndByteForms) {
    // Channels are clamped to 0..1 first, then 0.5 x 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32(Color(1, 0.5f, -1, 2)), Color32(255, 128, 0, 255));
    Color c = Color32(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    float h, s, v;
    Color::RGBToHSV(Color(0, 1, 1), h, s, v);
    EXPECT_FLOAT_EQ(h, 0.5f);
    EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(0, 1, 1));
    EXPECT_EQ(Color::get_red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    // Blending bytes cuts the fraction off, so 127.5 becomes 127 here, unlike in the conversion
    // from Color.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
}

TEST(Math, ValuesBoxAsMathKinds) {
    Runtime::Value v = Runtime::Value::From(Vector3(1, 2, 3));
    EXPECT_EQ(v.GetType()->Kind(), Runtime::TypeKind::Math);
    EXPECT_EQ(v.GetType()->Name(), "Vector3");
    EXPECT_EQ(v.As<Vector3>(), Vector3(1, 2, 3));
    EXPECT_EQ(Runtime::TypeOf<Quaternion>().Name(), "Quaternion");
    EXPECT_EQ(Runtime::TypeOf<Color32>().Kind(), Runtime::TypeKind::Math);
    // Unboxing asks for the exact type: a Vector3 is not narrowed to a Vector2.
    EXPECT_THROW(v.As<Vector2>(), Runtime::Exception);
}
