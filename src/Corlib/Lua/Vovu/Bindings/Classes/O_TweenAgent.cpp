/*
 * Registers the tween agent under the state class, which supplies the status and control members,
 * and binds "Update" from TweenAgent itself.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TweenAgent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_State.h"

#include "Tween/TweenAgent.h"

namespace Core {

int32_t O_TweenAgent::ID = -1;

void O_TweenAgent::Bind() {
    using namespace Binder;
    using Orrin::TweenAgent;

    ObjectClass<TweenAgent>(NAME, O_State::NAME, ID).Method("Update", Fn<&TweenAgent::Update>{}).End();
}

} // namespace Core
