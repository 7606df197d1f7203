#pragma once

#include "Foundation/Dbase.h"

#include <optional>
#include <string>

namespace Orrin {

// "app.json": the installed version, the release version of the installed package, the SDK selector
// "routine" and the URL of the server configuration file. Every value is none until loaded.
class AppConfig {
public:
    AppConfig() = delete;

    static const std::optional<std::string>& Version() noexcept { return version_; }
    static const std::optional<std::string>& ReleaseVersion() noexcept { return releaseVersion_; }
    static const std::optional<std::string>& Routine() noexcept { return routine_; }
    static const std::optional<std::string>& ServerConfigUrl() noexcept { return serverConfigUrl_; }
    static void SetVersion(std::optional<std::string> value) { version_ = std::move(value); }
    static void SetReleaseVersion(std::optional<std::string> value) { releaseVersion_ = std::move(value); }
    static void SetRoutine(std::optional<std::string> value) { routine_ = std::move(value); }
    static void SetServerConfigUrl(std::optional<std::string> value) { serverConfigUrl_ = std::move(value); }

    // The JSON file at a disk path.
    static void Load(const std::string& path);
    // The values one after another, so a failing key leaves the earlier ones already replaced; a missing
    // key gives none, a value that is not a text raises.
    static void Load(const Dbase& dbase);
    // The four members in their fixed order, none as null, pretty printed; written to a temporary file
    // and renamed over `path`, so a failed save leaves the old file whole.
    static void Save(const std::string& path);

private:
    static inline std::optional<std::string> version_;
    static inline std::optional<std::string> releaseVersion_;
    static inline std::optional<std::string> routine_;
    static inline std::optional<std::string> serverConfigUrl_;
};

} // namespace Orrin
