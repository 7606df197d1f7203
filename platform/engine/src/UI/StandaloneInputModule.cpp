/*
 * Polls touch, mouse and keyboard state in Process and turns it into calls on UI handlers. Each
 * pointer id keeps one event-data object in pointers_; the mouse uses id -1 and keeps its entry,
 * while a touch loses its entry when it ends. Process updates the selected object first, then
 * takes each pointer through raycast, press and either release or hover and drag, and sends
 * navigation last, unless the selected object used its update event. Press records the press,
 * click and drag targets that Drag and Release rely on later.
 */
#include "Engine/UI/StandaloneInputModule.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Touch.h"
#include "Engine/UI/AxisEventData.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/PointerEventData.h"

#include <algorithm>

namespace Engine {

namespace {

// In seconds of unscaled time, so a slowed or paused time scale does not change double clicks or
// key repeat.
constexpr float DOUBLE_CLICK_TIME = 0.3f;
constexpr float MOVE_REPEAT_DELAY = 0.5f;
// Ten moves per second means 0.1 seconds between repeats.
constexpr float MOVES_PER_SECOND = 10;

template <class H> using Call = void (H::*)(const PointerEventDataPtr&);

// Calls one handler method on the target itself. The target may be null, for example when Release
// finds nothing pressed, and Execute then receives a null pointer.
template <class H>
void Send(const std::shared_ptr<GameObject>& target, const std::shared_ptr<PointerEventData>& data,
          Call<H> method) {
    ExecuteEvents::Execute<H>(target.get(), [&](H& handler) { (handler.*method)(data); });
}

// Returns null at the top of the hierarchy, which ends the upward walks below.
std::shared_ptr<GameObject> Parent(const std::shared_ptr<GameObject>& go) {
    Transform* parent = go->get_transform()->GetParentPointer();
    return parent ? parent->get_gameObject() : nullptr;
}

// Finds the nearest object that is an ancestor of both, counting each object as its own ancestor.
// For a button inside a panel, button and panel give the panel. The result is null when either
// argument is null or the two share no ancestor.
std::shared_ptr<GameObject> CommonRoot(const std::shared_ptr<GameObject>& a,
                                       const std::shared_ptr<GameObject>& b) {
    for (auto x = a; x; x = Parent(x)) {
        for (auto y = b; y; y = Parent(y)) {
            if (x == y)
                return x;
        }
    }
    return nullptr;
}

} // namespace

// System() looks for the EventSystem on this same object, so the component is declared as
// required.
std::vector<const Runtime::Type*> StandaloneInputModule::RequiredComponents() {
    return {&EventSystem::StaticType()};
}

std::shared_ptr<EventSystem> StandaloneInputModule::System() const {
    return GetComponent<EventSystem>();
}

// Looks up without inserting, unlike the indexing in ProcessPointer, so asking about an unknown id
// leaves the map unchanged.
std::shared_ptr<PointerEventData> StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second;
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    // Release clears pointerEnter and a finished touch loses its entry, so this set is what still
    // reports a pointer lifted over an object. It holds until the next Process clears it.
    if (releasedOver_.contains(pointerId))
        return true;
    auto data = GetPointerData(pointerId);
    return data && Object::IsAlive(data->pointerEnter);
}

void StandaloneInputModule::Process() {
    auto system = System();
    if (!system)
        return;
    releasedOver_.clear();
    if (!activated_) {
        activated_ = true;
        // The initial selection is applied once, in the first Process that finds an EventSystem,
        // and an existing selection is kept.
        if (!system->get_currentSelectedGameObject() && system->get_firstSelectedGameObject())
            system->SetSelectedGameObject(system->get_firstSelectedGameObject());
    }
    // A handler that uses this event, as TextEditSession::TakeQueuedKeys does while focused, keeps
    // the arrow, Submit and Cancel input of this frame from becoming navigation.
    bool used = SendUpdateSelected(*system);
    const auto& touches = Input::get_touches();
    if (!touches.empty()) {
        // A touch handler may change the input; the touches as they were are processed.
        auto snapshot = touches;
        for (const Touch& touch : snapshot) {
            bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, released);
            // A later touch with the same finger id then starts with new data instead of the old
            // position and targets.
            if (released)
                pointers_.erase(touch.fingerId);
        }
    } else if (Input::get_mousePresent()) {
        // The mouse is read only in frames without touches.
        Vector3 mouse = Input::get_mousePosition();
        ProcessPointer(-1, {mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
        // Must follow ProcessPointer, which creates the entry and stores the raycast that decides
        // where the scroll goes.
        ProcessScroll(-1, Input::get_mouseScrollDelta());
    }
    if (!used && system->get_sendNavigationEvents())
        SendNavigation(*system);
}

void StandaloneInputModule::ProcessScroll(int pointerId, const Vector2& scrollDelta) {
    auto data = GetPointerData(pointerId);
    if (!data || scrollDelta.get_sqrMagnitude() == 0)
        return;
    data->scrollDelta = scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data->pointerCurrentRaycast.gameObject.get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
    // The data object lives on across frames, so the scroll amount is cleared before other events
    // are sent with it.
    data->scrollDelta = {};
}

bool StandaloneInputModule::SendUpdateSelected(EventSystem& system) {
    auto selected = system.get_currentSelectedGameObject();
    if (!selected)
        return false;
    // A new event for each call, so the used flag returned reflects only the handlers run here.
    auto data =
        std::make_shared<BaseEventData>(std::static_pointer_cast<EventSystem>(system.shared_from_this()));
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    return data->get_used();
}

// Returns the move due this frame, or zero. With Right pressed at 2.0 seconds and held, it moves
// at 2.0, again just after 2.5, and then about every 0.1 seconds. consecutiveMoves_, lastMoveTime_
// and lastMove_ carry this state between calls.
Vector2 StandaloneInputModule::NextMove() {
    // The arrows held (the last of several wins), and whether one went down this frame.
    Vector2 move;
    bool pressed = false;
    const std::pair<KeyCode, Vector2> arrows[] = {{KeyCode::LeftArrow, {-1, 0}},
                                                  {KeyCode::RightArrow, {1, 0}},
                                                  {KeyCode::UpArrow, {0, 1}},
                                                  {KeyCode::DownArrow, {0, -1}}};
    for (const auto& [key, direction] : arrows) {
        if (Input::GetKey(key))
            move = direction;
        pressed = pressed || Input::GetKeyDown(key);
    }
    if (move.get_sqrMagnitude() == 0) {
        // Letting go of the arrows restarts the count, so the next press is a first move with the
        // long delay after it, even in the same direction.
        consecutiveMoves_ = 0;
        return {};
    }
    // A press moves at once; a held arrow moves again after the repeat delay, then at the repeat rate.
    const float now = Time::get_unscaledTime();
    // Positive only for the same direction: after Right, another Right gives 1, Left gives -1 and
    // Up gives 0.
    const bool sameWay = Vector2::Dot(move, lastMove_) > 0;
    if (!pressed) {
        // A change of direction without a new press, such as letting go of Right while Left is
        // still held, waits only the short interval.
        const float wait = sameWay && consecutiveMoves_ == 1 ? MOVE_REPEAT_DELAY : 1 / MOVES_PER_SECOND;
        if (now <= lastMoveTime_ + wait)
            return {};
    }
    consecutiveMoves_ = sameWay ? consecutiveMoves_ + 1 : 1;
    lastMoveTime_ = now;
    lastMove_ = move;
    return move;
}

void StandaloneInputModule::SendNavigation(EventSystem& system) {
    auto events = std::static_pointer_cast<EventSystem>(system.shared_from_this());
    // NextMove is called even when nothing is selected, so its repeat timing advances either way.
    if (Vector2 move = NextMove(); move.get_sqrMagnitude() > 0) {
        if (auto selected = system.get_currentSelectedGameObject()) {
            auto axis = std::make_shared<AxisEventData>(events);
            axis->moveVector = move;
            // NextMove returns a move along one axis only, so the signs are enough to name the
            // direction.
            axis->moveDir = move.x < 0   ? MoveDirection::Left
                            : move.x > 0 ? MoveDirection::Right
                            : move.y > 0 ? MoveDirection::Up
                                         : MoveDirection::Down;
            ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(axis); });
            // A move that was used also holds back Submit and Cancel for this frame.
            if (axis->get_used())
                return;
        }
    }
    // Read again because OnMove may have changed the selection.
    auto selected = system.get_currentSelectedGameObject();
    if (!selected)
        return;
    // Submit and Cancel share one event, so a handler that uses Submit stops Cancel in the same
    // frame.
    auto data = std::make_shared<BaseEventData>(events);
    if (Input::GetButtonDown("Submit"))
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    if (!data->get_used() && Input::GetButtonDown("Cancel"))
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
}

void StandaloneInputModule::ProcessPointer(int pointerId, const Vector2& position, bool pressed,
                                           bool released) {
    auto system = System();
    if (!system)
        return;
    // Indexing creates an empty entry for an unknown id, and that null marks the pointer as new.
    auto& slot = pointers_[pointerId];
    bool fresh = !slot;
    if (fresh) {
        slot = std::make_shared<PointerEventData>(system);
        slot->pointerId = pointerId;
    }
    // A separate owner keeps the data alive while handlers run, even if the map entry is removed
    // meanwhile.
    auto data = slot;
    data->Reset();
    // Computed before position is overwritten: from (100, 50) to (104, 47) gives (4, -3). A new
    // pointer or a press gives zero, because the way from an older position is not movement of
    // this press.
    data->delta = fresh || pressed ? Vector2() : position - data->position;
    data->position = position;
    data->button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    // Hits without an object are skipped, and the order of the results decides which of the others
    // wins.
    auto first = std::find_if(results.begin(), results.end(),
                              [](const RaycastResult& r) { return r.gameObject != nullptr; });
    data->pointerCurrentRaycast = first == results.end() ? RaycastResult() : *first;
    auto current = data->pointerCurrentRaycast.gameObject;

    // A press and a release may arrive in the same call; both then run, in this order, and the
    // drag step is skipped.
    if (pressed)
        Press(data, current);
    if (released) {
        // Recorded before Release, which clears pointerEnter.
        if (Object::IsAlive(data->pointerEnter) || current)
            releasedOver_.insert(pointerId);
        Release(data, current);
        // Going on would enter the object again right after Release has left it. A mouse still
        // over it is entered again by the next Process.
        return;
    }
    HandleEnterExit(*data, current, data);
    Drag(data);
}

// Moves the hover from pointerEnter to current, leaving shared ancestors alone. From an icon to a
// label in the same panel, the icon gets an exit and the label an enter, while the panel gets
// neither.
void StandaloneInputModule::HandleEnterExit(PointerEventData& data,
                                            const std::shared_ptr<GameObject>& current,
                                            const std::shared_ptr<PointerEventData>& shared) {
    // Covers leaving everything and arriving from nothing. In the second case the leftover list is
    // emptied and the code below enters the whole chain up to the top.
    if (!current || !data.pointerEnter) {
        // Scripts share the list: it may hold anything of its element type, null included.
        auto hovered = Runtime::CheckNotNull(data.hovered).Items();
        for (const auto& go : hovered)
            Send<IPointerExitHandler>(go.As<std::shared_ptr<GameObject>>(), shared,
                                      &IPointerExitHandler::OnPointerExit);
        data.hovered->Clear();
        if (!current) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == current)
        return;
    auto root = CommonRoot(current, data.pointerEnter);
    if (data.pointerEnter) {
        for (auto t = data.pointerEnter; t && t != root; t = Parent(t)) {
            Send<IPointerExitHandler>(t, shared, &IPointerExitHandler::OnPointerExit);
            // The list may hold the same object more than once, so removal repeats until nothing
            // is found.
            while (Runtime::CheckNotNull(data.hovered).Remove(Runtime::Value(t))) {
            }
        }
    }
    // Changed between the two walks: exit handlers still see the old object, enter handlers
    // already see the new one.
    data.pointerEnter = current;
    for (auto t = current; t && t != root; t = Parent(t)) {
        Send<IPointerEnterHandler>(t, shared, &IPointerEnterHandler::OnPointerEnter);
        Runtime::CheckNotNull(data.hovered).Add(Runtime::Value(t));
    }
}

void StandaloneInputModule::Press(const std::shared_ptr<PointerEventData>& data,
                                  const std::shared_ptr<GameObject>& current) {
    data->eligibleForClick = true;
    data->delta = {};
    data->dragging = false;
    data->useDragThreshold = true;
    data->pressPosition = data->position;
    data->pointerPressRaycast = data->pointerCurrentRaycast;
    // Brings the hover up to date first, so a touch that was never over the object sends enter
    // before pointer down.
    HandleEnterExit(*data, current, data);
    // A press elsewhere than on the selection (or on nothing) deselects it.
    auto system = System();
    if (system && ExecuteEvents::GetEventHandler<ISelectHandler>(current.get()) !=
                      system->get_currentSelectedGameObject())
        system->SetSelectedGameObject(nullptr, data);

    auto pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks still counts as the pressed one, so its repeated clicks
    // can be counted.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    float now = Time::get_unscaledTime();
    // Compared before set_pointerPress stores this press. Presses on one object at 1.0, 1.2 and
    // 1.6 seconds give counts of 1, 2 and 1, since the last gap is 0.4.
    if (pressed && pressed == data->get_lastPress() && now - data->clickTime < DOUBLE_CLICK_TIME)
        ++data->clickCount;
    else
        data->clickCount = 1;
    data->clickTime = now;
    data->set_pointerPress(pressed);
    data->rawPointerPress = current;
    data->pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    data->pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current.get());
    // Tells the drag target before any movement, so it can prepare; Slider turns off the drag
    // threshold here.
    if (data->pointerDrag)
        Send<IInitializePotentialDragHandler>(data->pointerDrag, data,
                                              &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Order matters for handlers: up, click and drop run while the press and drag fields are still
// set, whereas OnEndDrag runs after the press fields are cleared but with pointerDrag still in
// place.
void StandaloneInputModule::Release(const std::shared_ptr<PointerEventData>& data,
                                    const std::shared_ptr<GameObject>& current) {
    Send<IPointerUpHandler>(data->get_pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    // The object under the pointer must resolve to the same click handler as at the press, so
    // sliding off a button before lifting gives no click. A drag that took over the press has
    // already cleared eligibleForClick.
    if (data->pointerClick && data->pointerClick == clickHandler && data->eligibleForClick)
        Send<IPointerClickHandler>(data->pointerClick, data, &IPointerClickHandler::OnPointerClick);
    if (data->pointerDrag && data->dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current.get(),
                                                      [&](IDropHandler& h) { h.OnDrop(data); });
    data->eligibleForClick = false;
    data->set_pointerPress(nullptr);
    data->rawPointerPress = nullptr;
    data->pointerClick = nullptr;
    if (data->pointerDrag && data->dragging)
        Send<IEndDragHandler>(data->pointerDrag, data, &IEndDragHandler::OnEndDrag);
    data->dragging = false;
    data->pointerDrag = nullptr;
    // A lifted pointer leaves whatever it was over.
    HandleEnterExit(*data, nullptr, data);
}

void StandaloneInputModule::Drag(const std::shared_ptr<PointerEventData>& data) {
    if (!data->IsPointerMoving() || !data->pointerDrag)
        return;
    if (!data->dragging) {
        auto system = System();
        // Ten pixels apply when there is no event system to ask.
        float threshold = system ? static_cast<float>(system->get_pixelDragThreshold()) : 10.0f;
        // Squared lengths avoid a square root: with threshold 10, a move of (6, 8) gives 100
        // against 100 and starts the drag.
        if (!data->useDragThreshold ||
            (data->pressPosition - data->position).get_sqrMagnitude() >= threshold * threshold) {
            Send<IBeginDragHandler>(data->pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
            data->dragging = true;
        }
    }
    if (!data->dragging)
        return;
    // When the drag belongs to another object than the press, such as a scrolling parent of a
    // button, the pressed object gets its pointer up now and can no longer be clicked. If both are
    // the same object, the press stays.
    if (data->get_pointerPress() != data->pointerDrag) {
        Send<IPointerUpHandler>(data->get_pointerPress(), data, &IPointerUpHandler::OnPointerUp);
        data->eligibleForClick = false;
        data->set_pointerPress(nullptr);
        data->rawPointerPress = nullptr;
    }
    // Also runs in the frame that began the drag, so OnBeginDrag is followed directly by a first
    // OnDrag.
    Send<IDragHandler>(data->pointerDrag, data, &IDragHandler::OnDrag);
}

} // namespace Engine
