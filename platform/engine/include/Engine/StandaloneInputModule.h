#pragma once

#include "Engine/UIBehaviour.h"
#include "Engine/Vector2.h"

#include <map>
#include <memory>

namespace Engine {

class EventSystem;
class PointerEventData;

// Turns touches and the left mouse button into pointer events on the UI: enter and exit as the pointer
// moves over objects, down and up, a click when it is released over the object it pressed, drag begin,
// drag and drag end once it moves past the drag threshold, and drop on release over another object.
// Touch i is pointer i; the mouse is pointer -1.
class StandaloneInputModule : public UIBehaviour {
    ORRIN_OBJECT_TYPE(StandaloneInputModule)

public:
    StandaloneInputModule() = default;
    // A copy tracks no pointers.
    StandaloneInputModule(const StandaloneInputModule& other) : UIBehaviour(other) {}

    static std::vector<const Runtime::Type*> RequiredComponents();

    // Reads this frame's touches, or the mouse when there are none, and processes each pointer.
    void Process();
    // One pointer's step: where it is, whether it went down and whether it came up in this step.
    void ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released);
    // The pointer's state, or null when the module has not seen it.
    std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

private:
    std::shared_ptr<EventSystem> System() const;
    void HandleEnterExit(PointerEventData& data, const std::shared_ptr<GameObject>& current,
                         const std::shared_ptr<PointerEventData>& shared);
    void Press(const std::shared_ptr<PointerEventData>& data, const std::shared_ptr<GameObject>& current);
    void Release(const std::shared_ptr<PointerEventData>& data, const std::shared_ptr<GameObject>& current);
    void Drag(const std::shared_ptr<PointerEventData>& data);

    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    bool mouseDown_ = false;
};

} // namespace Engine
