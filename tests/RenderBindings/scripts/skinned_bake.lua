-- BakeMesh picks its form by count and kind and copies the shared mesh at rest.
local go = GameObject("body")
local skin = go:AddComponent(SkinnedMeshRenderer.__id)
assert(skin.__type == "SkinnedMeshRenderer" and skin.gameObject == go)
local source = Mesh.New()
local vertices = Array.New(30, 3)
vertices[0] = Vector3(0, 0, 0); vertices[1] = Vector3(1, 0, 0); vertices[2] = Vector3(0, 1, 0)
source.vertices = vertices
local triangles = Array.New(6, 3)
triangles[0] = 0; triangles[1] = 1; triangles[2] = 2
source.triangles = triangles
skin.sharedMesh = source
go.transform.localScale = Vector3(2, 3, 4)

local baked = Mesh.New()
assert(select("#", skin:BakeMesh(baked)) == 0)
assert(baked.vertexCount == 3 and baked.triangles.Length == 3)
assert(nearV3(baked.vertices[1], 1, 0, 0), "without the scale")
skin:BakeMesh(baked, true)
assert(nearV3(baked.vertices[1], 2, 0, 0) and nearV3(baked.vertices[2], 0, 3, 0), "with the scale")
skin:BakeMesh(baked, false)
assert(nearV3(baked.vertices[1], 1, 0, 0))

local mismatches = {
    {skin, n = 1},
    {skin, baked, 1, n = 3},
    {skin, baked, "true", n = 3},
    {skin, go, n = 2},
    {skin, baked, true, true, n = 4},
    {GameObject("other"), baked, n = 2},
    {TrailRenderer.New(), baked, n = 2},
}
if Texture2D and Texture2D.New then
    mismatches[#mismatches + 1] = {skin, Texture2D.New(2, 2), n = 2}
end
for _, args in ipairs(mismatches) do
    fails("Argument missmatch.", function() skin.BakeMesh(table.unpack(args, 1, args.n)) end)
end
fails("ArgumentNullException", function() skin:BakeMesh(nil) end)
fails("ArgumentNullException", function() skin:BakeMesh(nil, true) end)
fails("NullReferenceException", function() skin.BakeMesh(nil, baked) end)

-- With no shared mesh the baked mesh is empty.
skin.sharedMesh = nil
skin:BakeMesh(baked)
assert(baked.vertexCount == 0)
