#pragma once

#include "Engine/Android/AndroidJavaStandIn.h"
#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A handle of a Java class by name. Making one for a class the bridge does not know raises
// "java.lang.ClassNotFoundException: <name>", as the bridge would. Each call goes to the stand-in
// registered under the name at that moment, so a test can swap stand-ins under a long-lived handle.
class AndroidJavaClass : public Runtime::Object {
    ORRIN_OBJECT_TYPE(AndroidJavaClass)

public:
    explicit AndroidJavaClass(std::string className);

    const std::string& GetClassName() const { return className_; }

    void CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args = {}) const;
    // A string result; a null result reads as "", any other kind raises an invalid cast.
    std::string CallStaticString(std::string_view methodName,
                                 const std::vector<Runtime::Value>& args = {}) const;
    Runtime::Value CallStaticValue(std::string_view methodName,
                                   const std::vector<Runtime::Value>& args = {}) const;

private:
    std::shared_ptr<AndroidJavaStandIn> StandIn() const;

    std::string className_;
};

} // namespace Engine
