/*
 * Keeps a process-wide list of the enabled raycasters, in the order they were enabled, and looks
 * up the raycaster that sits on the root canvas. The list holds plain pointers and owns nothing,
 * so the disable call has to take a raycaster out before it is destroyed.
 */
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

} // namespace

// This is the live list, not a copy: enabling or disabling a raycaster while iterating over it
// invalidates the iterators.
const std::vector<BaseRaycaster*>& BaseRaycaster::GetRaycasters() {
    return Raycasters();
}

void BaseRaycaster::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    Raycasters().push_back(this);
}

void BaseRaycaster::OnComponentDisable() {
    std::erase(Raycasters(), this);
    UIBehaviour::OnComponentDisable();
}

// Falls back to this raycaster when there is no canvas above or the root canvas has none. The
// const casts are needed because shared_from_this yields a pointer to const in a const method.
std::shared_ptr<BaseRaycaster> BaseRaycaster::get_rootRaycaster() const {
    auto canvas = std::static_pointer_cast<Canvas>(GetComponentInParent(Canvas::StaticType()));
    if (!canvas)
        return std::static_pointer_cast<BaseRaycaster>(
            std::const_pointer_cast<Runtime::Object>(shared_from_this()));
    auto root = canvas->get_rootCanvas();
    auto raycaster = root->GetComponent(BaseRaycaster::StaticType());
    return raycaster ? std::static_pointer_cast<BaseRaycaster>(raycaster)
                     : std::static_pointer_cast<BaseRaycaster>(
                           std::const_pointer_cast<Runtime::Object>(shared_from_this()));
}

std::string BaseRaycaster::ToString() const {
    return "Name: " + get_name() +
           "\neventCamera: " + (get_eventCamera() ? get_eventCamera()->ToString() : "") +
           "\nsortOrderPriority: " + std::to_string(get_sortOrderPriority()) +
           "\nrenderOrderPriority: " + std::to_string(get_renderOrderPriority());
}

} // namespace Engine
