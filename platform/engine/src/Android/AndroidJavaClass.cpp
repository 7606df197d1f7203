#include "Engine/AndroidJavaClass.h"
#include "Engine/AndroidBridge.h"
#include "Runtime/Exception.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::AndroidJavaClass, "AndroidJavaClass", Runtime::Object)

namespace Engine {

AndroidJavaClass::AndroidJavaClass(std::string className)
    : className_(std::move(className)), standIn_(AndroidBridge::Find(className_)) {
    if (!standIn_)
        AndroidBridge::ClassNotFound(className_);
}

void AndroidJavaClass::CallStatic(std::string_view methodName,
                                  const std::vector<Runtime::Value>& args) const {
    standIn_->CallStatic(methodName, args);
}

std::string AndroidJavaClass::CallStaticString(std::string_view methodName,
                                               const std::vector<Runtime::Value>& args) const {
    Runtime::Value result = standIn_->CallStatic(methodName, args);
    if (result.IsNull())
        return {};
    return result.As<std::string>();
}

Runtime::Value AndroidJavaClass::CallStaticValue(std::string_view methodName,
                                                 const std::vector<Runtime::Value>& args) const {
    return standIn_->CallStatic(methodName, args);
}

} // namespace Engine
