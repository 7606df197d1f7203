/*
 * Runs corlib's Lua precompiler and reports its outcome in two ways: the first overload returns a
 * flag and an optional message, and the second calls it and raises on failure.
 */
#include "Corlib/Foundation/ShellCommand.h"

#include "Foundation/Diagnostics.h"

namespace Core {

bool ShellCommand::PrecompileLuaScript(const std::string& source, const std::string& dest,
                                       std::optional<std::string>& message) {
    const char* errMsg = nullptr;
    bool ok = nvkCommand_PrecompileLuaScript(source.c_str(), dest.c_str(), &errMsg) != 0;
    message = errMsg ? std::optional<std::string>(errMsg) : std::nullopt;
    return ok;
}

void ShellCommand::PrecompileLuaScript(const std::string& source, const std::string& dest) {
    std::optional<std::string> message;
    // A failure without a message raises an empty text. The temporary string lives until the call
    // ends, so the view stays valid.
    if (!PrecompileLuaScript(source, dest, message))
        Orrin::Diagnostics::RaiseException(std::string_view(message.value_or(std::string())));
}

} // namespace Core
