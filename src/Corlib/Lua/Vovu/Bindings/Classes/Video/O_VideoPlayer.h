#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "VideoPlayer": the component that plays a video onto a camera, a render texture or a material, with
// its playback control, the clip's properties and its audio tracks. Its notifications are not bound.
class O_VideoPlayer : public VovuBase {
public:
    static constexpr const char* NAME = "VideoPlayer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
