/*
 * Gives scripts the engine's key-value settings as functions called on the class, with separate
 * setters and getters for integers, floats and strings. Each entry is a thin lambda that passes
 * its key and value to the engine's static function of the same name, so no setting is held here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_PlayerPrefs.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Services/PlayerPrefs.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_PlayerPrefs::ID = -1;

void O_PlayerPrefs::Bind() {
    using namespace Binder;
    using Engine::PlayerPrefs;

    // Each getter has two forms. With a key alone, the engine's own fallback applies; with a
    // second argument, that value is handed on as the fallback, so GetInt("lives", 3) passes 3 as
    // defaultValue. No fallback is spelled out here, which keeps the engine the one place to
    // change it.
    ObjectClass<PlayerPrefs>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<PlayerPrefs>(); })
        .StaticFunction("SetInt", [](std::string key, int32_t value) { PlayerPrefs::SetInt(key, value); })
        .StaticFunction(
            "GetInt", [](std::string key) { return PlayerPrefs::GetInt(key); },
            [](std::string key, int32_t defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); })
        .StaticFunction("SetFloat", [](std::string key, float value) { PlayerPrefs::SetFloat(key, value); })
        .StaticFunction(
            "GetFloat", [](std::string key) { return PlayerPrefs::GetFloat(key); },
            [](std::string key, float defaultValue) { return PlayerPrefs::GetFloat(key, defaultValue); })
        .StaticFunction("SetString",
                        [](std::string key, std::string value) { PlayerPrefs::SetString(key, value); })
        .StaticFunction(
            "GetString", [](std::string key) { return PlayerPrefs::GetString(key); },
            [](std::string key, std::string defaultValue) {
                return PlayerPrefs::GetString(key, defaultValue);
            })
        .StaticFunction("HasKey", [](std::string key) { return PlayerPrefs::HasKey(key); })
        .StaticFunction("DeleteKey", [](std::string key) { PlayerPrefs::DeleteKey(key); })
        .StaticFunction("DeleteAll", [] { PlayerPrefs::DeleteAll(); })
        .StaticFunction("Save", [] { PlayerPrefs::Save(); })
        .End();
}

} // namespace Core
