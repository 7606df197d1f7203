#pragma once

#include "Foundation/Dbase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orrin {

// The server configuration file, downloaded at start-up: the resource-server and notice URLs and the
// game server's address. None and 0 until loaded; never written.
class ServerConfig {
public:
    ServerConfig() = delete;

    static const std::optional<std::string>& ResServerUrl() noexcept { return resServerUrl_; }
    static const std::optional<std::string>& NoticeUrl() noexcept { return noticeUrl_; }
    static const std::optional<std::string>& GameIp() noexcept { return gameIp_; }
    static int32_t GamePort() noexcept { return gamePort_; }

    static void Load(const std::string& path);
    // The values one after another: a failing key leaves the earlier ones replaced. "game_port" must be a
    // 32-bit JSON integer (a missing one reads 0).
    static void Load(const Dbase& dbase);

private:
    static inline std::optional<std::string> resServerUrl_;
    static inline std::optional<std::string> noticeUrl_;
    static inline std::optional<std::string> gameIp_;
    static inline int32_t gamePort_ = 0;
};

} // namespace Orrin
