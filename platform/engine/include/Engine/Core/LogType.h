#pragma once

#include "Runtime/Type.h"

namespace Engine {

// The severity of a log message, with the engine's numbering.
enum class LogType : int {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

// "Error", "Assert", "Warning", "Log" or "Exception"; the number for a value outside the enumeration.
const char* LogTypeName(LogType type);

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::LogType);
