/*
 * Application's answer to how the network is reached; a value-initialised one means unreachable.
 */
#pragma once

#include "Runtime/Type.h"

namespace Engine {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::NetworkReachability);
