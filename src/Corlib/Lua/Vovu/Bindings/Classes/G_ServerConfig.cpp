/*
 * Publishes the server addresses and the game port as properties with getters only, so their
 * values change through Load and not by assignment. Unlike the application and asset configuration
 * modules, it offers no Save.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/G_ServerConfig.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Config/ServerConfig.h"

#include <string>

namespace Core {

void G_ServerConfig::Bind() {
    using namespace Binder;
    using Orrin::ServerConfig;

    StaticModule(NAME)
        .Property("ResServerUrl", Fn<&ServerConfig::ResServerUrl>{})
        .Property("NoticeUrl", Fn<&ServerConfig::NoticeUrl>{})
        .Property("GameIp", Fn<&ServerConfig::GameIp>{})
        .Property("GamePort", Fn<&ServerConfig::GamePort>{})
        .Function("Load", [](const std::string& path) { ServerConfig::Load(path); })
        .End();
}

} // namespace Core
