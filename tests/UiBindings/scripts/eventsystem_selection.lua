-- The current event system, the selection and the two overloaded functions.
assert(EventSystem.current == nil)
local first = GameObject("first"):AddComponent(EventSystem.__id)
local second = GameObject("second"):AddComponent(EventSystem.__id)
assert(EventSystem.current == first, "the first enabled system is the current one")
EventSystem.current = second
assert(EventSystem.current == second)
EventSystem.current = nil
assert(EventSystem.current == second, "nil is no system to make current")
second.enabled = false
assert(EventSystem.current == first)

local es = first
es.sendNavigationEvents = false
es.pixelDragThreshold = 25
assert(es.sendNavigationEvents == false and es.pixelDragThreshold == 25)
local a, b = GameObject("a"), GameObject("b")
es.firstSelectedGameObject = a
assert(es.firstSelectedGameObject == a and es.currentSelectedGameObject == nil)
assert(es.isFocused == true and es.alreadySelecting == false)

-- One parameter: the object alone; two: the object and the event data, a pointer's included.
es:SetSelectedGameObject(a)
assert(es.currentSelectedGameObject == a)
local pointer = PointerEventData.New(es)
es:SetSelectedGameObject(b, pointer)
assert(es.currentSelectedGameObject == b)
es:SetSelectedGameObject(nil, nil)
assert(es.currentSelectedGameObject == nil)
es:SetSelectedGameObject(a, BaseEventData.New(es))
assert(es.currentSelectedGameObject == a)
es:SetSelectedGameObject(nil)
assert(es.currentSelectedGameObject == nil)
fails("Argument missmatch.", function() es:SetSelectedGameObject() end)
fails("Argument missmatch.", function() es:SetSelectedGameObject(a, 5) end)
fails("Argument missmatch.", function() es:SetSelectedGameObject(a, a) end)
fails("Argument missmatch.", function() es:SetSelectedGameObject(es) end)
fails("Argument missmatch.", function() es:SetSelectedGameObject(a, pointer, 1) end)
fails("NullReference", function() es.SetSelectedGameObject(nil, a) end)

-- The event data's selected object is the system's selection.
local data = BaseEventData.New(es)
data.selectedObject = b
assert(es.currentSelectedGameObject == b and data.selectedObject == b and pointer.selectedObject == b)
local orphan = BaseEventData.New(nil)
assert(orphan.selectedObject == nil)
fails("NullReference", function() orphan.selectedObject = a end)

-- No input module has seen a pointer: nothing is under one.
assert(es:IsPointerOverGameObject() == false and es:IsPointerOverGameObject(3) == false)
fails("Argument missmatch.", function() es:IsPointerOverGameObject("3") end)
fails("Argument missmatch.", function() es:IsPointerOverGameObject(1.5) end)
fails("Argument missmatch.", function() es:IsPointerOverGameObject(1, 2) end)
fails("NullReference", function() es.IsPointerOverGameObject(nil) end)

es:UpdateModules()
assert(es:ToString() == "<b>Selected:</b>b", es:ToString())
fails("Argument missmatch, expect 1, got 2", function() es:UpdateModules(1) end)
