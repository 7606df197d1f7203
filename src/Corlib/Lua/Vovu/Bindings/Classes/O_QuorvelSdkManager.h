#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The bridge over the publisher's Android SDK: login with a result callback and the SDK's queries.
class O_QuorvelSdkManager : public VovuBase {
public:
    static constexpr const char* NAME = "QuorvelSdkManager";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
