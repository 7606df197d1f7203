#pragma once

#include "Foundation/External/SdkManager/SdkManager.h"

namespace Orrin {

// The bridge of builds without the publisher's SDK.
class FallbackSdkManager final : public SdkManager {
    ORRIN_OBJECT_TYPE(FallbackSdkManager)
public:
    void Init() override {}
};

} // namespace Orrin
