-- A skinned renderer is a "Renderer" and a "Component": their members work on it.
local go = GameObject("skinned")
local skin = go:AddComponent(SkinnedMeshRenderer.__id)
assert(go:GetComponent(SkinnedMeshRenderer.__id) == skin)
assert(go:GetComponent(Renderer.__id).__type == "SkinnedMeshRenderer", "pushed under its exact class")
assert(skin.gameObject == go and skin.transform == go.transform)
skin.enabled = false
assert(skin.enabled == false)
skin.sortingOrder = 5
assert(skin.sortingOrder == 5)
local trail = go:AddComponent(TrailRenderer.__id)
trail.enabled = false
assert(trail.enabled == false and trail.gameObject == go)
