#pragma once

#include <cstdint>

namespace nvk {

// Every full userdata corlib makes starts with this header; its metatable carries the class id at
// UserDataLayout::CLASS_SLOT, which is what marks it as ours.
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
    // The array slot of our metatables that holds the class id: the receiver of every bound call is
    // recognised by it, and an array slot is the cheapest read a table has.
    static constexpr int CLASS_SLOT = 1;
};

} // namespace nvk
