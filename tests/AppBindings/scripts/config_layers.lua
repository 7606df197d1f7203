-- The names are constants; the numbers are the engine's for those exact names, so "Ignore RayCast"
-- (as the system spells it) is a layer the engine table here does not have.
local names = {Default = "Default", TransparentFx = "TransparentFX", IgnoreRaycast = "Ignore RayCast",
               Water = "Water", UI = "UI", Terrain = "Terrain", Character = "Character"}
for member, value in pairs(names) do
    assert(LayerName[member] == value, "LayerName." .. member .. " reads " .. tostring(LayerName[member]))
end
local numbers = {Default = 0, TransparentFx = 1, IgnoreRaycast = -1, Water = 4, UI = 5, Terrain = 12, Character = 13}
for member, value in pairs(numbers) do
    assert(LayerID[member] == value, "LayerID." .. member .. " reads " .. tostring(LayerID[member]))
    assert(math.type(LayerID[member]) == "integer")
end
-- The depth bands follow the layers where the engine put them.
assert(SceneLayer.GetFarDepth(LayerID.Terrain) == 900 and SceneLayer.GetFarDepth(LayerID.Character) == 800)
assert(SceneLayer.GetFarDepth(8) == -1 and SceneLayer.GetFarDepth(9) == -1)
