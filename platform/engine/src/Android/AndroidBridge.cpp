#include "Engine/Android/AndroidBridge.h"
#include "Runtime/Exception.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {

struct Registry {
    std::mutex mutex;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<AndroidJavaStandIn>, std::less<>> classes;
};

Registry& R() {
    static Registry registry;
    return registry;
}

} // namespace

void AndroidBridge::Register(std::string className, std::shared_ptr<AndroidJavaStandIn> standIn) {
    Runtime::CheckNotNull(standIn);
    std::lock_guard lock(R().mutex);
    R().classes[std::move(className)] = std::move(standIn);
}

void AndroidBridge::Unregister(std::string_view className) {
    std::lock_guard lock(R().mutex);
    auto it = R().classes.find(className);
    if (it != R().classes.end())
        R().classes.erase(it);
}

std::shared_ptr<AndroidJavaStandIn> AndroidBridge::Find(std::string_view className) {
    std::lock_guard lock(R().mutex);
    auto it = R().classes.find(className);
    return it == R().classes.end() ? nullptr : it->second;
}

void AndroidBridge::Clear() {
    std::lock_guard lock(R().mutex);
    R().classes.clear();
}

void AndroidBridge::ClassNotFound(std::string_view className) {
    throw Runtime::Exception("java.lang.ClassNotFoundException: " + std::string(className));
}

void AndroidBridge::NoSuchMethod(std::string_view methodName) {
    throw Runtime::Exception("java.lang.NoSuchMethodError: no static method with name='" +
                             std::string(methodName) + "'");
}

} // namespace Engine
