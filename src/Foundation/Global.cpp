#include "Foundation/Global.h"

#include "Engine/Core/Application.h"
#include "Runtime/Format.h"

namespace Orrin {

// Read from the engine on every call rather than once: the runner sets the paths before the host
// starts, and tests set them anew for each case.
std::string Global::LocalPath() {
    return Runtime::Format("{0}/local", Engine::Application::get_persistentDataPath());
}

std::string Global::CachePath() {
    return Runtime::Format("{0}/cache", Engine::Application::get_temporaryCachePath());
}

std::string Global::DataPath() {
    return Runtime::Format("{0}/assets/assets", Engine::Application::get_dataPath());
}

std::string Global::LuaDir() {
    return Runtime::Format("{0}/assets/script", LocalPath());
}

} // namespace Orrin
