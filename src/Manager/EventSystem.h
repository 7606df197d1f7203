#pragma once

#include "Runtime/Value.h"

#include <initializer_list>
#include <memory>
#include <span>

namespace Core {
class LuaFunction;
}

namespace Orrin {

// The channel from the host to the scripts: one script function listens, and every Send calls it with
// an event name and the event's arguments. The call is protected, so a script error stays in the VM.
class EventSystem {
public:
    EventSystem() = delete;

    static void Init() {}
    // Disposes the current listener, then keeps `callback`; none leaves no listener.
    static void SetListener(std::shared_ptr<Core::LuaFunction> callback);
    // The first entry is the event name (an EventId constant); nothing happens without a listener.
    static void Send(std::span<const Runtime::Value> paras);
    static void Send(std::initializer_list<Runtime::Value> paras) {
        Send(std::span<const Runtime::Value>(paras.begin(), paras.size()));
    }
    static void Shutdown();

    static bool HasListener() noexcept { return callback_ != nullptr; }

private:
    static std::shared_ptr<Core::LuaFunction> callback_;
};

} // namespace Orrin
