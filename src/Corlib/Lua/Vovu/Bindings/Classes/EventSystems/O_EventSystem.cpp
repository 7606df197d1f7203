/*
 * Gives scripts the UI event system: the current instance, its navigation and drag settings, the
 * selection, and pointer queries. Simple members bind directly to the engine's accessors, while
 * lambdas cover overloads and arguments that need adapting. RaycastAll carries the most logic,
 * since it moves results from an engine vector into a runtime list that the script supplied.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_EventSystem.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RaycastResult.h"

#include "Runtime/List.h"

#include <memory>
#include <vector>

namespace Core {

int32_t O_EventSystem::ID = -1;

void O_EventSystem::Bind() {
    using namespace Binder;
    using Engine::BaseEventData;
    using Engine::EventSystem;
    using Engine::GameObject;
    using Engine::PointerEventData;
    using Engine::RaycastResult;
    using GameObjectPtr = std::shared_ptr<GameObject>;

    // The parent is named by a literal that must equal O_EventSystems_UIBehaviour::NAME.
    // O_BaseRaycaster.cpp uses the same literal, so a rename has to reach both places.
    ObjectClass<EventSystem>(NAME, "EventSystems_UIBehaviour", ID)
        .StaticProperty("current", Fn<&EventSystem::get_current>{},
                        [](std::shared_ptr<EventSystem> system) { EventSystem::set_current(system); })
        .StaticFunction("SetUITookitEventSystemOverride",
                        [](std::shared_ptr<EventSystem> activeEventSystem, bool sendEvents,
                           bool createPanelGameObjectsOnStart) {
                            EventSystem::SetUITookitEventSystemOverride(activeEventSystem, sendEvents,
                                                                        createPanelGameObjectsOnStart);
                        })
        .Property("sendNavigationEvents", Fn<&EventSystem::get_sendNavigationEvents>{},
                  Fn<&EventSystem::set_sendNavigationEvents>{})
        .Property("pixelDragThreshold", Fn<&EventSystem::get_pixelDragThreshold>{},
                  Fn<&EventSystem::set_pixelDragThreshold>{})
        .Property("firstSelectedGameObject", Fn<&EventSystem::get_firstSelectedGameObject>{},
                  Fn<&EventSystem::set_firstSelectedGameObject>{})
        .Property("currentSelectedGameObject", Fn<&EventSystem::get_currentSelectedGameObject>{})
        .Property("isFocused", Fn<&EventSystem::get_isFocused>{})
        .Property("alreadySelecting", Fn<&EventSystem::get_alreadySelecting>{})
        .Method("UpdateModules", Fn<&EventSystem::UpdateModules>{})
        .Method(
            "SetSelectedGameObject",
            [](EventSystem& self, GameObjectPtr selected) { self.SetSelectedGameObject(selected); },
            [](EventSystem& self, GameObjectPtr selected, std::shared_ptr<BaseEventData> pointer) {
                // The longer overload passes the event data along with the new selection; the
                // shorter one leaves that choice to the engine's one-argument version. The number
                // of arguments tells them apart.
                self.SetSelectedGameObject(selected, pointer);
            })
        .Method("RaycastAll",
                [](EventSystem& self, std::shared_ptr<PointerEventData> eventData,
                   Runtime::ListPtr raycastResults) {
                    // The script's list is checked before anything is asked, then given the results in
                    // place of what it held.
                    Runtime::List& list =
                        CoreContainers::ListOf(raycastResults, Runtime::TypeOf<RaycastResult>());
                    // Starts empty, whereas the Raycast binding of O_BaseRaycaster seeds its
                    // vector from the script's list. Here the old entries are to be replaced, so
                    // the engine has no need to see them.
                    std::vector<RaycastResult> results;
                    self.RaycastAll(eventData, results);
                    // Clearing waits until the raycast has returned, so an exception from the
                    // engine leaves the script's list as it was. A list of 4 entries and a raycast
                    // with 2 results ends with 2 entries; with no results it ends empty.
                    list.Clear();
                    for (const RaycastResult& result : results)
                        list.Add(Runtime::Value::From(result));
                })
        .Method(
            "IsPointerOverGameObject", [](EventSystem& self) { return self.IsPointerOverGameObject(); },
            [](EventSystem& self, int32_t pointerId) { return self.IsPointerOverGameObject(pointerId); })
        .Method("ToString", [](EventSystem& self) { return self.ToString(); })
        .End();
}

} // namespace Core
