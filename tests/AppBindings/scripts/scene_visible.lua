-- The four template components: each is added by type id, found by its base's, and switches its scene
-- object's activity only when the visible flag changes.
for _, class in ipairs({PrefabBehaviour, ActorBehaviour, UIBehaviour, EffectBehaviour}) do
    local name = class.__type
    local go = GameObject("template " .. name)
    local prefab = go:AddComponent(class.__id)
    assert(prefab.__type == name, name .. " is pushed under its own class")
    assert(rawequal(go:GetComponent(PrefabBehaviour.__id), prefab), name .. " is a PrefabBehaviour")
    assert(prefab:GetVisible() == true, name .. " starts as visible as its active object")

    prefab:SetVisible(true)
    assert(go.activeSelf and prefab:GetVisible(), name .. ": the same value changes nothing")
    prefab:SetVisible(false)
    assert(prefab:GetVisible() == false and go.activeSelf == false, name .. " hides its object")
    prefab:SetVisible(true)
    assert(prefab:GetVisible() == true and go.activeSelf == true, name .. " shows its object")

    -- The flag is what SetVisible stored, not the object's activity since.
    go:SetActive(false)
    assert(prefab:GetVisible() == true)
    prefab:SetVisible(true)
    assert(go.activeSelf == false, name .. ": a value equal to the flag does nothing")
end
assert(UIBehaviour.__type == "UIBehaviour" and UIBehaviour.__id ~= nil)

-- A component made by New belongs to no scene object: it reads as hidden, and showing it fails.
for _, class in ipairs({PrefabBehaviour, ActorBehaviour, UIBehaviour, EffectBehaviour}) do
    local loose = class.New()
    assert(loose.__type == class.__type)
    assert(loose:GetVisible() == false)
    fails("Object reference not set to an instance of an object", loose.SetVisible, loose, true)
    assert(loose:GetVisible() == false, "a failed SetVisible keeps the flag")
end

local prefab = GameObject("args"):AddComponent(PrefabBehaviour.__id)
fails("Argument missmatch, expect 2, got 1", prefab.SetVisible, prefab)
fails("Bad type of argument 2", prefab.SetVisible, prefab, "yes")
fails("Argument missmatch, expect 1, got 2", prefab.GetVisible, prefab, true)
fails("Object reference not set to an instance of an object", prefab.GetVisible, nil)
