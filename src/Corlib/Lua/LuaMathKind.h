#pragma once

#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/MemberComponents.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Ray2D.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Math/Vector4.h"

#include <cmath>
#include <cstdint>

// The math kinds scripts hold by value: the engine type and the kind's name, which is also the name of its
// class id and of corlib's read and push of it. Everything that lists the kinds expands this.
#define ORRIN_MATH_KINDS(X)                                                                                  \
    X(Color, Color)                                                                                          \
    X(Color32, Color32)                                                                                      \
    X(Rect, Rect)                                                                                            \
    X(RectInt, RectInt)                                                                                      \
    X(Bounds, Bounds)                                                                                        \
    X(Plane, Plane)                                                                                          \
    X(Ray, Ray)                                                                                              \
    X(Ray2D, Ray2D)                                                                                          \
    X(Vector2, Vector2)                                                                                      \
    X(Vector2Int, Vector2Int)                                                                                \
    X(Vector3, Vector3)                                                                                      \
    X(Vector3Int, Vector3Int)                                                                                \
    X(Vector4, Vector4)                                                                                      \
    X(Quaternion, Quaternion)                                                                                \
    X(Matrix4x4, Matrix4)

namespace Core {

// The components of each kind in the order they cross to and from scripts. Make builds the host value
// from them: plane normals and ray directions come out normalised (a length of 0.00001 or less gives the
// zero vector) and bounds turn minimum and maximum into centre and extents. Components gives them back
// as held.
template <class T> struct LuaMathComponents : Engine::ComponentsOf<T> {};

struct LuaMathDirection {
    static constexpr float NORMALIZE_EPSILON = 0.00001f;

    static Engine::Vector3 Normalize(const Engine::Vector3& v) {
        float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (length > NORMALIZE_EPSILON)
            return {v.x / length, v.y / length, v.z / length};
        return {0.0f, 0.0f, 0.0f};
    }
    static Engine::Vector2 Normalize(const Engine::Vector2& v) {
        float length = std::sqrt(v.x * v.x + v.y * v.y);
        if (length > NORMALIZE_EPSILON)
            return {v.x / length, v.y / length};
        return {0.0f, 0.0f};
    }
};

// Minimum then maximum.
template <> struct LuaMathComponents<Engine::Bounds> {
    using Component = float;
    static constexpr int Count = 6;
    static Engine::Bounds Make(const float* v) {
        Engine::Vector3 min(v[0], v[1], v[2]), max(v[3], v[4], v[5]);
        Engine::Bounds value;
        value.center = (min + max) * 0.5f;
        value.extents = (max - min) * 0.5f;
        return value;
    }
    static void Components(const Engine::Bounds& b, float* v) {
        Engine::Vector3 min = b.center - b.extents, max = b.center + b.extents;
        v[0] = min.x, v[1] = min.y, v[2] = min.z, v[3] = max.x, v[4] = max.y, v[5] = max.z;
    }
};

// Distance then normal.
template <> struct LuaMathComponents<Engine::Plane> {
    using Component = float;
    static constexpr int Count = 4;
    static Engine::Plane Make(const float* v) {
        Engine::Plane value;
        value.normal = LuaMathDirection::Normalize(Engine::Vector3(v[1], v[2], v[3]));
        value.distance = v[0];
        return value;
    }
    static void Components(const Engine::Plane& p, float* v) {
        v[0] = p.distance, v[1] = p.normal.x, v[2] = p.normal.y, v[3] = p.normal.z;
    }
};

// Origin then direction.
template <> struct LuaMathComponents<Engine::Ray> {
    using Component = float;
    static constexpr int Count = 6;
    static Engine::Ray Make(const float* v) {
        return {{v[0], v[1], v[2]}, LuaMathDirection::Normalize(Engine::Vector3(v[3], v[4], v[5]))};
    }
    static void Components(const Engine::Ray& r, float* v) {
        const auto& o = r.get_origin();
        const auto& d = r.get_direction();
        v[0] = o.x, v[1] = o.y, v[2] = o.z, v[3] = d.x, v[4] = d.y, v[5] = d.z;
    }
};

template <> struct LuaMathComponents<Engine::Ray2D> {
    using Component = float;
    static constexpr int Count = 4;
    static Engine::Ray2D Make(const float* v) {
        return {{v[0], v[1]}, LuaMathDirection::Normalize(Engine::Vector2(v[2], v[3]))};
    }
    static void Components(const Engine::Ray2D& r, float* v) {
        const auto& o = r.get_origin();
        const auto& d = r.get_direction();
        v[0] = o.x, v[1] = o.y, v[2] = d.x, v[3] = d.y;
    }
};

// Row by row: m00, m01, m02, m03, m10, ..., m33.
template <> struct LuaMathComponents<Engine::Matrix4x4> {
    using Component = float;
    static constexpr int Count = 16;
    static Engine::Matrix4x4 Make(const float* v) {
        Engine::Matrix4x4 m;
        for (int i = 0; i < Count; ++i)
            m(i / 4, i % 4) = v[i];
        return m;
    }
    static void Components(const Engine::Matrix4x4& m, float* v) {
        for (int i = 0; i < Count; ++i)
            v[i] = m(i / 4, i % 4);
    }
};

// The record of a math kind: its class id and its components.
template <class T> struct LuaMathKind;

#define ORRIN_MATH_KIND_RECORD(T, NAME)                                                                      \
    template <> struct LuaMathKind<Engine::T> : LuaMathComponents<Engine::T> {                               \
        static constexpr int32_t ClassId = LuaClassId::NAME;                                                 \
    };
ORRIN_MATH_KINDS(ORRIN_MATH_KIND_RECORD)
#undef ORRIN_MATH_KIND_RECORD

template <class T>
concept IsMathKind = requires {
    LuaMathKind<T>::ClassId;
};

} // namespace Core
