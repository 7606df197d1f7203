#pragma once

#include <cstdint>

namespace Core {

// Class ids of values. Registered classes continue the open range from Count, so ids are plain int32
// values and these names are constants of it.
struct LuaClassId {
    enum : int32_t {
        None = 0,
        Nil = 1,
        Bool = 2,
        Char = 3,
        Int8 = 4,
        Int16 = 5,
        Int32 = 6,
        Int64 = 7,
        UInt8 = 8,
        UInt16 = 9,
        UInt32 = 10,
        UInt64 = 11,
        Float = 12,
        Double = 13,
        String = 14,
        Function = 15,
        Table = 16,
        LightUserData = 17,
        Thread = 18,
        UserData = 19,
        Color = 20,
        Color32 = 21,
        Rect = 22,
        RectInt = 23,
        Bounds = 24,
        Plane = 25,
        Ray = 26,
        Ray2D = 27,
        Vector2 = 28,
        Vector2Int = 29,
        Vector3 = 30,
        Vector3Int = 31,
        Vector4 = 32,
        Quaternion = 33,
        Matrix4 = 34,

        Integer = Int64,
        Real = Double,
        MaxBuiltinType = Matrix4,
        Count = 35,
    };
};

} // namespace Core
