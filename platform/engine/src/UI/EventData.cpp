/*
 * Holds the data that travels with UI events: raycast hits, the event system behind an event and
 * the state of a pointer. Selection is not stored in the event but read from and written to the
 * event system. Cameras are likewise looked up through the raycaster module of the current or the
 * press hit. The ToString methods produce multi-line text for debugging.
 */
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RaycastResult.h"
#include "Runtime/Format.h"

namespace Engine {

bool RaycastResult::get_isValid() const {
    // The hit object may have been destroyed since the raycast, so it needs a liveness test and
    // not just a null test.
    return module && Engine::Object::IsAlive(gameObject);
}

std::string RaycastResult::ToString() const {
    // This guard also protects the dereferences of the module and the object below.
    if (!get_isValid())
        return "";
    return "Name: " + gameObject->get_name() + "\nmodule: " + module->get_name() +
           "\ndistance: " + std::to_string(distance) + "\nindex: " + std::to_string(index) +
           "\ndepth: " + std::to_string(depth) + "\nworldNormal: " + worldNormal.ToString() +
           "\nworldPosition: " + worldPosition.ToString() + "\nscreenPosition: " + screenPosition.ToString() +
           "\nmodule.sortOrderPriority: " + std::to_string(module->get_sortOrderPriority()) +
           "\nmodule.renderOrderPriority: " + std::to_string(module->get_renderOrderPriority()) +
           "\nsortingLayer: " + std::to_string(sortingLayer) +
           "\nsortingOrder: " + std::to_string(sortingOrder);
}

BaseEventData::BaseEventData(std::shared_ptr<EventSystem> eventSystem)
    : eventSystem_(std::move(eventSystem)) {}

std::shared_ptr<GameObject> BaseEventData::get_selectedObject() const {
    // Without an event system nothing counts as selected, whereas the setter rejects a null one
    // through CheckNotNull.
    return eventSystem_ ? eventSystem_->get_currentSelectedGameObject() : nullptr;
}

void BaseEventData::set_selectedObject(const std::shared_ptr<GameObject>& selected) {
    // The event passes itself along as the data for the selection change. This needs the event to
    // be owned by a shared_ptr, because of shared_from_this.
    Runtime::CheckNotNull(eventSystem_)
        .SetSelectedGameObject(selected, std::static_pointer_cast<BaseEventData>(shared_from_this()));
}

PointerEventData::PointerEventData(std::shared_ptr<EventSystem> eventSystem)
    : BaseEventData(std::move(eventSystem)), hovered(Runtime::List::Create<GameObject>()) {}

void PointerEventData::set_pointerPress(std::shared_ptr<GameObject> press) {
    // Setting the same object again must not overwrite the previous press. Going from A to null
    // makes A the last press, and a second null leaves it as A.
    if (pointerPress_ == press)
        return;
    lastPress_ = std::move(pointerPress_);
    pointerPress_ = std::move(press);
}

std::shared_ptr<Camera> PointerEventData::get_enterEventCamera() const {
    // With no module there was no hit to take a camera from, and the result is null.
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->get_eventCamera() : nullptr;
}

std::shared_ptr<Camera> PointerEventData::get_pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->get_eventCamera() : nullptr;
}

std::string PointerEventData::ToString() const {
    // Null and destroyed objects both print as an empty name, so an event can be logged after its
    // targets are gone.
    auto name = [](const std::shared_ptr<GameObject>& go) {
        return Engine::Object::IsAlive(go) ? go->get_name() : std::string();
    };
    return "<b>Position</b>: " + position.ToString() + "\n<b>delta</b>: " + delta.ToString() +
           "\n<b>eligibleForClick</b>: " + (eligibleForClick ? "True" : "False") +
           "\n<b>pointerEnter</b>: " + name(pointerEnter) + "\n<b>pointerPress</b>: " + name(pointerPress_) +
           "\n<b>lastPointerPress</b>: " + name(lastPress_) + "\n<b>pointerDrag</b>: " + name(pointerDrag) +
           "\n<b>Use Drag Threshold</b>: " + (useDragThreshold ? "True" : "False") +
           "\n<b>Current Raycast:</b>\n" + pointerCurrentRaycast.ToString() + "\n<b>Press Raycast:</b>\n" +
           pointerPressRaycast.ToString();
}

} // namespace Engine
