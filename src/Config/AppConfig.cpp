/*
 * Moves four optional texts between static fields and a JSON object. Loading from a path parses
 * the file first and then hands the table to the other overload; saving builds a new table from
 * the current fields.
 */
#include "Config/AppConfig.h"

#include "Config/ConfigValue.h"
#include "Foundation/External/Json/Json.h"
#include "Runtime/Exception.h"

#include <memory>

namespace Orrin {

void AppConfig::Load(const std::string& path) {
    // A null parse result stops here, before any field has been replaced.
    Load(Runtime::CheckNotNull(Json::LoadFromFile<Dbase>(path)));
}

void AppConfig::Load(const Dbase& dbase) {
    version_ = ConfigValue::Text(dbase, "version");
    releaseVersion_ = ConfigValue::Text(dbase, "release_version");
    routine_ = ConfigValue::Text(dbase, "routine");
    serverConfigUrl_ = ConfigValue::Text(dbase, "server_config_url");
}

void AppConfig::Save(const std::string& path) {
    auto dbase = std::make_shared<Dbase>();
    dbase->Set("version", ConfigValue::From(version_));
    dbase->Set("release_version", ConfigValue::From(releaseVersion_));
    dbase->Set("routine", ConfigValue::From(routine_));
    dbase->Set("server_config_url", ConfigValue::From(serverConfigUrl_));
    Json::SaveTo(Runtime::Value::From(dbase), path, false);
}

} // namespace Orrin
