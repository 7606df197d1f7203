#pragma once

#include "Engine/Android/AndroidJavaProxy.h"
#include "Engine/Android/AndroidJavaStandIn.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace Orrin {

// The publisher SDK's Android class, as the runner offers it. It prints each call and answers as a real
// SDK would: it reports its initialisation once the game has set its listener, and a login succeeds.
// An input script may take either answer over ("sdk init", "sdk login success|failure"), and may
// report a logout; the account and token it hands out are made up for the run and never printed.
class SdkStandIn final : public Engine::AndroidJavaStandIn {
public:
    static constexpr const char* ANDROID_CLASS = "com.quorvel.q274.sdk.SdkManager";

    Runtime::Value CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args) override;

    // Whether the SDK answers by itself; off, it waits for the input script's word.
    void SetAutomaticInit(bool automatic) noexcept { automaticInit_ = automatic; }
    void SetAutomaticLogin(bool automatic) noexcept { automaticLogin_ = automatic; }

    // What the SDK tells the game's listener. Without a listener there is nobody to tell: the report is
    // printed as dropped. A login answer that comes before the game asks waits for the next login the game
    // asks for, so a scripted player's answers do not depend on how long the install took.
    void ReportInit();
    void ReportLogin(bool success);
    void ReportLogout();

private:
    void Tell(std::string_view method, std::vector<Runtime::Value> args);

    std::shared_ptr<Engine::AndroidJavaProxy> listener_;
    bool automaticInit_ = true;
    bool automaticLogin_ = true;
    bool loginAsked_ = false;
    std::deque<bool> heldLogins_;
};

} // namespace Orrin
