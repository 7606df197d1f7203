/*
 * Connects the game to the Java SDK: requests go out as static calls on androidClass_, and answers
 * come back through a listener proxy. Init hands that listener to the SDK; its callbacks are
 * queued with GameThreadQueue and end in the Raise methods, which update the state and run the
 * waiting callbacks. isInit_ holds logins back until the SDK is ready, and isInLogin_ keeps a
 * second request from going out while one is pending.
 */
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"

#include "Foundation/EventId.h"
#include "Foundation/GameThreadQueue.h"
#include "Manager/EventSystem.h"

#include <algorithm>
#include <utility>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(QuorvelSdkManager, "QuorvelSdkManager", SdkManager)

QuorvelSdkManager::SdkListener::SdkListener(std::weak_ptr<QuorvelSdkManager> manager)
    : Engine::AndroidJavaProxy(ANDROID_CLASS), manager_(std::move(manager)) {}

// Calls are matched by name and argument count, so these strings must equal the method names of
// the Java interface. Anything else goes to the base proxy.
Runtime::Value QuorvelSdkManager::SdkListener::Invoke(std::string_view methodName,
                                                      const std::vector<Runtime::Value>& args) {
    if (methodName == "onInit" && args.empty()) {
        onInit();
        return {};
    }
    if (methodName == "onLogin" && args.size() == 1) {
        onLogin(args[0].As<bool>());
        return {};
    }
    if (methodName == "onLogout" && args.empty()) {
        onLogout();
        return {};
    }
    return Engine::AndroidJavaProxy::Invoke(methodName, args);
}

// The queued closure holds a weak pointer and locks it when it runs, so a waiting report neither
// keeps the manager alive nor reaches a destroyed one. The other two reports work the same way.
void QuorvelSdkManager::SdkListener::onInit() {
    GameThreadQueue::Dispatch(
        [manager = manager_] {
            if (auto m = manager.lock())
                m->RaiseInitEvent();
        },
        true);
}

void QuorvelSdkManager::SdkListener::onLogin(bool success) {
    GameThreadQueue::Dispatch(
        [manager = manager_, success] {
            if (auto m = manager.lock())
                m->RaiseLoginEvent(success);
        },
        true);
}

void QuorvelSdkManager::SdkListener::onLogout() {
    GameThreadQueue::Dispatch(
        [manager = manager_] {
            if (auto m = manager.lock())
                m->RaiseLogoutEvent();
        },
        true);
}

// ANDROID_CLASS here is the manager's own constant; inside SdkListener the same name means the
// listener interface.
QuorvelSdkManager::QuorvelSdkManager() : androidClass_(ANDROID_CLASS) {}

void QuorvelSdkManager::Init() {
    init();
}

void QuorvelSdkManager::Login(OnLoginCallback::Ptr callback) {
    onLogin_ = std::move(callback);
    if (isInLogin_)
        return;
    // Set before AddOnInit, which may run login() at once: the flag must already stand when a
    // failure there clears it.
    isInLogin_ = true;
    // Weak, because the closure may sit in onInit_, a member of this object, and an owning pointer
    // would form a cycle. shared_from_this needs the manager to be owned by a shared_ptr, as
    // SdkManager::SharedInstance makes it.
    std::weak_ptr<QuorvelSdkManager> self = std::static_pointer_cast<QuorvelSdkManager>(shared_from_this());
    AddOnInit(OnInitCallback::Create([self] {
        if (auto m = self.lock())
            m->login();
    }));
}

// This and the queries below ask the Java side on each call; nothing is cached, and none of them
// waits for isInit_.
std::string QuorvelSdkManager::GetAccount() const {
    return getAccount();
}
std::string QuorvelSdkManager::GetToken() const {
    return getToken();
}
std::string QuorvelSdkManager::GetGameId() const {
    return getGameId();
}
std::string QuorvelSdkManager::GetChannelNo() const {
    return getChannelNo();
}
std::string QuorvelSdkManager::GetDeviceInfo(std::string_view encode) const {
    return getDeviceInfo(encode);
}
std::string QuorvelSdkManager::GetPropertiesValue(std::string_view param) const {
    return getPropertiesValue(param);
}
void QuorvelSdkManager::AccountCenter() const {
    accountCenter();
}

void QuorvelSdkManager::AddOnInit(OnInitCallback::Ptr callback) {
    if (!callback)
        return;
    // Once the SDK is ready the callback runs without being stored, so there is nothing for
    // RemoveOnInit to take out later.
    if (isInit_) {
        callback->Invoke();
        return;
    }
    onInit_.push_back(std::move(callback));
}

// Removes at most one entry, the latest that compares equal; a callback added twice stays
// registered once.
void QuorvelSdkManager::RemoveOnInit(const OnInitCallback::Ptr& callback) {
    if (!callback)
        return;
    auto it = std::find_if(onInit_.rbegin(), onInit_.rend(),
                           [&](const OnInitCallback::Ptr& c) { return c->Equals(callback.get()); });
    if (it != onInit_.rend())
        onInit_.erase(std::next(it).base());
}

void QuorvelSdkManager::RaiseInitEvent() {
    // A repeated report from the SDK is ignored, so waiting callbacks run for the first one only.
    if (isInit_)
        return;
    isInit_ = true;
    // The list is taken first: a callback that registers again runs at once, since the SDK is ready now.
    auto callbacks = std::exchange(onInit_, {});
    for (const auto& callback : callbacks)
        callback->Invoke();
}

void QuorvelSdkManager::RaiseLoginEvent(bool success) {
    // Cleared before the callback runs, or a Login made inside it would see a pending login and
    // return without asking the SDK.
    isInLogin_ = false;
    // Taken and cleared before the call, so a callback that logs in again keeps its new registration.
    if (auto callback = std::exchange(onLogin_, nullptr))
        callback->Invoke(success);
}

// Leaves the bridge's own flags and callbacks as they are and just passes the logout on as an
// event.
void QuorvelSdkManager::RaiseLogoutEvent() {
    EventSystem::Send({Runtime::Value(EventId::ROUTINE_LOGOUT)});
}

void QuorvelSdkManager::init() {
    // shared_from_this does not work during construction, which is why the listener is set up from
    // Init and not from the constructor.
    std::weak_ptr<QuorvelSdkManager> self = std::static_pointer_cast<QuorvelSdkManager>(shared_from_this());
    auto listener = std::make_shared<SdkListener>(self);
    androidClass_.CallStatic("setListener", {Runtime::Value(listener)});
}

void QuorvelSdkManager::login() {
    // A "login" call that fails never reaches the SDK, so no answer will end the pending login: it ends
    // here, and the next Login asks again.
    try {
        androidClass_.CallStatic("login");
    } catch (...) {
        isInLogin_ = false;
        // The failure still travels on to the caller. Only the flag is reset; onLogin_ stays until
        // another Login replaces it.
        throw;
    }
}

std::string QuorvelSdkManager::getAccount() const {
    return androidClass_.CallStaticString("getAccount");
}
std::string QuorvelSdkManager::getToken() const {
    return androidClass_.CallStaticString("getToken");
}
std::string QuorvelSdkManager::getGameId() const {
    return androidClass_.CallStaticString("getGameId");
}
std::string QuorvelSdkManager::getChannelNo() const {
    return androidClass_.CallStaticString("getChannelNo");
}
std::string QuorvelSdkManager::getDeviceInfo(std::string_view encode) const {
    return androidClass_.CallStaticString("getDeviceInfo", {Runtime::Value(encode)});
}
std::string QuorvelSdkManager::getPropertiesValue(std::string_view param) const {
    return androidClass_.CallStaticString("getPropertiesValue", {Runtime::Value(param)});
}
void QuorvelSdkManager::accountCenter() const {
    androidClass_.CallStatic("accountCenter");
}

} // namespace Orrin
