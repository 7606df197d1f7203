#pragma once

#include "Foundation/Dbase.h"
#include "Runtime/Value.h"

#include <optional>
#include <string>

namespace Orrin {

// How the configuration files hold texts: none reads from a missing key or null and is written as null.
class ConfigValue {
public:
    ConfigValue() = delete;

    // A value that is neither none nor a text raises an invalid-cast exception.
    static std::optional<std::string> Text(const Runtime::Value& value) {
        if (value.IsNull())
            return std::nullopt;
        return value.As<std::string>();
    }
    static std::optional<std::string> Text(const Dbase& dbase, const std::string& key) {
        return Text(dbase.Get(key));
    }
    static Runtime::Value From(const std::optional<std::string>& text) {
        return text ? Runtime::Value::From(*text) : Runtime::Value();
    }
};

} // namespace Orrin
