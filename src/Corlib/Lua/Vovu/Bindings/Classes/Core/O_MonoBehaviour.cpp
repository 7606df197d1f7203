/*
 * Makes the engine's script component class reachable from scripts, under the behaviour class.
 * Bind is one chain of registrations closed by End; the entries keep no state and pass each call
 * on to the engine class or object. Delayed and repeated calls are named by a string, so a script
 * hands over a method name and not a function.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Scene/MonoBehaviour.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_MonoBehaviour::ID = -1;

void O_MonoBehaviour::Bind() {
    using namespace Binder;
    using Engine::MonoBehaviour;

    // IsInvoking and CancelInvoke each carry two lambdas, one without arguments and one with a
    // method name, because a lambda has a single fixed parameter list and could not leave the name
    // out.
    ObjectClass<MonoBehaviour>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<MonoBehaviour>(); })
        .StaticFunction("print", [](Runtime::Value message) { MonoBehaviour::print(message); })
        .Property("useGUILayout", Fn<&MonoBehaviour::get_useGUILayout>{},
                  Fn<&MonoBehaviour::set_useGUILayout>{})
        .Method(
            "IsInvoking", [](MonoBehaviour& self) { return self.IsInvoking(); },
            [](MonoBehaviour& self, std::string methodName) { return self.IsInvoking(methodName); })
        .Method(
            "CancelInvoke", [](MonoBehaviour& self) { self.CancelInvoke(); },
            [](MonoBehaviour& self, std::string methodName) { self.CancelInvoke(methodName); })
        .Method("Invoke", [](MonoBehaviour& self, std::string methodName,
                             float time) { self.Invoke(methodName, time); })
        .Method("InvokeRepeating",
                [](MonoBehaviour& self, std::string methodName, float time, float repeatRate) {
                    self.InvokeRepeating(methodName, time, repeatRate);
                })
        .Method("StopCoroutine",
                [](MonoBehaviour& self, std::string methodName) { self.StopCoroutine(methodName); })
        .Method("StopAllCoroutines", [](MonoBehaviour& self) { self.StopAllCoroutines(); })
        .End();
}

} // namespace Core
