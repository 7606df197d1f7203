#pragma once

#include <memory>

namespace Orrin {

// The bridge to the publisher's SDK, chosen by the "routine" value of "app.json".
class SdkManager {
public:
    virtual ~SdkManager() = default;

    // The bridge for AppConfig::Routine(), made on the first read that knows the routine and kept for the
    // process; null while the routine names no bridge.
    static SdkManager* Instance();

    virtual void Init() = 0;

protected:
    SdkManager() = default;

private:
    static inline std::unique_ptr<SdkManager> instance_;
};

} // namespace Orrin
