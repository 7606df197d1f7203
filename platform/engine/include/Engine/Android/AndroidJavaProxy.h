#pragma once

#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A C++ implementation of a Java interface, handed to Java code (a stand-in) that calls it back, on any
// thread. Subclasses answer the interface's methods in Invoke.
class AndroidJavaProxy : public Runtime::Object {
    ORRIN_OBJECT_TYPE(AndroidJavaProxy)

public:
    explicit AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}

    const std::string& get_javaInterface() const { return javaInterface_; }

    // The default raises the bridge's no-such-method failure.
    virtual Runtime::Value Invoke(std::string_view methodName, const std::vector<Runtime::Value>& args);

private:
    std::string javaInterface_;
};

} // namespace Engine
