-- The event-system classes, their bases and their entries; the five enumeration modules.
assert(EventSystem.__type == "EventSystem" and BaseRaycaster.__type == "BaseRaycaster")
assert(BaseEventData.__type == "BaseEventData" and PointerEventData.__type == "PointerEventData")
assert(RaycastResult.__type == "RaycastResult" and EventTrigger.__type == "EventTrigger")
assert(BaseEventData.New ~= nil and PointerEventData.New ~= nil)
assert(EventSystem.New == nil and BaseRaycaster.New == nil and RaycastResult.New == nil and EventTrigger.New == nil)

checkSurface("EventSystem", EventSystem, "EventSystem")

local es = GameObject("es"):AddComponent(EventSystem.__id)
assert(getmetatable(es).__name == "EventSystem")
checkSurface("EventSystem object", es, "EventSystem")
-- The UI behaviour base's entries reach the event system.
assert(es:IsActive() == true and es:IsDestroyed() == false)
assert(es.enabled == true and es.gameObject.name == "es")

local data = PointerEventData.New(es)
assert(getmetatable(data).__name == "PointerEventData")
checkSurface("PointerEventData", data, "PointerEventData")

local base = BaseEventData.New(es)
assert(getmetatable(base).__name == "BaseEventData")
checkSurface("BaseEventData", base, "BaseEventData")
assert(base.IsPointerMoving == nil)
fails("Argument missmatch, expect 1, got 0", function() return BaseEventData.New() end)
fails("Bad type of argument 1, expect 'EventSystem'", function() return PointerEventData.New(data) end)

local r = data.pointerCurrentRaycast
assert(getmetatable(r).__name == "RaycastResult")
checkSurface("RaycastResult", r, "RaycastResult")

local trigger = GameObject("trigger"):AddComponent(EventTrigger.__id)
assert(getmetatable(trigger).__name == "EventTrigger")
checkSurface("EventTrigger", trigger, "EventTrigger")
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
