/*
 * Checks how the engine's math values cross between host and script. Host values are pushed and
 * read back field by field in Lua, values built by script constructors are read by the host, and
 * an identity function carries values both ways. WithResults leaves a chunk's results on the stack
 * while its callback runs, so the callbacks use negative indexes, with the last result at -1.
 */
#include "LuaFixture.h"

#include "Corlib/Lua/Misc/LuaClassId.h"

#include <cmath>

namespace {

using Core::Lua;
using Core::LuaClassId;
using LuaTest::LuaFixture;

class LuaMathTest : public LuaFixture {
protected:
    // The components as the script sees them, in the order the kind crosses.
    template <class T> std::string Components(const T& value, const std::string& fields) {
        // The names in fields are pasted into a Lua table constructor, so they must arrive as
        // quoted, comma-separated strings. '%g' keeps six significant digits and drops trailing
        // zeros, which is why 0.6f comes out as "0.6" and 1.0f as "1".
        return Probe("local t = {} for _, f in ipairs({" + fields +
                         "}) do t[#t + 1] = string.format('%g', v[f]) end return table.concat(t, ' ')",
                     value);
    }
};

TEST_F(LuaMathTest, EveryKindCrossesAsItsComponentsInOrder) {
    using namespace Engine;
    EXPECT_EQ(Components(Color(0.5f, 1, 2, 3), "'r','g','b','a'"), "0.5 1 2 3");
    EXPECT_EQ(Components(Color32(1, 2, 3, 255), "'r','g','b','a'"), "1 2 3 255");
    EXPECT_EQ(Components(Rect(1, 2, 3, 4), "'x','y','width','height'"), "1 2 3 4");
    EXPECT_EQ(Components(RectInt(-1, 2, 3, 4), "'x','y','width','height'"), "-1 2 3 4");
    // The host constructor takes centre and size, while the script sees corners. Centre (1, 2, 3)
    // with size (2, 4, 6) has half sizes (1, 2, 3), so the minimum is (0, 0, 0) and the maximum
    // (2, 4, 6).
    EXPECT_EQ(
        Components(Bounds(Vector3(1, 2, 3), Vector3(2, 4, 6)), "'minX','minY','minZ','maxX','maxY','maxZ'"),
        "0 0 0 2 4 6");
    // The script side puts the distance before the normal, the same order its Plane constructor
    // takes in the next test.
    Plane plane;
    plane.normal = Vector3(0, 0.6f, 0.8f);
    plane.distance = 2;
    EXPECT_EQ(Components(plane, "'distance','normalX','normalY','normalZ'"), "2 0 0.6 0.8");
    EXPECT_EQ(Components(Ray(Vector3(1, 2, 3), Vector3(0, 0, 1)),
                         "'originX','originY','originZ','directionX','directionY','directionZ'"),
              "1 2 3 0 0 1");
    EXPECT_EQ(
        Components(Ray2D(Vector2(1, 2), Vector2(0, 1)), "'originX','originY','directionX','directionY'"),
        "1 2 0 1");
    EXPECT_EQ(Components(Vector2(1, 2), "'x','y'"), "1 2");
    EXPECT_EQ(Components(Vector2Int(1, -2), "'x','y'"), "1 -2");
    EXPECT_EQ(Components(Vector3(1, 2, 3), "'x','y','z'"), "1 2 3");
    EXPECT_EQ(Components(Vector3Int(1, 2, 3), "'x','y','z'"), "1 2 3");
    EXPECT_EQ(Components(Vector4(1, 2, 3, 4), "'x','y','z','w'"), "1 2 3 4");
    EXPECT_EQ(Components(Quaternion(1, 2, 3, 4), "'x','y','z','w'"), "1 2 3 4");
    // Just two cells away from the diagonal are set, so a swap of row and column would show: m01
    // must land in the second place and m32 in the fifteenth, while m10 and m23 stay 0.
    Matrix4x4 m;
    m.m01 = 5;
    m.m32 = 7;
    EXPECT_EQ(
        Components(m, "'m00','m01','m02','m03','m10','m11','m12','m13','m20','m21','m22','m23','m30','m31',"
                      "'m32','m33'"),
        "0 5 0 0 0 0 0 0 0 0 0 0 0 0 7 0");
}

TEST_F(LuaMathTest, ReadsNormaliseDirectionsAndTurnBoundsIntoCentreAndExtents) {
    // The normal (0, 3, 4) has length 5 and reads as (0, 0.6, 0.8), while the distance stays 2 and
    // is not divided by 5. A normal of length 0.000001 is too short to scale and reads as the zero
    // vector, again with its distance kept.
    WithResults("return Plane(2, 0, 3, 4), Plane(2, 0, 0, 0.000001)", [] {
        auto plane = Lua::GetPlane(-2);
        EXPECT_FLOAT_EQ(plane.distance, 2);
        EXPECT_FLOAT_EQ(plane.normal.x, 0);
        EXPECT_FLOAT_EQ(plane.normal.y, 0.6f);
        EXPECT_FLOAT_EQ(plane.normal.z, 0.8f);
        auto tiny = Lua::GetPlane(-1);
        EXPECT_EQ(tiny.normal.x, 0);
        EXPECT_EQ(tiny.normal.y, 0);
        EXPECT_EQ(tiny.normal.z, 0);
        EXPECT_FLOAT_EQ(tiny.distance, 2);
    });
    // Ray directions follow the same rule: (3, 4) becomes (0.6, 0.8), (0, 0, 10) becomes (0, 0,
    // 1), and the tiny one collapses to zero. Origins come through unchanged.
    WithResults("return Ray2D(5, 6, 0.000001, 0), Ray2D(0, 0, 3, 4), Ray(1, 2, 3, 0, 0, 10)", [] {
        auto tiny = Lua::GetRay2D(-3);
        EXPECT_EQ(tiny.get_direction().x, 0);
        EXPECT_EQ(tiny.get_direction().y, 0);
        EXPECT_FLOAT_EQ(tiny.get_origin().x, 5);
        auto ray2 = Lua::GetRay2D(-2);
        EXPECT_FLOAT_EQ(ray2.get_direction().x, 0.6f);
        EXPECT_FLOAT_EQ(ray2.get_direction().y, 0.8f);
        auto ray = Lua::GetRay(-1);
        EXPECT_FLOAT_EQ(ray.get_direction().z, 1);
        EXPECT_FLOAT_EQ(ray.get_origin().y, 2);
    });
    // The six numbers are the minimum and maximum corners. The centre is their midpoint, (0 + 2) /
    // 2 = 1 on x, and the extents are half their difference, (2 - 0) / 2 = 1, so both read as (1,
    // 2, 3).
    WithResults("return Bounds(0, 0, 0, 2, 4, 6)", [] {
        auto bounds = Lua::GetBounds(-1);
        EXPECT_FLOAT_EQ(bounds.center.x, 1);
        EXPECT_FLOAT_EQ(bounds.center.y, 2);
        EXPECT_FLOAT_EQ(bounds.center.z, 3);
        EXPECT_FLOAT_EQ(bounds.extents.x, 1);
        EXPECT_FLOAT_EQ(bounds.extents.y, 2);
        EXPECT_FLOAT_EQ(bounds.extents.z, 3);
    });
}

TEST_F(LuaMathTest, EveryKindRoundTripsThroughTheScript) {
    using namespace Engine;
    auto identity = Function("return function(v) return v end");
    // Pushes one argument, takes one result and copies it out inside the callback, while it is
    // still on the stack. The class id is checked before the typed read, so a value that came back
    // as another kind is reported as such.
    auto roundTrip = [&](auto value, int32_t classId) {
        decltype(value) back{};
        Call(
            *identity, 1, 1, [&] { Lua::Push(value); },
            [&] {
                EXPECT_EQ(Lua::GetClassId(-1), classId);
                back = Lua::Get<decltype(value)>(-1);
            });
        return back;
    };
    // The cells m01 and m10 get different values, and m23 is set while m32 is left at 0, so a
    // transposed matrix fails the checks at the end.
    Matrix4x4 m;
    m.m00 = 1;
    m.m01 = 2;
    m.m10 = 3;
    m.m23 = 4;
    m.m33 = 5;
    Plane plane;
    // The normal, like the ray directions further down, is already of unit length. Reads
    // normalise, so any other length would come back changed and the comparison with the input
    // would fail.
    plane.normal = Vector3(0, 1, 0);
    plane.distance = -3;
    EXPECT_TRUE(
        roundTrip(Color(0.1f, 0.2f, 0.3f, 0.4f), LuaClassId::Color).Equals(Color(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_EQ(roundTrip(Color32(1, 2, 3, 4), LuaClassId::Color32), Color32(1, 2, 3, 4));
    EXPECT_EQ(roundTrip(Rect(1, 2, 3, 4), LuaClassId::Rect), Rect(1, 2, 3, 4));
    EXPECT_EQ(roundTrip(RectInt(1, 2, 3, 4), LuaClassId::RectInt), RectInt(1, 2, 3, 4));
    // Size (2, 2, 2) means extents of 1. The value crosses as the corners (0, 1, 2) and (2, 3, 4),
    // from which the read must rebuild centre (1, 2, 3).
    auto bounds = roundTrip(Bounds(Vector3(1, 2, 3), Vector3(2, 2, 2)), LuaClassId::Bounds);
    EXPECT_TRUE(bounds.center.Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(bounds.extents.Equals(Vector3(1, 1, 1)));
    auto planeBack = roundTrip(plane, LuaClassId::Plane);
    EXPECT_TRUE(planeBack.normal.Equals(plane.normal));
    EXPECT_EQ(planeBack.distance, -3);
    auto ray = roundTrip(Ray(Vector3(1, 2, 3), Vector3(0, 1, 0)), LuaClassId::Ray);
    EXPECT_TRUE(ray.get_origin().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(ray.get_direction().Equals(Vector3(0, 1, 0)));
    auto ray2 = roundTrip(Ray2D(Vector2(1, 2), Vector2(1, 0)), LuaClassId::Ray2D);
    EXPECT_TRUE(ray2.get_direction().Equals(Vector2(1, 0)));
    EXPECT_TRUE(roundTrip(Vector2(1, 2), LuaClassId::Vector2).Equals(Vector2(1, 2)));
    EXPECT_EQ(roundTrip(Vector2Int(1, 2), LuaClassId::Vector2Int), Vector2Int(1, 2));
    EXPECT_TRUE(roundTrip(Vector3(1, 2, 3), LuaClassId::Vector3).Equals(Vector3(1, 2, 3)));
    EXPECT_EQ(roundTrip(Vector3Int(1, 2, 3), LuaClassId::Vector3Int), Vector3Int(1, 2, 3));
    EXPECT_TRUE(roundTrip(Vector4(1, 2, 3, 4), LuaClassId::Vector4).Equals(Vector4(1, 2, 3, 4)));
    auto q = roundTrip(Quaternion(0, 0, 0, 2), LuaClassId::Quaternion);
    EXPECT_EQ(q.w, 2) << "quaternions are not normalised";
    auto mBack = roundTrip(m, LuaClassId::Matrix4);
    EXPECT_EQ(mBack.m00, 1);
    EXPECT_EQ(mBack.m01, 2);
    EXPECT_EQ(mBack.m10, 3);
    EXPECT_EQ(mBack.m23, 4);
    EXPECT_EQ(mBack.m33, 5);
    EXPECT_EQ(mBack.m32, 0);
}

// Color and Color32 share the fields r, g, b and a, and Quaternion and Vector4 share x, y, z and
// w, so a test by field names could not tell them apart.
TEST_F(LuaMathTest, KindTestsAreExactClassChecks) {
    WithResults("return Color(1, 1, 1, 1), Matrix4(), Quaternion(0, 0, 0, 1)", [] {
        EXPECT_TRUE(Lua::IsColor(-3));
        EXPECT_FALSE(Lua::IsColor32(-3));
        EXPECT_TRUE(Lua::IsMatrix4(-2));
        EXPECT_TRUE(Lua::IsQuaternion(-1));
        EXPECT_FALSE(Lua::IsVector4(-1));
    });
    // A plain table with the right fields is still no Vector3: the value must be userdata of that
    // class.
    WithResults("return Vector3(1, 2, 3), {x = 1, y = 2, z = 3}", [] {
        EXPECT_TRUE(Lua::IsVector3(-2));
        EXPECT_FALSE(Lua::IsVector3(-1));
        EXPECT_TRUE(Lua::IsUserData(-2, LuaClassId::Vector3, false));
        EXPECT_FALSE(Lua::IsUserData(-2, LuaClassId::Vector2, false));
        EXPECT_FALSE(Lua::IsUserData(-1, LuaClassId::Vector3, false));
        // The TryGet reads answer false on a mismatch where an asserted read would raise. A
        // Vector3 is not cut down to a Vector2 either, although it has x and y.
        Engine::Vector3 v;
        EXPECT_FALSE(Lua::TryGetVector3(-1, v));
        Engine::Vector2 w;
        EXPECT_FALSE(Lua::TryGetVector2(-2, w));
    });
}

} // namespace
