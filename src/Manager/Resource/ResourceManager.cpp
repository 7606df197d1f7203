#include "Manager/Resource/ResourceManager.h"

namespace Orrin {

void ResourceManager::Init() {}
void ResourceManager::Update() {}
void ResourceManager::Shutdown() {}

} // namespace Orrin
