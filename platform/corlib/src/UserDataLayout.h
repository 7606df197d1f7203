#pragma once

#include <cstdint>

namespace nvk {

// Every full userdata corlib makes starts with this header; its metatable carries the class id under
// UserDataLayout::ClassKey, which is what marks it as ours.
struct UserDataHeader {
    uint32_t magic;
    int32_t classId;
};

// Userdata of a registered class. A deleted object keeps its userdata until collection, so the pair
// (objectId, serial) must still match the live id's entry before the userdata stands for that object.
struct ObjectUserData {
    UserDataHeader header;
    int32_t objectId;
    uint32_t serial;
};

struct UserDataLayout {
    static constexpr uint32_t OBJECT_MAGIC = 0x4e564b4f; // "NVKO"
    static constexpr uint32_t MATH_MAGIC = 0x4e564b4d;   // "NVKM"
    // Address used as the light-userdata key of the class id in our metatables.
    static const char ClassKey;
};

} // namespace nvk
