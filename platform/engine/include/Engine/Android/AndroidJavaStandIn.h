#pragma once

#include "Runtime/Value.h"

#include <string_view>
#include <vector>

namespace Engine {

// The C++ stand-in of one Java class: answers its static calls. Tests and the runner install them in
// AndroidBridge. Calls arrive on whatever thread makes them.
class AndroidJavaStandIn {
public:
    virtual ~AndroidJavaStandIn() = default;
    // The result of the static method, null for a void one. A method the class lacks should raise
    // AndroidBridge::NoSuchMethod.
    virtual Runtime::Value CallStatic(std::string_view methodName,
                                      const std::vector<Runtime::Value>& args) = 0;
};

} // namespace Engine
