#pragma once

#include "Corlib/Lua/LuaStack.h"
#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Engine/Bounds.h"
#include "Engine/Color.h"
#include "Engine/Color32.h"
#include "Engine/Matrix4x4.h"
#include "Engine/Plane.h"
#include "Engine/Quaternion.h"
#include "Engine/Ray.h"
#include "Engine/Ray2D.h"
#include "Engine/Rect.h"
#include "Engine/RectInt.h"
#include "Engine/Vector2.h"
#include "Engine/Vector2Int.h"
#include "Engine/Vector3.h"
#include "Engine/Vector3Int.h"
#include "Engine/Vector4.h"

#include <cstdint>

namespace Core {

// The engine's math values on the VM stack. Each crosses as its components: bounds as minimum then
// maximum, a plane as distance then normal, a matrix row by row. Reads normalise plane normals and ray
// directions (a length of 0.00001 or less gives the zero vector) and turn minimum and maximum into
// centre and extents; pushes send the values as held.
class LuaMath : public LuaStack {
public:
    static constexpr float NORMALIZE_EPSILON = 0.00001f;

    static bool TryGetColor(int32_t index, Engine::Color& value);
    static bool TryGetColor32(int32_t index, Engine::Color32& value);
    static bool TryGetRect(int32_t index, Engine::Rect& value);
    static bool TryGetRectInt(int32_t index, Engine::RectInt& value);
    static bool TryGetBounds(int32_t index, Engine::Bounds& value);
    static bool TryGetPlane(int32_t index, Engine::Plane& value);
    static bool TryGetRay(int32_t index, Engine::Ray& value);
    static bool TryGetRay2D(int32_t index, Engine::Ray2D& value);
    static bool TryGetVector2(int32_t index, Engine::Vector2& value);
    static bool TryGetVector2Int(int32_t index, Engine::Vector2Int& value);
    static bool TryGetVector3(int32_t index, Engine::Vector3& value);
    static bool TryGetVector3Int(int32_t index, Engine::Vector3Int& value);
    static bool TryGetVector4(int32_t index, Engine::Vector4& value);
    static bool TryGetQuaternion(int32_t index, Engine::Quaternion& value);
    static bool TryGetMatrix4(int32_t index, Engine::Matrix4x4& value);

    static Engine::Color GetColor(int32_t index) { return Asserted(&LuaMath::TryGetColor, index); }
    static Engine::Color32 GetColor32(int32_t index) { return Asserted(&LuaMath::TryGetColor32, index); }
    static Engine::Rect GetRect(int32_t index) { return Asserted(&LuaMath::TryGetRect, index); }
    static Engine::RectInt GetRectInt(int32_t index) { return Asserted(&LuaMath::TryGetRectInt, index); }
    static Engine::Bounds GetBounds(int32_t index) { return Asserted(&LuaMath::TryGetBounds, index); }
    static Engine::Plane GetPlane(int32_t index) { return Asserted(&LuaMath::TryGetPlane, index); }
    static Engine::Ray GetRay(int32_t index) { return Asserted(&LuaMath::TryGetRay, index); }
    static Engine::Ray2D GetRay2D(int32_t index) { return Asserted(&LuaMath::TryGetRay2D, index); }
    static Engine::Vector2 GetVector2(int32_t index) { return Asserted(&LuaMath::TryGetVector2, index); }
    static Engine::Vector2Int GetVector2Int(int32_t index) {
        return Asserted(&LuaMath::TryGetVector2Int, index);
    }
    static Engine::Vector3 GetVector3(int32_t index) { return Asserted(&LuaMath::TryGetVector3, index); }
    static Engine::Vector3Int GetVector3Int(int32_t index) {
        return Asserted(&LuaMath::TryGetVector3Int, index);
    }
    static Engine::Vector4 GetVector4(int32_t index) { return Asserted(&LuaMath::TryGetVector4, index); }
    static Engine::Quaternion GetQuaternion(int32_t index) {
        return Asserted(&LuaMath::TryGetQuaternion, index);
    }
    static Engine::Matrix4x4 GetMatrix4(int32_t index) { return Asserted(&LuaMath::TryGetMatrix4, index); }

    // Exact-class tests: a table with the same fields is not a math value.
    static bool IsColor(int32_t index) { return IsUserData(index, LuaClassId::Color, false); }
    static bool IsColor32(int32_t index) { return IsUserData(index, LuaClassId::Color32, false); }
    static bool IsRect(int32_t index) { return IsUserData(index, LuaClassId::Rect, false); }
    static bool IsRectInt(int32_t index) { return IsUserData(index, LuaClassId::RectInt, false); }
    static bool IsBounds(int32_t index) { return IsUserData(index, LuaClassId::Bounds, false); }
    static bool IsPlane(int32_t index) { return IsUserData(index, LuaClassId::Plane, false); }
    static bool IsRay(int32_t index) { return IsUserData(index, LuaClassId::Ray, false); }
    static bool IsRay2D(int32_t index) { return IsUserData(index, LuaClassId::Ray2D, false); }
    static bool IsVector2(int32_t index) { return IsUserData(index, LuaClassId::Vector2, false); }
    static bool IsVector2Int(int32_t index) { return IsUserData(index, LuaClassId::Vector2Int, false); }
    static bool IsVector3(int32_t index) { return IsUserData(index, LuaClassId::Vector3, false); }
    static bool IsVector3Int(int32_t index) { return IsUserData(index, LuaClassId::Vector3Int, false); }
    static bool IsVector4(int32_t index) { return IsUserData(index, LuaClassId::Vector4, false); }
    static bool IsQuaternion(int32_t index) { return IsUserData(index, LuaClassId::Quaternion, false); }
    static bool IsMatrix4(int32_t index) { return IsUserData(index, LuaClassId::Matrix4, false); }

    using LuaStack::Push;
    static void Push(const Engine::Color& value);
    static void Push(const Engine::Color32& value);
    static void Push(const Engine::Rect& value);
    static void Push(const Engine::RectInt& value);
    static void Push(const Engine::Bounds& value);
    static void Push(const Engine::Plane& value);
    static void Push(const Engine::Ray& value);
    static void Push(const Engine::Ray2D& value);
    static void Push(const Engine::Vector2& value);
    static void Push(const Engine::Vector2Int& value);
    static void Push(const Engine::Vector3& value);
    static void Push(const Engine::Vector3Int& value);
    static void Push(const Engine::Vector4& value);
    static void Push(const Engine::Quaternion& value);
    static void Push(const Engine::Matrix4x4& value);

    // The host-side normalisation of the reads.
    static Engine::Vector3 NormalizeDirection(const Engine::Vector3& v);
    static Engine::Vector2 NormalizeDirection(const Engine::Vector2& v);

private:
    template <class T> static T Asserted(bool (*read)(int32_t, T&), int32_t index) {
        T value{};
        AssertMath(read(index, value));
        return value;
    }
    static void AssertMath(bool ok);
};

} // namespace Core
