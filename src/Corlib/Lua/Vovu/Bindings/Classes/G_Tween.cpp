/*
 * Starts tweens for scripts by passing each call on to Tween and handing the resulting agent back.
 * Agents return in two ways: moves, shakes and fades wrap theirs in AsTweenAgent, whose Value
 * specialisation pushes it under the id of O_TweenAgent, while the colour tweens return theirs
 * bare and leave the class to the agent's own type. The id is read at every push, so O_TweenAgent
 * has to be bound before a script starts one of the wrapped tweens.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/G_Tween.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TweenAgent.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/GameObject.h"
#include "Tween/Tween.h"

#include <memory>
#include <string>

namespace Core {

namespace {

// The agent of a move, shake or fade: its kind has no script class of its own, so the script holds it
// as a "TweenAgent".
struct AsTweenAgent {
    // Shares ownership of the agent, held as a plain TweenAgent so that one wrapper fits moves,
    // shakes and fades alike.
    std::shared_ptr<Orrin::TweenAgent> Agent;
};

} // namespace

namespace Binder {

// Only Push is defined, since the wrapper travels from C++ to the script and no lambda takes one
// as an argument. The specialisation must stand before Bind, where the binder first needs it for a
// return value.
template <> struct Value<AsTweenAgent> {
    static void Push(const AsTweenAgent& value) { Lua::PushObject(value.Agent, O_TweenAgent::ID); }
};

} // namespace Binder

void G_Tween::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Engine::Vector3;
    using Orrin::Tween;
    using Target = std::shared_ptr<Engine::GameObject>;
    using Completed = Tween::OnCompletedFunc::Ptr;

    // Forms of one count are tried in the order given: a property name before a property id. A nil
    // target passes the tests; the tween refuses it before it makes an agent.
    StaticModule(NAME)
        .Function("MoveTo",
                  [](Target target, Vector3 position, float duration, bool isLocal, Completed onCompleted) {
                      // Flag fourth and callback last is the order of the tween itself, so the
                      // arguments pass straight through.
                      return AsTweenAgent{Tween::MoveTo(target, position, duration, isLocal, onCompleted)};
                  })
        .Function("ShakePosition",
                  [](Target target, Vector3 maxOffset, float duration, bool isLocal, Completed onCompleted) {
                      return AsTweenAgent{
                          Tween::ShakePosition(target, maxOffset, duration, isLocal, onCompleted)};
                  })
        .Function(
            "FadeFrom",
            [](Target target, float alpha, float duration, Completed onCompleted) {
                // This form takes four arguments and the two below take five, so the count sets it
                // apart and only those two depend on their order.
                return AsTweenAgent{Tween::FadeFrom(target, alpha, duration, onCompleted)};
            },
            [](Target target, float alpha, float duration, std::string propertyName, Completed onCompleted) {
                return AsTweenAgent{Tween::FadeFrom(target, alpha, duration, propertyName, onCompleted)};
            },
            [](Target target, float alpha, float duration, int32_t propertyId, Completed onCompleted) {
                return AsTweenAgent{Tween::FadeFrom(target, alpha, duration, propertyId, onCompleted)};
            })
        .Function(
            "FadeTo",
            [](Target target, float alpha, float duration, Completed onCompleted) {
                // The three forms match those of FadeFrom argument for argument; a change to one
                // set should be made in the other.
                return AsTweenAgent{Tween::FadeTo(target, alpha, duration, onCompleted)};
            },
            [](Target target, float alpha, float duration, std::string propertyName, Completed onCompleted) {
                return AsTweenAgent{Tween::FadeTo(target, alpha, duration, propertyName, onCompleted)};
            },
            [](Target target, float alpha, float duration, int32_t propertyId, Completed onCompleted) {
                return AsTweenAgent{Tween::FadeTo(target, alpha, duration, propertyId, onCompleted)};
            })
        .Function(
            "ColorFrom",
            [](Target target, Color color, float duration, bool includeAlpha, Completed onCompleted) {
                // The flag makes this a form of five arguments against six for the two with a
                // property. In all three it stays just before the callback.
                return Tween::ColorFrom(target, color, duration, includeAlpha, onCompleted);
            },
            [](Target target, Color color, float duration, std::string propertyName, bool includeAlpha,
               Completed onCompleted) {
                return Tween::ColorFrom(target, color, duration, propertyName, includeAlpha, onCompleted);
            },
            [](Target target, Color color, float duration, int32_t propertyId, bool includeAlpha,
               Completed onCompleted) {
                return Tween::ColorFrom(target, color, duration, propertyId, includeAlpha, onCompleted);
            })
        .Function(
            "ColorTo",
            [](Target target, Color color, float duration, bool includeAlpha, Completed onCompleted) {
                return Tween::ColorTo(target, color, duration, includeAlpha, onCompleted);
            },
            [](Target target, Color color, float duration, std::string propertyName, bool includeAlpha,
               Completed onCompleted) {
                return Tween::ColorTo(target, color, duration, propertyName, includeAlpha, onCompleted);
            },
            [](Target target, Color color, float duration, int32_t propertyId, bool includeAlpha,
               Completed onCompleted) {
                return Tween::ColorTo(target, color, duration, propertyId, includeAlpha, onCompleted);
            })
        .End();
}

} // namespace Core
