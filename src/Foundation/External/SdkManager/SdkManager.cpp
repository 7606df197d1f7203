/*
 * Creates the SDK bridge named by the configured routine on first use and shares it until Reset.
 */
#include "Foundation/External/SdkManager/SdkManager.h"

#include "Config/AppConfig.h"
#include "Foundation/External/SdkManager/FallbackSdkManager.h"
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(SdkManager, "SdkManager", Runtime::Object)

SdkManager* SdkManager::Instance() {
    // The raw pointer does not own the bridge, so it must not be kept across Reset.
    return SharedInstance().get();
}

std::shared_ptr<SdkManager> SdkManager::SharedInstance() {
    // An unknown routine leaves this null, so callers get null and the next call looks again.
    if (!instance_) {
        const auto& routine = AppConfig::Routine();
        if (routine == "quorvel")
            instance_ = std::make_shared<QuorvelSdkManager>();
        else if (routine == "fallback")
            instance_ = std::make_shared<FallbackSdkManager>();
    }
    return instance_;
}

void SdkManager::Reset() noexcept {
    instance_.reset();
}

} // namespace Orrin
