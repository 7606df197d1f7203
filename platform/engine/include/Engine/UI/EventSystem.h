#pragma once

#include "Engine/UI/RaycastResult.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class BaseEventData;
class GameObject;
class PointerEventData;
class StandaloneInputModule;

// The UI's event system: the current one is the first enabled, unless another is made current. Each frame it
// lets the input module on its object turn the pointers into UI events (one without a module gets the
// standalone module at its first update); it raycasts for them and keeps the selected object.
class EventSystem : public UIBehaviour {
    ORRIN_OBJECT_TYPE(EventSystem)

public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    static std::shared_ptr<EventSystem> get_current();
    static void set_current(const std::shared_ptr<EventSystem>& system);

    // The event system that panels of the UI toolkit would use in place of the current one. This engine
    // has no UI toolkit: the choice is kept for whoever asks.
    struct UIToolkitOverride {
        std::weak_ptr<EventSystem> activeEventSystem;
        bool sendEvents = true;
        bool createPanelGameObjectsOnStart = true;
    };
    static void SetUITookitEventSystemOverride(const std::shared_ptr<EventSystem>& activeEventSystem,
                                               bool sendEvents = true,
                                               bool createPanelGameObjectsOnStart = true);
    static const UIToolkitOverride& GetUITookitEventSystemOverride();

    bool get_sendNavigationEvents() const { return sendNavigationEvents_; }
    void set_sendNavigationEvents(bool value) { sendNavigationEvents_ = value; }
    int get_pixelDragThreshold() const { return pixelDragThreshold_; }
    void set_pixelDragThreshold(int value) { pixelDragThreshold_ = value; }
    std::shared_ptr<GameObject> get_firstSelectedGameObject() const { return firstSelected_; }
    void set_firstSelectedGameObject(std::shared_ptr<GameObject> go) { firstSelected_ = std::move(go); }
    std::shared_ptr<GameObject> get_currentSelectedGameObject() const;
    bool get_alreadySelecting() const { return selecting_; }
    bool get_isFocused() const { return true; }

    // Deselects the old object and selects the new one through their handlers. A selection started from
    // inside a selection handler is refused with an error log.
    void SetSelectedGameObject(const std::shared_ptr<GameObject>& selected);
    void SetSelectedGameObject(const std::shared_ptr<GameObject>& selected,
                               const std::shared_ptr<BaseEventData>& pointer);
    // Clears the list, asks every raycaster, then sorts: the raycaster's sort and render priorities, the
    // sorting layer and order, the depth (same camera only), the distance and the raycaster's own order.
    void RaycastAll(const std::shared_ptr<PointerEventData>& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (-1: the mouse) is over a UI object as of the last processed input.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    void UpdateModules() {}
    std::string ToString() const override;

    void Update() override;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    std::shared_ptr<GameObject> firstSelected_;
    std::weak_ptr<GameObject> selected_;
    bool sendNavigationEvents_ = true;
    int pixelDragThreshold_ = 10;
    bool selecting_ = false;
};

} // namespace Engine
