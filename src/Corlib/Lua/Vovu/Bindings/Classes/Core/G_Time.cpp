/*
 * Publishes the engine's frame clock to scripts as one static module under NAME, with no instance,
 * parent class or factory. Bind is a single chained expression: StaticModule opens the module,
 * each Property ties a script name to a getter of Engine::Time, and End closes the chain. No value
 * is read or kept here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Time.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Loop/Time.h"

namespace Core {

// Entries with a second Fn can be assigned from a script; the rest are given a getter only. The
// quoted names are what scripts type, so changing one breaks the scripts that use it.
void G_Time::Bind() {
    using namespace Binder;
    using Engine::Time;

    // Six clocks come in a plain and an AsDouble form. Precision is the reason to keep both: near
    // 100000 seconds a 32-bit float can only step by 1/128 second, while a double still resolves
    // far below a microsecond.
    StaticModule(NAME)
        .Property("time", Fn<&Time::get_time>{})
        .Property("timeAsDouble", Fn<&Time::get_timeAsDouble>{})
        .Property("timeSinceLevelLoad", Fn<&Time::get_timeSinceLevelLoad>{})
        .Property("timeSinceLevelLoadAsDouble", Fn<&Time::get_timeSinceLevelLoadAsDouble>{})
        .Property("deltaTime", Fn<&Time::get_deltaTime>{})
        .Property("fixedTime", Fn<&Time::get_fixedTime>{})
        .Property("fixedTimeAsDouble", Fn<&Time::get_fixedTimeAsDouble>{})
        .Property("unscaledTime", Fn<&Time::get_unscaledTime>{})
        .Property("unscaledTimeAsDouble", Fn<&Time::get_unscaledTimeAsDouble>{})
        .Property("fixedUnscaledTime", Fn<&Time::get_fixedUnscaledTime>{})
        .Property("fixedUnscaledTimeAsDouble", Fn<&Time::get_fixedUnscaledTimeAsDouble>{})
        .Property("unscaledDeltaTime", Fn<&Time::get_unscaledDeltaTime>{})
        .Property("fixedUnscaledDeltaTime", Fn<&Time::get_fixedUnscaledDeltaTime>{})
        .Property("fixedDeltaTime", Fn<&Time::get_fixedDeltaTime>{}, Fn<&Time::set_fixedDeltaTime>{})
        .Property("maximumDeltaTime", Fn<&Time::get_maximumDeltaTime>{}, Fn<&Time::set_maximumDeltaTime>{})
        .Property("smoothDeltaTime", Fn<&Time::get_smoothDeltaTime>{})
        .Property("maximumParticleDeltaTime", Fn<&Time::get_maximumParticleDeltaTime>{},
                  Fn<&Time::set_maximumParticleDeltaTime>{})
        .Property("timeScale", Fn<&Time::get_timeScale>{}, Fn<&Time::set_timeScale>{})
        .Property("frameCount", Fn<&Time::get_frameCount>{})
        .Property("renderedFrameCount", Fn<&Time::get_renderedFrameCount>{})
        .Property("realtimeSinceStartup", Fn<&Time::get_realtimeSinceStartup>{})
        .Property("realtimeSinceStartupAsDouble", Fn<&Time::get_realtimeSinceStartupAsDouble>{})
        .Property("captureDeltaTime", Fn<&Time::get_captureDeltaTime>{}, Fn<&Time::set_captureDeltaTime>{})
        .Property("captureFramerate", Fn<&Time::get_captureFramerate>{}, Fn<&Time::set_captureFramerate>{})
        .Property("inFixedTimeStep", Fn<&Time::get_inFixedTimeStep>{})
        .End();
}

} // namespace Core
