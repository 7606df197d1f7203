-- Toggles in a group: one on at a time; the group keeps its last one on unless switching off is allowed.
local group = GameObject("group"):AddComponent(RectTransform.__id).gameObject:AddComponent(ToggleGroup.__id)
local function toggle(name)
    local t = GameObject(name):AddComponent(RectTransform.__id).gameObject:AddComponent(Toggle.__id)
    t.group = group
    return t
end
local a, b, c = toggle("a"), toggle("b"), toggle("c")
assert(group.group == nil and a.group == group)
assert(not group:AnyTogglesOn() and group:GetFirstActiveToggle() == nil)

a.isOn = true
assert(group:GetFirstActiveToggle() == a)
b.isOn = true
assert(b.isOn and not a.isOn and not c.isOn, "turning one on turns the others off")

b.isOn = false
assert(b.isOn, "the group keeps its last toggle on")
group.allowSwitchOff = true
b.isOn = false
assert(not b.isOn and not group:AnyTogglesOn())

c:SetIsOnWithoutNotify(true)
a:SetIsOnWithoutNotify(true)
assert(a.isOn and not c.isOn, "without listeners, the group still keeps one on")

group.allowSwitchOff = false
group:SetAllTogglesOff(false)
assert(not group:AnyTogglesOn(), "all off, allowed or not")
assert(group.allowSwitchOff == false, "the setting is restored")
group:EnsureValidState()
assert(a.isOn and group:GetFirstActiveToggle() == a, "one must be on: the first")

fails("Argument missmatch, expect 2, got 1", group.SetAllTogglesOff, group)

-- A toggle of no group is refused; once registered it is taken.
local loose = GameObject("loose"):AddComponent(RectTransform.__id).gameObject:AddComponent(Toggle.__id)
fails("is not part of ToggleGroup", group.NotifyToggleOn, group, loose, true)
group:RegisterToggle(loose)
loose:SetIsOnWithoutNotify(true)
group:NotifyToggleOn(loose, false)
assert(loose.isOn and not a.isOn)
group:UnregisterToggle(loose)
fails("is not part of ToggleGroup", group.NotifyToggleOn, group, loose, true)
fails("NullReference", group.RegisterToggle, group, nil)

-- A click or a submit flips an interactable toggle; transitions cross as plain integers.
group.allowSwitchOff = true
b:OnSubmit(nil)
assert(b.isOn)
b.interactable = false
b:OnSubmit(nil)
assert(b.isOn, "not interactable: no change")
b.toggleTransition = 7
assert(b.toggleTransition == 7)
b:Rebuild(CanvasUpdate and CanvasUpdate.Layout or 1)
b:Rebuild(42)
