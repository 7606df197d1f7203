/*
 * Keeps a process-wide list of enabled event systems, of which only the front one handles input:
 * its Update finds or adds an input module on its own object and lets it process. A raycast
 * gathers hits from the registered raycasters into one list and sorts them with a single
 * comparison. Selection changes pass through one guarded method that sends deselect to the old
 * object and select to the new one. The list holds raw pointers, so every enable has to be matched
 * by a disable.
 */
#include "Engine/UI/EventSystem.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/StandaloneInputModule.h"

#include <algorithm>

namespace Engine {

namespace {

// Enabled event systems; the first is the current one.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Puts the hit that should get the pointer first. The keys are tried in turn and the first that
// differs decides. For two hits of one module on the same sorting layer, sorting order 5 comes
// before 0 even if it is farther away.
bool Before(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        auto cameraA = a.module ? a.module->get_eventCamera() : nullptr;
        auto cameraB = b.module ? b.module->get_eventCamera() : nullptr;
        // Camera depth counts only when both modules have a camera; a pair with an overlay canvas
        // falls through to the priorities below.
        if (cameraA && cameraB && cameraA->get_depth() != cameraB->get_depth())
            return cameraA->get_depth() > cameraB->get_depth();
        int sortA = a.module ? a.module->get_sortOrderPriority() : 0;
        int sortB = b.module ? b.module->get_sortOrderPriority() : 0;
        if (sortA != sortB)
            return sortA > sortB;
        int renderA = a.module ? a.module->get_renderOrderPriority() : 0;
        int renderB = b.module ? b.module->get_renderOrderPriority() : 0;
        if (renderA != renderB)
            return renderA > renderB;
    }
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    // Depth orders graphics under one root canvas only.
    if (a.depth != b.depth && a.module && b.module &&
        a.module->get_rootRaycaster() == b.module->get_rootRaycaster())
        return a.depth > b.depth;
    // From here on the smaller value wins: the nearer hit, then the lower index.
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.index < b.index;
}

} // namespace

// Copies the settings only. The selection stays behind, and the copy joins the list when it is
// enabled itself.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other), firstSelected_(other.firstSelected_),
      sendNavigationEvents_(other.sendNavigationEvents_), pixelDragThreshold_(other.pixelDragThreshold_) {}

std::shared_ptr<EventSystem> EventSystem::get_current() {
    const auto& systems = Systems();
    if (systems.empty())
        return nullptr;
    return std::static_pointer_cast<EventSystem>(systems.front()->shared_from_this());
}

// A system that is null or not enabled is not in the list, so the call leaves the order as it is.
void EventSystem::set_current(const std::shared_ptr<EventSystem>& system) {
    auto& systems = Systems();
    auto it = std::find(systems.begin(), systems.end(), system.get());
    if (it == systems.end())
        return;
    // Rotating keeps the others in order: A B C with C chosen becomes C A B, where a swap would
    // give C B A.
    std::rotate(systems.begin(), it, it + 1);
}

namespace {

// A function-local static is built on first use, so setter and getter share one instance whatever
// the order of static initialisation.
EventSystem::UIToolkitOverride& ToolkitOverride() {
    static EventSystem::UIToolkitOverride toolkitOverride;
    return toolkitOverride;
}

} // namespace

void EventSystem::SetUITookitEventSystemOverride(const std::shared_ptr<EventSystem>& activeEventSystem,
                                                 bool sendEvents, bool createPanelGameObjectsOnStart) {
    ToolkitOverride() = {activeEventSystem, sendEvents, createPanelGameObjectsOnStart};
}

const EventSystem::UIToolkitOverride& EventSystem::GetUITookitEventSystemOverride() {
    return ToolkitOverride();
}

// Joins at the back, so a system enabled earlier stays current.
void EventSystem::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    Systems().push_back(this);
}

// When the front system leaves, the next in the list becomes current.
void EventSystem::OnComponentDisable() {
    std::erase(Systems(), this);
    UIBehaviour::OnComponentDisable();
}

// The selection is held weakly and does not keep the object alive; one that is no longer alive
// reads as null even while something still refers to it.
std::shared_ptr<GameObject> EventSystem::get_currentSelectedGameObject() const {
    auto selected = selected_.lock();
    return Object::IsAlive(selected) ? selected : nullptr;
}

void EventSystem::SetSelectedGameObject(const std::shared_ptr<GameObject>& selected) {
    SetSelectedGameObject(
        selected, std::make_shared<BaseEventData>(std::static_pointer_cast<EventSystem>(shared_from_this())));
}

// The old object gets its deselect while it is still the selection; the new one is stored before
// its select is sent, so a select handler already sees itself as selected. Choosing the selected
// object again sends nothing.
void EventSystem::SetSelectedGameObject(const std::shared_ptr<GameObject>& selected,
                                        const std::shared_ptr<BaseEventData>& pointer) {
    // A handler that selects from within OnSelect or OnDeselect arrives here and is refused, so
    // selections never nest.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (selected ? selected->get_name() : std::string("null")) +
                        "while already selecting an object.");
        return;
    }
    auto old = get_currentSelectedGameObject();
    if (old == selected)
        return;
    selecting_ = true;
    // Clears the flag on every way out, an exception from a handler included; a flag left set
    // would refuse each later selection.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{selecting_};
    ExecuteEvents::Execute<IDeselectHandler>(old.get(), [&](IDeselectHandler& h) { h.OnDeselect(pointer); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected.get(), [&](ISelectHandler& h) { h.OnSelect(pointer); });
}

void EventSystem::RaycastAll(const std::shared_ptr<PointerEventData>& eventData,
                             std::vector<RaycastResult>& results) {
    Runtime::CheckNotNull(eventData);
    results.clear();
    // A raycaster may enable or disable others while it works; the list as it was is asked.
    auto raycasters = BaseRaycaster::GetRaycasters();
    for (BaseRaycaster* raycaster : raycasters) {
        if (raycaster->IsActive())
            raycaster->Raycast(eventData, results);
    }
    // Where Before finds no difference, the stable sort keeps the order in which the hits were
    // collected.
    std::stable_sort(results.begin(), results.end(), Before);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const GameObject* owner = GetOwner();
    auto module = owner ? owner->GetComponent<StandaloneInputModule>() : nullptr;
    return module && module->IsPointerOverGameObject(pointerId);
}

std::string EventSystem::ToString() const {
    auto selected = get_currentSelectedGameObject();
    return "<b>Selected:</b>" + (selected ? selected->get_name() : std::string());
}

// Systems other than the current one return at once, so several enabled systems do not process the
// same input twice.
void EventSystem::Update() {
    if (get_current().get() != this)
        return;
    auto go = get_gameObject();
    auto module = go->GetComponent<StandaloneInputModule>();
    // Scripts have no class for the input module: an event system they add takes the standalone one.
    if (!module)
        module = go->AddComponent<StandaloneInputModule>();
    if (module->IsActive())
        module->Process();
}

} // namespace Engine
