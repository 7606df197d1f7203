/*
 * Lets scripts make colour tweens for a game object through two factories that differ only in the
 * fourth argument, which picks the property by number or by name. Everything else comes from the
 * tween agent class.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TweenAgentColor.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TweenAgent.h"

#include "Engine/Math/Color.h"
#include "Engine/Scene/GameObject.h"
#include "Tween/TweenAgentColor.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_TweenAgentColor::ID = -1;

void O_TweenAgentColor::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Orrin::TweenAgentColor;
    using Target = std::shared_ptr<Engine::GameObject>;

    // A nil target passes the tests and fails in the agent's constructor, before any agent exists.
    ObjectClass<TweenAgentColor>(NAME, O_TweenAgent::NAME, ID)
        .Factory(
            [](Target target, Color color, float duration, int32_t propertyId, bool includeAlpha,
               bool reverse) {
                // Takes the property as an integer: a fourth argument of 7 reaches the constructor
                // as propertyId 7.
                return std::make_shared<TweenAgentColor>(target, color, duration, propertyId, includeAlpha,
                                                         reverse);
            },
            [](Target target, Color color, float duration, std::string propertyName, bool includeAlpha,
               bool reverse) {
                // Takes the property as text. The argument order must stay that of the other form,
                // since scripts pass these values by position.
                return std::make_shared<TweenAgentColor>(target, color, duration, propertyName, includeAlpha,
                                                         reverse);
            })
        .End();
}

} // namespace Core
