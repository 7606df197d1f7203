/*
 * Answers every proxy call by throwing the bridge's no-such-method error with the method's name,
 * ignoring the arguments.
 */
#include "Engine/Android/AndroidJavaProxy.h"
#include "Engine/Android/AndroidBridge.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::AndroidJavaProxy, "AndroidJavaProxy", Runtime::Object)

namespace Engine {

Runtime::Value AndroidJavaProxy::Invoke(std::string_view methodName, const std::vector<Runtime::Value>&) {
    AndroidBridge::NoSuchMethod(methodName);
}

} // namespace Engine
