/*
 * Copies four settings from a JSON record into process-wide statics, one key at a time; the path
 * overload parses the file and hands its record to the other.
 */
#include "Config/ServerConfig.h"

#include "Config/ConfigValue.h"
#include "Foundation/External/Json/Json.h"
#include "Runtime/Exception.h"

namespace Orrin {

void ServerConfig::Load(const std::string& path) {
    Load(Runtime::CheckNotNull(Json::LoadFromFile<Dbase>(path)));
}

void ServerConfig::Load(const Dbase& dbase) {
    resServerUrl_ = ConfigValue::Text(dbase, "res_server_url");
    noticeUrl_ = ConfigValue::Text(dbase, "notice_url");
    gameIp_ = ConfigValue::Text(dbase, "game_ip");
    gamePort_ = dbase.Get<int32_t>("game_port");
}

} // namespace Orrin
