local go = GameObject.New("panel")
local ui = go:AddComponent(EventSystems_UIBehaviour.__id)
assert(ui.__type == "EventSystems_UIBehaviour")
assert(EventSystems_UIBehaviour.__id ~= UIBehaviour.__id, "the application's scene component is another class")
assert(ui:IsActive() == true and ui:IsDestroyed() == false)

-- Active means enabled on an active scene object.
ui.enabled = false
assert(ui:IsActive() == false)
ui.enabled = true
go:SetActive(false)
assert(ui:IsActive() == false)
go:SetActive(true)
assert(ui:IsActive() == true)

fails("Argument missmatch, expect 1, got 2", ui.IsActive, ui, true)
fails("Argument missmatch, expect 1, got 2", ui.IsDestroyed, ui, true)

UObject.DestroyImmediate(ui)
assert(ui:IsDestroyed() == true)
assert(go:GetComponent(EventSystems_UIBehaviour.__id) == nil)
