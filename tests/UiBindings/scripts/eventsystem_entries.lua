-- The event-system classes, their bases and their entries; the five enumeration modules.
assert(EventSystem.__type == "EventSystem" and BaseRaycaster.__type == "BaseRaycaster")
assert(BaseEventData.__type == "BaseEventData" and PointerEventData.__type == "PointerEventData")
assert(RaycastResult.__type == "RaycastResult" and EventTrigger.__type == "EventTrigger")
assert(BaseEventData.New ~= nil and PointerEventData.New ~= nil)
assert(EventSystem.New == nil and BaseRaycaster.New == nil and RaycastResult.New == nil and EventTrigger.New == nil)

checkEntries("EventSystem", EventSystem, joinEntries({current = "rw"}, entryNames("SetUITookitEventSystemOverride", "f")))

local es = GameObject("es"):AddComponent(EventSystem.__id)
assert(getmetatable(es).__name == "EventSystem")
checkEntries("EventSystem object", es, joinEntries(
    entryNames("sendNavigationEvents pixelDragThreshold firstSelectedGameObject", "rw"),
    entryNames("currentSelectedGameObject isFocused alreadySelecting", "ro"),
    entryNames("UpdateModules SetSelectedGameObject RaycastAll IsPointerOverGameObject ToString", "f")))
-- The UI behaviour base's entries reach the event system.
assert(es:IsActive() == true and es:IsDestroyed() == false)
assert(es.enabled == true and es.gameObject.name == "es")

local data = PointerEventData.New(es)
assert(getmetatable(data).__name == "PointerEventData")
checkEntries("PointerEventData", data, joinEntries(
    entryNames([[hovered pointerEnter rawPointerPress pointerDrag pointerClick pointerPress
        pointerCurrentRaycast pointerPressRaycast eligibleForClick useDragThreshold dragging fullyExited reentered
        displayIndex pointerId clickCount clickTime pressure tangentialPressure altitudeAngle azimuthAngle twist
        position delta pressPosition scrollDelta tilt radius radiusVariance button selectedObject]], "rw"),
    entryNames("lastPress enterEventCamera pressEventCamera", "ro"),
    entryNames("IsPointerMoving IsScrolling ToString", "f")))

local base = BaseEventData.New(es)
assert(getmetatable(base).__name == "BaseEventData")
checkEntries("BaseEventData", base, {selectedObject = "rw"})
assert(base.IsPointerMoving == nil)
fails("Argument missmatch, expect 1, got 0", function() return BaseEventData.New() end)
fails("Bad type of argument 1, expect 'EventSystem'", function() return PointerEventData.New(data) end)

local r = data.pointerCurrentRaycast
assert(getmetatable(r).__name == "RaycastResult")
checkEntries("RaycastResult", r, joinEntries(
    entryNames([[module gameObject distance index depth sortingGroupID sortingGroupOrder sortingLayer sortingOrder
        displayIndex worldPosition worldNormal screenPosition]], "rw"),
    entryNames("isValid", "ro"), entryNames("Clear ToString", "f")))

local trigger = GameObject("trigger"):AddComponent(EventTrigger.__id)
assert(getmetatable(trigger).__name == "EventTrigger")
checkEntries("EventTrigger", trigger, joinEntries({triggers = "rw"}, entryNames([[OnPointerEnter OnPointerExit
    OnDrag OnDrop OnPointerDown OnPointerUp OnPointerClick OnSelect OnDeselect OnScroll OnUpdateSelected
    OnInitializePotentialDrag OnBeginDrag OnEndDrag OnSubmit OnCancel]], "f")))
assert(trigger.OnMove == nil, "the move handler is not bound")
assert(trigger.enabled == true and trigger.useGUILayout == true)

-- The enumeration modules, with exactly their constants.
local modules = {
    EventHandle = {Unused = 0, Used = 1},
    EventTriggerType = {PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4,
        Drag = 5, Drop = 6, Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11,
        InitializePotentialDrag = 12, BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16},
    MoveDirection = {Left = 0, Up = 1, Right = 2, Down = 3, None = 4},
    PointerEventData_FramePressState = {Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3},
    PointerEventData_InputButton = {Left = 0, Right = 1, Middle = 2},
}
for name, constants in pairs(modules) do
    local module = _G[name]
    assert(module ~= nil, name)
    for key, value in pairs(constants) do
        assert(module[key] == value and math.type(module[key]) == "integer", name .. "." .. key)
    end
end
