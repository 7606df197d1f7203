-- A canvas renderer driven directly: colour and alpha, materials through both dispatchers, pop materials,
-- textures, mesh, clipping, and the values that cross as copies.
local go = GameObject.New("Element")
local r = go:AddComponent(CanvasRenderer.__id)
local shader = Shader.Find("UI/Default")
local a, b = Material.New(shader), Material.New(shader)
local texture = Texture2D.New(8, 8)

-- Colour and alpha: the alpha is the colour's.
local c = r:GetColor()
assert(near(c.r, 1) and near(c.a, 1) and near(r:GetAlpha(), 1), "white at first")
r:SetColor(Color(0.5, 0.25, 1, 0.75))
assert(near(r:GetColor().g, 0.25) and near(r:GetAlpha(), 0.75))
r:SetAlpha(0.2)
assert(near(r:GetAlpha(), 0.2) and near(r:GetColor().b, 1) and near(r:GetColor().a, 0.2))
c = r:GetColor()
c.r = 0
assert(near(r:GetColor().r, 0.5), "the colour read is a copy")

-- SetMaterial: an integer third argument selects the index form, a texture or nil the texture form.
assert(r.materialCount == 0 and r:GetMaterial() == nil)
r:SetMaterial(a, 2)
assert(r.materialCount == 3 and r:GetMaterial(2) == a and r:GetMaterial(0) == nil)
r:SetMaterial(b, texture)
assert(r:GetMaterial() == b and r:GetMaterial(0) == b and r:GetMaterial(2) == a)
assert(CanvasProbe.Texture(r) == texture, "the texture form sets the texture")
r:SetMaterial(a, nil)
assert(r:GetMaterial() == a and CanvasProbe.Texture(r) == nil, "nil is the texture form with no texture")
r:SetMaterial(a, RenderTexture.New(4, 4, 0))
assert(CanvasProbe.Texture(r).__type == "RenderTexture", "any texture class passes")
local cases = {
    {"a string index", function() r:SetMaterial(a, "2") end},
    {"a material as texture", function() r:SetMaterial(a, b) end},
    {"two arguments", function() r:SetMaterial(a) end},
    {"GetMaterial with three arguments", function() return r:GetMaterial(0, 1) end},
    {"GetMaterial with a string", function() return r:GetMaterial("0") end},
}
for _, case in ipairs(cases) do
    local ok, err = pcall(case[2])
    assert(not ok and tostring(err):find("Argument missmatch.", 1, true), case[1] .. ": " .. tostring(err))
end
assert(r.materialCount == 3 and r:GetMaterial(0) == a, "a refused call changes nothing")

-- Material slots: the count may grow and shrink; a negative slot is refused.
assert(r:GetMaterial(10) == nil, "a slot beyond the count reads as nil")
r.materialCount = 1
assert(r.materialCount == 1 and r:GetMaterial(2) == nil and r:GetMaterial(0) == a)
r.materialCount = 3
assert(r:GetMaterial(2) == nil, "a shrunk count dropped the material beyond it")
fails("ArgumentOutOfRange", function() r:SetMaterial(a, -1) end)
fails("ArgumentOutOfRange", function() r.materialCount = -2 end)
fails("ArgumentOutOfRange", function() return r:GetMaterial(-1) end)
assert(r.materialCount == 3)

-- Pop materials have their own slots.
assert(r.popMaterialCount == 0 and r:GetPopMaterial(0) == nil)
r:SetPopMaterial(b, 1)
assert(r.popMaterialCount == 2 and r:GetPopMaterial(1) == b and r:GetMaterial(1) == nil)
r.popMaterialCount = 0
assert(r:GetPopMaterial(1) == nil)
fails("Argument missmatch, expect 3, got 2", function() r:SetPopMaterial(b) end)

-- Textures and the mesh cross by reference.
r:SetTexture(texture)
r:SetAlphaTexture(texture)
assert(CanvasProbe.Texture(r) == texture and CanvasProbe.AlphaTexture(r) == texture)
r:SetAlphaTexture(nil)
assert(CanvasProbe.AlphaTexture(r) == nil)
local mesh = Mesh()
r:SetMesh(mesh)
assert(r:GetMesh() == mesh and r:GetMesh().__type == "Mesh")
r:Clear()
assert(r:GetMesh() == nil, "Clear drops the geometry")

-- Flags.
for _, name in ipairs({"hasPopInstruction", "cullTransparentMesh", "cull"}) do
    assert(r[name] == false, name)
    r[name] = true
    assert(r[name] == true, name)
end

-- Rectangle clipping, and the softness crossing by value.
assert(not r.hasRectClipping)
r:EnableRectClipping(Rect(1, 2, 30, 40))
local clip = CanvasProbe.ClipRect(r)
assert(r.hasRectClipping and near(clip.x, 1) and near(clip.height, 40))
r:DisableRectClipping()
assert(not r.hasRectClipping)
local soft = r.clippingSoftness
assert(near(soft.x, 0) and near(soft.y, 0))
soft.x = 9
assert(near(r.clippingSoftness.x, 0), "the softness read is a copy")
r.clippingSoftness = Vector2(3, 4)
assert(near(r.clippingSoftness.x, 3) and near(r.clippingSoftness.y, 4), "writing the variable reaches it")

for _, name in ipairs({"absoluteDepth", "relativeDepth", "hasMoved", "hasRectClipping"}) do
    fails("read-only", function() r[name] = r[name] end)
end

-- A nil receiver passes the dispatchers' receiver test, then fails like every other member.
local setMaterial, getMaterial, getAlpha = r.SetMaterial, r.GetMaterial, r.GetAlpha
local nilCases = {
    function() setMaterial(nil, a, 0) end,
    function() setMaterial(nil, a, texture) end,
    function() return getMaterial(nil) end,
    function() return getMaterial(nil, 0) end,
    function() return getAlpha(nil) end,
}
for i, f in ipairs(nilCases) do
    local ok, err = pcall(f)
    assert(not ok and tostring(err):find("NullReference", 1, true), "nil receiver " .. i .. ": " .. tostring(err))
end
