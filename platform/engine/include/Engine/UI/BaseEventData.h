#pragma once

#include "Runtime/Object.h"

#include <memory>

namespace Engine {

class EventSystem;
class GameObject;

// What travels with a UI event; a handler that takes care of it marks it used.
class BaseEventData : public Runtime::Object {
    ORRIN_OBJECT_TYPE(BaseEventData)

public:
    explicit BaseEventData(std::shared_ptr<EventSystem> eventSystem);

    bool get_used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    const std::shared_ptr<EventSystem>& get_eventSystem() const { return eventSystem_; }
    std::shared_ptr<GameObject> get_selectedObject() const;
    void set_selectedObject(const std::shared_ptr<GameObject>& selected);

private:
    std::shared_ptr<EventSystem> eventSystem_;
    bool used_ = false;
};

} // namespace Engine
