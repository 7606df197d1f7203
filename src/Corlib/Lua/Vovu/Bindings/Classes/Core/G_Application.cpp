/*
 * Publishes the engine's Application statics to Lua as one script module. Every entry is
 * registered in a single chain of calls: a property pairs a script name with a getter, and with a
 * setter where scripts may write it, and a function pairs a name with one or more lambdas. A
 * script's read or call goes straight on to the matching Application static, and nothing is cached
 * here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Application.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/Object.h"

#include <string>

namespace Core {

// Registers the whole module in one expression. The StaticModule is a temporary that lives until
// the semicolon, so a new entry has to join the chain ahead of End.
void G_Application::Bind() {
    using namespace Binder;
    using Engine::Application;

    // runInBackground and targetFrameRate carry a second accessor, the setter; the other
    // properties have a getter alone. Quit and CanStreamedLevelBeLoaded list two lambdas under one
    // name, so Quit() and Quit(3) reach different calls, and a level can be given by index or by
    // name.
    StaticModule(NAME)
        .Property("isPlaying", Fn<&Application::get_isPlaying>{})
        .Property("isFocused", Fn<&Application::get_isFocused>{})
        .Property("buildGUID", Fn<&Application::get_buildGUID>{})
        .Property("runInBackground", Fn<&Application::get_runInBackground>{},
                  Fn<&Application::set_runInBackground>{})
        .Property("isBatchMode", Fn<&Application::get_isBatchMode>{})
        .Property("dataPath", Fn<&Application::get_dataPath>{})
        .Property("streamingAssetsPath", Fn<&Application::get_streamingAssetsPath>{})
        .Property("persistentDataPath", Fn<&Application::get_persistentDataPath>{})
        .Property("temporaryCachePath", Fn<&Application::get_temporaryCachePath>{})
        .Property("absoluteURL", Fn<&Application::get_absoluteURL>{})
        .Property("orrinVersion", Fn<&Application::get_orrinVersion>{})
        .Property("version", Fn<&Application::get_version>{})
        .Property("installerName", Fn<&Application::get_installerName>{})
        .Property("identifier", Fn<&Application::get_identifier>{})
        .Property("productName", Fn<&Application::get_productName>{})
        .Property("companyName", Fn<&Application::get_companyName>{})
        .Property("cloudProjectId", Fn<&Application::get_cloudProjectId>{})
        .Property("targetFrameRate", Fn<&Application::get_targetFrameRate>{},
                  Fn<&Application::set_targetFrameRate>{})
        .Property("consoleLogPath", Fn<&Application::get_consoleLogPath>{})
        .Property("isMobilePlatform", Fn<&Application::get_isMobilePlatform>{})
        .Property("isConsolePlatform", Fn<&Application::get_isConsolePlatform>{})
        .Property("isEditor", Fn<&Application::get_isEditor>{})
        .Function(
            "Quit", [] { Application::Quit(); }, [](int32_t exitCode) { Application::Quit(exitCode); })
        .Function("Unload", [] { Application::Unload(); })
        .Function(
            "CanStreamedLevelBeLoaded",
            [](int32_t levelIndex) { return Application::CanStreamedLevelBeLoaded(levelIndex); },
            [](std::string levelName) { return Application::CanStreamedLevelBeLoaded(levelName); })
        .Function("IsPlaying", [](Engine::Object* object) { return Application::IsPlaying(object); })
        .Function("OpenURL", [](std::string url) { Application::OpenURL(url); })
        .End();
}

} // namespace Core
