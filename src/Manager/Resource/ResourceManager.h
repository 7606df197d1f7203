#pragma once

#include "Manager/Resource/ResourceRequest.h"

namespace Orrin {

// Loads assets by address from the asset bundles of the asset configuration.
class ResourceManager {
public:
    ResourceManager() = delete;

    static void Init();
    static void Update();
    static void Shutdown();
};

} // namespace Orrin
