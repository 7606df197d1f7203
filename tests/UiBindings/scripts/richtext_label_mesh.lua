-- Mesh rebuilds, and the forms each label registers for itself.
-- The test puts the label on a scene object with a canvas renderer.
local label = GameObject.Find("label"):GetComponent(ScribaVell.__id)
label.fontSize = 10
label.text = "ab c"
local mesh = label.mesh
assert(getmetatable(mesh).__name == "Mesh" and label.mesh == mesh)
label:ForceMeshUpdate(false, false)
assert(mesh.vertexCount == 12, "one quad per visible character")
assert(label.canvasRenderer ~= nil)
label.maxVisibleCharacters = 1
label:Rebuild(3) -- the graphic stage before rendering
assert(mesh.vertexCount == 4)
label:ClearMesh()
assert(mesh.vertexCount == 0)
label:SetVertices(Array.New(30, 3)) -- 30: the class id of Vector3
assert(mesh.vertexCount == 3)
local other = Mesh()
label:UpdateGeometry(other, 0)
fails("Object reference not set", function() label:UpdateGeometry(nil, 0) end)

fails("Argument missmatch, expect 1, got 2", function() label:ClearMesh(true) end)
fails("Argument missmatch, expect 3, got 1", function() label:ForceMeshUpdate() end)
fails("Argument missmatch, expect 5, got 6", function() label:CrossFadeColor(Color(1, 0, 0, 1), 0, true, true, true) end)
label:CrossFadeColor(Color(1, 0, 0, 1), 0, true, true)
assert(label.color == Color(1, 0, 0, 1))
label:CrossFadeAlpha(0.5, 0, true)
assert(near(label.alpha, 0.5))
label.alpha = 0.25
assert(near(label.color.a, 0.25))

for _, name in ipairs({"CalculateLayoutInputHorizontal", "CalculateLayoutInputVertical", "SetVerticesDirty",
    "SetLayoutDirty", "SetMaterialDirty", "SetAllDirty", "RecalculateClipping", "UpdateMeshPadding",
    "UpdateVertexData", "UpdateFontAsset", "ComputeMarginSize"}) do
    local ok, err = pcall(label[name], label)
    assert(ok, name .. ": " .. tostring(err))
end
label:Cull(Rect(0, 0, 1, 1), true)
local m = Material(nil)
assert(label:GetModifiedMaterial(m) == m)

-- A label made by "New" is on no scene object.
local loose = ScribaVell.New()
assert(getmetatable(loose).__name == "ScribaVell" and loose.canvasRenderer == nil)
loose.text = "x"
loose:ForceMeshUpdate(true, true)
assert(loose.mesh.vertexCount == 4)
fails("Argument missmatch, expect 0, got 1", function() ScribaVell.New(1) end)
