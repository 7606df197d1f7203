#pragma once

namespace Engine {

// Whether an event was taken care of.
enum class EventHandle { Unused = 0, Used = 1 };

// The UI events an event trigger can answer.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// The direction of a navigation move.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

} // namespace Engine
