#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Mesh": vertex channels, sub-meshes of indices, bounds, vertex layout, blend shapes, bind poses and bone
// weights. Scripts make empty meshes, fill them through arrays or their own lists and read them back.
class O_Mesh : public VovuBase {
public:
    static constexpr const char* NAME = "Mesh";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
