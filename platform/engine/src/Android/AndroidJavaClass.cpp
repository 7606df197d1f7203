#include "Engine/Android/AndroidJavaClass.h"
#include "Engine/Android/AndroidBridge.h"
#include "Runtime/Exception.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::AndroidJavaClass, "AndroidJavaClass", Runtime::Object)

namespace Engine {

AndroidJavaClass::AndroidJavaClass(std::string className) : className_(std::move(className)) {
    // The result is dropped: the lookup is made here so that an unknown class throws at
    // construction, not at the first call.
    StandIn();
}

std::shared_ptr<AndroidJavaStandIn> AndroidJavaClass::StandIn() const {
    auto standIn = AndroidBridge::Find(className_);
    if (!standIn)
        AndroidBridge::ClassNotFound(className_);
    return standIn;
}

void AndroidJavaClass::CallStatic(std::string_view methodName,
                                  const std::vector<Runtime::Value>& args) const {
    StandIn()->CallStatic(methodName, args);
}

std::string AndroidJavaClass::CallStaticString(std::string_view methodName,
                                               const std::vector<Runtime::Value>& args) const {
    Runtime::Value result = StandIn()->CallStatic(methodName, args);
    if (result.IsNull())
        return {};
    return result.As<std::string>();
}

Runtime::Value AndroidJavaClass::CallStaticValue(std::string_view methodName,
                                                 const std::vector<Runtime::Value>& args) const {
    return StandIn()->CallStatic(methodName, args);
}

} // namespace Engine
