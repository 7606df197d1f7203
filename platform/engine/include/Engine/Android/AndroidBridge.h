#pragma once

#include "Engine/Android/AndroidJavaStandIn.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The registry behind the Android bridge: Java class names to their C++ stand-ins. Thread-safe.
class AndroidBridge {
public:
    static void Register(std::string className, std::shared_ptr<AndroidJavaStandIn> standIn);
    static void Unregister(std::string_view className);
    static std::shared_ptr<AndroidJavaStandIn> Find(std::string_view className);
    static void Clear();

    // The failures the bridge raises, with the Java texts.
    [[noreturn]] static void ClassNotFound(std::string_view className);
    [[noreturn]] static void NoSuchMethod(std::string_view methodName);
};

} // namespace Engine
