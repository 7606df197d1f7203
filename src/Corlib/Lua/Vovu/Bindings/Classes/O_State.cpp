#include "Corlib/Lua/Vovu/Bindings/Classes/O_State.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Foundation/State.h"

namespace Core {

int32_t O_State::ID = -1;

void O_State::Bind() {
    using namespace Binder;
    using Orrin::State;

    // The operations are virtual: on a tween agent, "Update" is the agent's own update.
    ObjectClass<State>(NAME, O_Object::NAME, ID)
        .Property("IsRunning", Fn<&State::IsRunning>{})
        .Property("IsSuspend", Fn<&State::IsSuspend>{})
        .Property("IsStop", Fn<&State::IsStop>{})
        .Method("Start", Fn<&State::Start>{})
        .Method("Stop", Fn<&State::Stop>{})
        .Method("Update", Fn<&State::Update>{})
        .Method("Suspend", Fn<&State::Suspend>{})
        .Method("Resume", Fn<&State::Resume>{})
        .End();
}

} // namespace Core
