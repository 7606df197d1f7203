/*
 * Defines the object type of FallbackSdkManager, with SdkManager as its base.
 */
#include "Foundation/External/SdkManager/FallbackSdkManager.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(FallbackSdkManager, "FallbackSdkManager", SdkManager)

} // namespace Orrin
