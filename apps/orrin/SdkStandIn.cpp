/*
 * Answers the game's static calls to the SDK class by method name, and reports events back through
 * the one listener the game registers. Each report is printed and then passed to that listener, or
 * dropped when there is none. Login requests and login answers may come in either order: a flag
 * remembers an open request and a queue keeps early answers, so the two are paired first in, first
 * out.
 */
#include "SdkStandIn.h"

#include "Engine/Android/AndroidBridge.h"

#include <cstdio>
#include <string>

namespace Orrin {

namespace {

void Print(std::string_view what) {
    std::printf("[sdk] %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stdout);
}

} // namespace

Runtime::Value SdkStandIn::CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args) {
    Print(methodName);
    if (methodName == "setListener" && args.size() == 1) {
        listener_ = args[0].As<std::shared_ptr<Engine::AndroidJavaProxy>>();
        // The listener is stored first because the report goes out inside this very call and would
        // otherwise be dropped.
        if (automaticInit_)
            ReportInit();
        return {};
    }
    if (methodName == "login" && args.empty()) {
        loginAsked_ = true;
        // Held answers go before the automatic one: with false and then true held, the first login
        // fails and the second succeeds. With neither, the request stays open until ReportLogin is
        // called.
        if (!heldLogins_.empty()) {
            bool success = heldLogins_.front();
            heldLogins_.pop_front();
            ReportLogin(success);
        } else if (automaticLogin_) {
            ReportLogin(true);
        }
        return {};
    }
    if (methodName == "accountCenter" && args.empty())
        return {};
    if (methodName == "getAccount" && args.empty())
        return Runtime::Value("orrin-player");
    if (methodName == "getToken" && args.empty())
        return Runtime::Value("orrin-run-token");
    if (methodName == "getGameId" && args.empty())
        return Runtime::Value("274");
    if (methodName == "getChannelNo" && args.empty())
        return Runtime::Value("0");
    if (methodName == "getDeviceInfo" && args.size() == 1)
        return Runtime::Value("{}");
    if (methodName == "getPropertiesValue" && args.size() == 1)
        return Runtime::Value("");
    Engine::AndroidBridge::NoSuchMethod(methodName);
}

void SdkStandIn::ReportInit() {
    Tell("onInit", {});
}

void SdkStandIn::ReportLogin(bool success) {
    // A real SDK answers only the login it was asked for.
    if (!loginAsked_) {
        Print(success ? "onLogin(true) held until the game asks for a login"
                      : "onLogin(false) held until the game asks for a login");
        heldLogins_.push_back(success);
        return;
    }
    // Cleared before the listener is told, so a login asked for from within its callback counts as
    // a new request.
    loginAsked_ = false;
    Tell(success ? "onLogin(true)" : "onLogin(false)", {Runtime::Value(success)});
}

void SdkStandIn::ReportLogout() {
    Tell("onLogout", {});
}

void SdkStandIn::Tell(std::string_view method, std::vector<Runtime::Value> args) {
    if (!listener_) {
        Print(std::string(method) + " dropped: the game has set no listener");
        return;
    }
    Print("-> " + std::string(method));
    // The label carries its argument for printing only: "onLogin(true)" invokes "onLogin", and
    // "onInit", without a parenthesis, is used whole.
    const std::string name(method.substr(0, method.find('(')));
    listener_->Invoke(name, args);
}

} // namespace Orrin
