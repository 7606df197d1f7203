#pragma once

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
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

#include <cstdint>
#include <string_view>

namespace Orrin {

// The engine's math values in Lua-text: each is written and read as its constructor, a name followed by its
// components in brackets. Make builds the value from the components the reader read; Components gives the
// components the writer writes, in the same order, so the two always agree. The vectors, colours, quaternions
// and rectangles take their components from their own member lists.
template <class T> struct LuaConstructor;

template <class T>
concept IsLuaConstructed = requires {
    LuaConstructor<T>::Name;
    LuaConstructor<T>::Count;
};

template <> struct LuaConstructor<Engine::Color> : Engine::ComponentsOf<Engine::Color> {
    static constexpr std::string_view Name = "Color";
};

template <> struct LuaConstructor<Engine::Color32> : Engine::ComponentsOf<Engine::Color32> {
    static constexpr std::string_view Name = "Color32";
};

template <> struct LuaConstructor<Engine::Rect> : Engine::ComponentsOf<Engine::Rect> {
    static constexpr std::string_view Name = "Rect";
};

// Center and size, which is what the reader takes; the corners would not read back.
template <> struct LuaConstructor<Engine::Bounds> {
    static constexpr std::string_view Name = "Bounds";
    static constexpr int Count = 6;
    using Component = float;
    static Engine::Bounds Make(const float* v) { return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}}; }
    static void Components(const Engine::Bounds& b, float* v) {
        Engine::Vector3 size = b.get_size();
        v[0] = b.center.x, v[1] = b.center.y, v[2] = b.center.z, v[3] = size.x, v[4] = size.y, v[5] = size.z;
    }
};

template <> struct LuaConstructor<Engine::Plane> {
    static constexpr std::string_view Name = "Plane";
    static constexpr int Count = 4;
    using Component = float;
    static Engine::Plane Make(const float* v) { return {{v[0], v[1], v[2]}, v[3]}; }
    static void Components(const Engine::Plane& p, float* v) {
        v[0] = p.normal.x, v[1] = p.normal.y, v[2] = p.normal.z, v[3] = p.distance;
    }
};

template <> struct LuaConstructor<Engine::Ray> {
    static constexpr std::string_view Name = "Ray";
    static constexpr int Count = 6;
    using Component = float;
    static Engine::Ray Make(const float* v) { return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}}; }
    static void Components(const Engine::Ray& r, float* v) {
        const auto& o = r.get_origin();
        const auto& d = r.get_direction();
        v[0] = o.x, v[1] = o.y, v[2] = o.z, v[3] = d.x, v[4] = d.y, v[5] = d.z;
    }
};

template <> struct LuaConstructor<Engine::Ray2D> {
    static constexpr std::string_view Name = "Ray2D";
    static constexpr int Count = 4;
    using Component = float;
    static Engine::Ray2D Make(const float* v) { return {{v[0], v[1]}, {v[2], v[3]}}; }
    static void Components(const Engine::Ray2D& r, float* v) {
        const auto& o = r.get_origin();
        const auto& d = r.get_direction();
        v[0] = o.x, v[1] = o.y, v[2] = d.x, v[3] = d.y;
    }
};

template <> struct LuaConstructor<Engine::Vector2> : Engine::ComponentsOf<Engine::Vector2> {
    static constexpr std::string_view Name = "Vector2";
};

template <> struct LuaConstructor<Engine::Vector3> : Engine::ComponentsOf<Engine::Vector3> {
    static constexpr std::string_view Name = "Vector3";
};

template <> struct LuaConstructor<Engine::Vector4> : Engine::ComponentsOf<Engine::Vector4> {
    static constexpr std::string_view Name = "Vector4";
};

template <> struct LuaConstructor<Engine::Quaternion> : Engine::ComponentsOf<Engine::Quaternion> {
    static constexpr std::string_view Name = "Quaternion";
};

// Row by row: m00, m01, m02, m03, m10, ..., m33.
template <> struct LuaConstructor<Engine::Matrix4x4> {
    static constexpr std::string_view Name = "Matrix4";
    static constexpr int Count = 16;
    using Component = float;
    static Engine::Matrix4x4 Make(const float* v) {
        Engine::Matrix4x4 m;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column)
                m(row, column) = v[row * 4 + column];
        }
        return m;
    }
    static void Components(const Engine::Matrix4x4& m, float* v) {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column)
                v[row * 4 + column] = m(row, column);
        }
    }
};

} // namespace Orrin
