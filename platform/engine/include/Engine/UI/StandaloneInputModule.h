#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIBehaviour.h"

#include <map>
#include <memory>
#include <set>

namespace Engine {

class EventSystem;
class PointerEventData;

// Turns touches and the left mouse button into pointer events on the UI: enter and exit as the pointer
// moves over objects, down and up, a click when it is released over the object it pressed, drag begin,
// drag and drag end once it moves past the drag threshold, and drop on release over another object.
// Touch i is pointer i; the mouse is pointer -1, and its wheel scrolls what it is over. Each frame the
// selected object gets the update-selected event; unless that used it, and while the event system sends
// navigation events, the arrow keys move the selection (again after half a second held, then ten times a
// second), Enter submits and Escape cancels on it.
class StandaloneInputModule : public UIBehaviour {
    ORRIN_OBJECT_TYPE(StandaloneInputModule)

public:
    StandaloneInputModule() = default;
    // A copy tracks no pointers.
    StandaloneInputModule(const StandaloneInputModule& other) : UIBehaviour(other) {}

    static std::vector<const Runtime::Type*> RequiredComponents();

    // Reads this frame's touches, or the mouse when there are none, and processes each pointer, then the
    // keyboard. Its first frame selects the event system's first selected object when nothing is.
    void Process();
    // One pointer's step: where it is, whether it went down and whether it came up in this step.
    void ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released);
    // The pointer's state, or null when the module has not seen it.
    std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;
    // Over a UI object as of this frame; a pointer lifted this frame still counts for the rest of it.
    bool IsPointerOverGameObject(int pointerId) const;
    // The scroll delta reaches the handler of what the pointer is over, or of its nearest parent.
    void ProcessScroll(int pointerId, const Vector2& scrollDelta);

private:
    std::shared_ptr<EventSystem> System() const;
    void HandleEnterExit(PointerEventData& data, const std::shared_ptr<GameObject>& current,
                         const std::shared_ptr<PointerEventData>& shared);
    void Press(const std::shared_ptr<PointerEventData>& data, const std::shared_ptr<GameObject>& current);
    void Release(const std::shared_ptr<PointerEventData>& data, const std::shared_ptr<GameObject>& current);
    void Drag(const std::shared_ptr<PointerEventData>& data);
    // The update-selected event; whether a handler used it.
    bool SendUpdateSelected(EventSystem& system);
    void SendNavigation(EventSystem& system);
    // The direction to move the selection in this frame, if any.
    Vector2 NextMove();

    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    std::set<int> releasedOver_;
    bool activated_ = false;
    Vector2 lastMove_;
    float lastMoveTime_ = 0;
    int consecutiveMoves_ = 0;
};

} // namespace Engine
