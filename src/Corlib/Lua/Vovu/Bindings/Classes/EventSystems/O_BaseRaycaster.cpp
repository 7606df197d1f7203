/*
 * Lets scripts query a UI raycaster for its camera, priorities and root, and run a raycast into a
 * list of their own. The engine works on a vector of results while the script holds a runtime
 * list, so Raycast copies the list into a vector, calls the engine and adds only the new entries
 * back.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_BaseRaycaster.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Camera/Camera.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RaycastResult.h"

#include "Runtime/List.h"

#include <memory>
#include <vector>

namespace Core {

int32_t O_BaseRaycaster::ID = -1;

void O_BaseRaycaster::Bind() {
    using namespace Binder;
    using Engine::BaseRaycaster;
    using Engine::PointerEventData;
    using Engine::RaycastResult;

    // The parent is given as a literal that has to match O_EventSystems_UIBehaviour::NAME.
    ObjectClass<BaseRaycaster>(NAME, "EventSystems_UIBehaviour", ID)
        .Property("eventCamera", [](BaseRaycaster& self) { return self.get_eventCamera(); })
        .Property("sortOrderPriority", [](BaseRaycaster& self) { return self.get_sortOrderPriority(); })
        .Property("renderOrderPriority", [](BaseRaycaster& self) { return self.get_renderOrderPriority(); })
        .Property("rootRaycaster", [](BaseRaycaster& self) { return self.get_rootRaycaster(); })
        .Method("Raycast",
                [](BaseRaycaster& self, std::shared_ptr<PointerEventData> eventData,
                   Runtime::ListPtr resultAppendList) {
                    // The raycaster appends to what the script's list already holds, which stays as it was.
                    Runtime::List& list =
                        CoreContainers::ListOf(resultAppendList, Runtime::TypeOf<RaycastResult>());
                    std::vector<RaycastResult> results;
                    results.reserve(static_cast<size_t>(list.Count()));
                    for (const Runtime::Value& value : list.Items())
                        results.push_back(value.As<RaycastResult>());
                    // Marks where the new hits begin. With 2 entries in the list and 3 appended by
                    // the raycaster, held is 2 and the loop adds indices 2 to 4; starting at 0
                    // would duplicate the first two.
                    const size_t held = results.size();
                    self.Raycast(eventData, results);
                    for (size_t i = held; i < results.size(); ++i)
                        list.Add(Runtime::Value::From(results[i]));
                })
        .Method("ToString", [](BaseRaycaster& self) { return self.ToString(); })
        .End();
}

} // namespace Core
