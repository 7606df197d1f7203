#pragma once

#include "Runtime/Object.h"

#include <memory>

namespace Orrin {

// The bridge to the publisher's SDK, chosen by the "routine" value of "app.json": "quorvel" talks to the
// SDK's Android classes, "fallback" does nothing.
class SdkManager : public Runtime::Object {
    ORRIN_OBJECT_TYPE(SdkManager)
public:
    // The bridge for AppConfig::Routine(), made on the first read that finds a known routine (compared
    // exactly) and kept for the process; null while the routine names no bridge, so a later read tries
    // again.
    static SdkManager* Instance();
    static std::shared_ptr<SdkManager> SharedInstance();
    // Forgets the bridge, so that a restarted host or a test chooses again.
    static void Reset() noexcept;

    virtual void Init() = 0;

protected:
    SdkManager() = default;

private:
    static inline std::shared_ptr<SdkManager> instance_;
};

} // namespace Orrin
