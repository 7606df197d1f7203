#include "Foundation/External/SdkManager/SdkManager.h"

namespace Orrin {

SdkManager* SdkManager::Instance() { return instance_.get(); }

} // namespace Orrin
