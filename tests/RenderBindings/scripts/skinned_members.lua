-- A skinned renderer's settings, bones, root bone, mesh and blend-shape weights.
local skin = SkinnedMeshRenderer.New()
assert(skin.__type == "SkinnedMeshRenderer" and skin.__id == SkinnedMeshRenderer.__id)
assert(SkinnedMeshRenderer().__type == "SkinnedMeshRenderer", "the call form")
fails("Argument missmatch, expect 0, got 1", function() return SkinnedMeshRenderer.New(nil) end)
fails("NullReferenceException", function() return skin.gameObject end)

assert(skin.updateWhenOffscreen == false and skin.forceMatrixRecalculationPerRender == false)
assert(skin.skinnedMotionVectors == true)
for _, name in ipairs({"updateWhenOffscreen", "forceMatrixRecalculationPerRender", "skinnedMotionVectors"}) do
    local before = skin[name]
    skin[name] = not before
    assert(skin[name] == not before, name)
end
fails("Bad type of argument 2", function() skin.updateWhenOffscreen = 1 end)

-- The root bone comes back under its exact class.
assert(skin.rootBone == nil)
local hip = GameObject("hip").transform
skin.rootBone = hip
assert(skin.rootBone == hip and skin.rootBone.__type == "Transform")
local panel = GameObject("panel"):AddComponent(RectTransform.__id)
skin.rootBone = panel
assert(skin.rootBone.__type == "RectTransform")
skin.rootBone = nil
assert(skin.rootBone == nil)
fails("Bad type of argument 2", function() skin.rootBone = GameObject("not a transform") end)

local mesh = Mesh.New()
skin.sharedMesh = mesh
assert(skin.sharedMesh == mesh and skin.sharedMesh.__type == "Mesh")
skin.sharedMesh = nil
assert(skin.sharedMesh == nil)

-- Bones cross as an "Array" of transforms, both ways.
assert(skin.bones.Length == 0)
local bones = Array.New(Transform.__id, 3)
bones[0] = hip; bones[1] = panel; bones[2] = GameObject("knee").transform
skin.bones = bones
local back = skin.bones
assert(back.__type == "Array" and back.Length == 3)
assert(back[0] == hip and back[1].__type == "RectTransform" and back[2].gameObject.name == "knee")
bones[0] = nil
assert(skin.bones[0] == hip, "the renderer keeps its own list")
local list = List.New(Transform.__id)
list:Add(hip)
fails("Bad type of argument 2, expect 'Array', got 'List'", function() skin.bones = list end)
fails("InvalidCast", function() skin.bones = Array.New(30, 1) end)
assert(skin.bones.Length == 3, "a refused array changes nothing")
skin.bones = nil
assert(skin.bones.Length == 0, "nil is no bones")

-- Blend-shape weights pass unchanged, by any integer index and any number.
assert(skin:GetBlendShapeWeight(0) == 0)
skin:SetBlendShapeWeight(2, 42.5)
skin:SetBlendShapeWeight(3, 7)
assert(near(skin:GetBlendShapeWeight(2), 42.5) and near(skin:GetBlendShapeWeight(3), 7))
assert(select("#", skin:SetBlendShapeWeight(0, 1)) == 0)
fails("Argument missmatch, expect 3, got 2", function() skin:SetBlendShapeWeight(1) end)
fails("Argument missmatch, expect 2, got 1", function() return skin.GetBlendShapeWeight(skin) end)
fails("Bad type of argument 2", function() return skin:GetBlendShapeWeight(1.5) end)
fails("ArgumentOutOfRangeException", function() skin:SetBlendShapeWeight(-1, 5) end)
fails("NullReferenceException", function() return skin.GetBlendShapeWeight(nil, 0) end)
