#include "Corlib/Lua/LuaMath.h"

#include "Foundation/Diagnostics.h"

#include <cmath>

namespace Core {

using Orrin::Diagnostics;

void LuaMath::AssertMath(bool ok) {
    Diagnostics::Assert(ok);
}

Engine::Vector3 LuaMath::NormalizeDirection(const Engine::Vector3& v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > NORMALIZE_EPSILON)
        return {v.x / length, v.y / length, v.z / length};
    return {0.0f, 0.0f, 0.0f};
}

Engine::Vector2 LuaMath::NormalizeDirection(const Engine::Vector2& v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length > NORMALIZE_EPSILON)
        return {v.x / length, v.y / length};
    return {0.0f, 0.0f};
}

bool LuaMath::TryGetColor(int32_t index, Engine::Color& value) {
    value = {};
    return nvkLua_GetColor(index, &value.r, &value.g, &value.b, &value.a) != 0;
}

bool LuaMath::TryGetColor32(int32_t index, Engine::Color32& value) {
    value = {};
    return nvkLua_GetColor32(index, &value.r, &value.g, &value.b, &value.a) != 0;
}

bool LuaMath::TryGetRect(int32_t index, Engine::Rect& value) {
    value = {};
    return nvkLua_GetRect(index, &value.x, &value.y, &value.width, &value.height) != 0;
}

bool LuaMath::TryGetRectInt(int32_t index, Engine::RectInt& value) {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool ok = nvkLua_GetRectInt(index, &x, &y, &width, &height) != 0;
    value = Engine::RectInt(x, y, width, height);
    return ok;
}

bool LuaMath::TryGetBounds(int32_t index, Engine::Bounds& value) {
    Engine::Vector3 min, max;
    bool ok = nvkLua_GetBounds(index, &min.x, &min.y, &min.z, &max.x, &max.y, &max.z) != 0;
    value.center = (min + max) * 0.5f;
    value.extents = (max - min) * 0.5f;
    return ok;
}

bool LuaMath::TryGetPlane(int32_t index, Engine::Plane& value) {
    float distance = 0.0f;
    Engine::Vector3 normal;
    bool ok = nvkLua_GetPlane(index, &distance, &normal.x, &normal.y, &normal.z) != 0;
    value.normal = NormalizeDirection(normal);
    value.distance = distance;
    return ok;
}

bool LuaMath::TryGetRay(int32_t index, Engine::Ray& value) {
    Engine::Vector3 origin, direction;
    bool ok =
        nvkLua_GetRay(index, &origin.x, &origin.y, &origin.z, &direction.x, &direction.y, &direction.z) != 0;
    value = Engine::Ray(origin, NormalizeDirection(direction));
    return ok;
}

bool LuaMath::TryGetRay2D(int32_t index, Engine::Ray2D& value) {
    Engine::Vector2 origin, direction;
    bool ok = nvkLua_GetRay2D(index, &origin.x, &origin.y, &direction.x, &direction.y) != 0;
    value = Engine::Ray2D(origin, NormalizeDirection(direction));
    return ok;
}

bool LuaMath::TryGetVector2(int32_t index, Engine::Vector2& value) {
    value = {};
    return nvkLua_GetVector2(index, &value.x, &value.y) != 0;
}

bool LuaMath::TryGetVector2Int(int32_t index, Engine::Vector2Int& value) {
    int32_t x = 0, y = 0;
    bool ok = nvkLua_GetVector2Int(index, &x, &y) != 0;
    value = Engine::Vector2Int(x, y);
    return ok;
}

bool LuaMath::TryGetVector3(int32_t index, Engine::Vector3& value) {
    value = {};
    return nvkLua_GetVector3(index, &value.x, &value.y, &value.z) != 0;
}

bool LuaMath::TryGetVector3Int(int32_t index, Engine::Vector3Int& value) {
    int32_t x = 0, y = 0, z = 0;
    bool ok = nvkLua_GetVector3Int(index, &x, &y, &z) != 0;
    value = Engine::Vector3Int(x, y, z);
    return ok;
}

bool LuaMath::TryGetVector4(int32_t index, Engine::Vector4& value) {
    value = {};
    return nvkLua_GetVector4(index, &value.x, &value.y, &value.z, &value.w) != 0;
}

bool LuaMath::TryGetQuaternion(int32_t index, Engine::Quaternion& value) {
    value = {};
    return nvkLua_GetQuaternion(index, &value.x, &value.y, &value.z, &value.w) != 0;
}

bool LuaMath::TryGetMatrix4(int32_t index, Engine::Matrix4x4& m) {
    m = {};
    return nvkLua_GetMatrix4(index, &m.m00, &m.m01, &m.m02, &m.m03, &m.m10, &m.m11, &m.m12, &m.m13, &m.m20,
                             &m.m21, &m.m22, &m.m23, &m.m30, &m.m31, &m.m32, &m.m33) != 0;
}

void LuaMath::Push(const Engine::Color& v) {
    Diagnostics::Assert(nvkLua_PushColor(v.r, v.g, v.b, v.a) != 0);
}
void LuaMath::Push(const Engine::Color32& v) {
    Diagnostics::Assert(nvkLua_PushColor32(v.r, v.g, v.b, v.a) != 0);
}
void LuaMath::Push(const Engine::Rect& v) {
    Diagnostics::Assert(nvkLua_PushRect(v.x, v.y, v.width, v.height) != 0);
}
void LuaMath::Push(const Engine::RectInt& v) {
    Diagnostics::Assert(nvkLua_PushRectInt(v.x, v.y, v.width, v.height) != 0);
}
void LuaMath::Push(const Engine::Bounds& v) {
    Engine::Vector3 min = v.center - v.extents;
    Engine::Vector3 max = v.center + v.extents;
    Diagnostics::Assert(nvkLua_PushBounds(min.x, min.y, min.z, max.x, max.y, max.z) != 0);
}
void LuaMath::Push(const Engine::Plane& v) {
    Diagnostics::Assert(nvkLua_PushPlane(v.distance, v.normal.x, v.normal.y, v.normal.z) != 0);
}
void LuaMath::Push(const Engine::Ray& v) {
    const auto& o = v.get_origin();
    const auto& d = v.get_direction();
    Diagnostics::Assert(nvkLua_PushRay(o.x, o.y, o.z, d.x, d.y, d.z) != 0);
}
void LuaMath::Push(const Engine::Ray2D& v) {
    const auto& o = v.get_origin();
    const auto& d = v.get_direction();
    Diagnostics::Assert(nvkLua_PushRay2D(o.x, o.y, d.x, d.y) != 0);
}
void LuaMath::Push(const Engine::Vector2& v) {
    Diagnostics::Assert(nvkLua_PushVector2(v.x, v.y) != 0);
}
void LuaMath::Push(const Engine::Vector2Int& v) {
    Diagnostics::Assert(nvkLua_PushVector2Int(v.x, v.y) != 0);
}
void LuaMath::Push(const Engine::Vector3& v) {
    Diagnostics::Assert(nvkLua_PushVector3(v.x, v.y, v.z) != 0);
}
void LuaMath::Push(const Engine::Vector3Int& v) {
    Diagnostics::Assert(nvkLua_PushVector3Int(v.x, v.y, v.z) != 0);
}
void LuaMath::Push(const Engine::Vector4& v) {
    Diagnostics::Assert(nvkLua_PushVector4(v.x, v.y, v.z, v.w) != 0);
}
void LuaMath::Push(const Engine::Quaternion& v) {
    Diagnostics::Assert(nvkLua_PushQuaternion(v.x, v.y, v.z, v.w) != 0);
}
void LuaMath::Push(const Engine::Matrix4x4& m) {
    Diagnostics::Assert(nvkLua_PushMatrix4(m.m00, m.m01, m.m02, m.m03, m.m10, m.m11, m.m12, m.m13, m.m20,
                                           m.m21, m.m22, m.m23, m.m30, m.m31, m.m32, m.m33) != 0);
}

} // namespace Core
