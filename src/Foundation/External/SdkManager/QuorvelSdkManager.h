#pragma once

#include "Engine/Android/AndroidJavaClass.h"
#include "Engine/Android/AndroidJavaProxy.h"
#include "Foundation/External/SdkManager/SdkManager.h"
#include "Runtime/Callback.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

// The bridge to the publisher's Android SDK. Every field is touched on the main thread only: the SDK's
// calls into the listener arrive on threads of its own and are handed over through GameThreadQueue.
class QuorvelSdkManager final : public SdkManager {
    ORRIN_OBJECT_TYPE(QuorvelSdkManager)
public:
    using OnInitCallback = Runtime::Callback<"OnSdkInitCallback", void()>;
    using OnLoginCallback = Runtime::Callback<"OnSdkLoginCallback", void(bool)>;

    static constexpr const char* ANDROID_CLASS = "com.quorvel.q274.sdk.SdkManager";

    // The proxy of the SDK's listener interface; it reports to the bridge only while the bridge lives.
    class SdkListener final : public Engine::AndroidJavaProxy {
    public:
        static constexpr const char* ANDROID_CLASS = "com.quorvel.q274.sdk.SdkListener";

        explicit SdkListener(std::weak_ptr<QuorvelSdkManager> manager);
        Runtime::Value Invoke(std::string_view methodName, const std::vector<Runtime::Value>& args) override;

        void onInit();
        void onLogin(bool success);
        void onLogout();

    private:
        std::weak_ptr<QuorvelSdkManager> manager_;
    };

    QuorvelSdkManager();

    void Init() override;
    // The callback replaces any earlier one, also while a login is pending; "login" is called once the
    // SDK has reported its initialisation, and only when no login is pending.
    void Login(OnLoginCallback::Ptr callback);
    std::string GetAccount() const;
    std::string GetToken() const;
    std::string GetGameId() const;
    std::string GetChannelNo() const;
    std::string GetDeviceInfo(std::string_view encode) const;
    std::string GetPropertiesValue(std::string_view param) const;
    void AccountCenter() const;

    // Runs at once when the SDK has already initialised, otherwise waits for it.
    void AddOnInit(OnInitCallback::Ptr callback);
    void RemoveOnInit(const OnInitCallback::Ptr& callback);

    void RaiseInitEvent();
    void RaiseLoginEvent(bool success);
    void RaiseLogoutEvent();

    bool IsInit() const noexcept { return isInit_; }
    bool IsInLogin() const noexcept { return isInLogin_; }

private:
    void init();
    void login();
    std::string getAccount() const;
    std::string getToken() const;
    std::string getGameId() const;
    std::string getChannelNo() const;
    std::string getDeviceInfo(std::string_view encode) const;
    std::string getPropertiesValue(std::string_view param) const;
    void accountCenter() const;

    bool isInit_ = false;
    bool isInLogin_ = false;
    std::vector<OnInitCallback::Ptr> onInit_;
    OnLoginCallback::Ptr onLogin_;
    Engine::AndroidJavaClass androidClass_;
};

} // namespace Orrin
