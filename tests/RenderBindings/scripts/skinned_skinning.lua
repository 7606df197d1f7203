-- BakeMesh skins: blend shapes by weight (frames interpolated), then bones through their bind poses and the
-- vertices' weights, into the renderer's space. Every expected vertex is worked out here by hand.
local V3, M4 = 30, 34
local function array(kind, values)
    local a = Array.New(kind, #values)
    for i, v in ipairs(values) do a[i - 1] = v end
    return a
end
local function translation(x, y, z) return Matrix4(1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1) end
local identity = translation(0, 0, 0)

-- A = (1, 1, 0) with normal +x and B = (0, 0, 1) with normal +y, checked below; C at the origin closes a
-- triangle.
local function rig(name)
    local go = GameObject(name)
    local skin = go:AddComponent(SkinnedMeshRenderer.__id)
    local mesh = Mesh.New()
    mesh.vertices = array(V3, {Vector3(1, 1, 0), Vector3(0, 0, 1), Vector3(0, 0, 0)})
    mesh.normals = array(V3, {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)})
    mesh.triangles = array(6, {0, 1, 2})
    skin.sharedMesh = mesh
    return go, skin, mesh
end
local function bone(name, position, euler)
    local t = GameObject(name).transform
    t.position = position
    if euler then t.eulerAngles = euler end
    return t
end
local function withBones(skin, mesh, bones, bindposes)
    skin.bones = array(Transform.__id, bones)
    mesh.bindposes = array(M4, bindposes)
end

local cases = {
    {"one bone moved", function(go, skin, mesh)
        withBones(skin, mesh, {bone("b", Vector3(1, 2, 3))}, {identity})
        SkinRig.Weigh(mesh, 0, 1, 0, 0)
    end, {{2, 3, 3}, {1, 2, 4}}, {{1, 0, 0}, {0, 1, 0}}},
    {"the bind pose undoes the rest pose", function(go, skin, mesh)
        withBones(skin, mesh, {bone("b", Vector3(0, 1, 0), Vector3(0, 0, 90))}, {translation(0, -1, 0)})
        SkinRig.Weigh(mesh, 0, 1, 0, 0)
    end, {{0, 2, 0}, {1, 1, 1}}, {{0, 1, 0}, {-1, 0, 0}}},
    {"two bones blended by weight", function(go, skin, mesh)
        withBones(skin, mesh, {bone("b0", Vector3(4, 0, 0)), bone("b1", Vector3(0, 4, 0))}, {identity, identity})
        SkinRig.Weigh(mesh, 0, 0.25, 1, 0.75)
    end, {{2, 4, 0}, {1, 3, 1}}, {{1, 0, 0}, {0, 1, 0}}},
    {"baked into the renderer's space", function(go, skin, mesh)
        go.transform.position = Vector3(10, 0, 0)
        withBones(skin, mesh, {bone("b", Vector3(11, 0, 0))}, {identity})
        SkinRig.Weigh(mesh, 0, 1, 0, 0)
    end, {{2, 1, 0}, {1, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}},
    {"a scaled renderer's space without its scale", function(go, skin, mesh)
        go.transform.localScale = Vector3(2, 2, 2)
        withBones(skin, mesh, {bone("b", Vector3(0, 0, 0))}, {identity})
        SkinRig.Weigh(mesh, 0, 1, 0, 0)
    end, {{0.5, 0.5, 0}, {0, 0, 0.5}}, {{1, 0, 0}, {0, 1, 0}}},
    {"and with it", function(go, skin, mesh)
        go.transform.localScale = Vector3(2, 2, 2)
        withBones(skin, mesh, {bone("b", Vector3(0, 0, 0))}, {identity})
        SkinRig.Weigh(mesh, 0, 1, 0, 0)
    end, {{1, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}, true},
    {"no bone weights: at rest", function(go, skin, mesh)
        go.transform.position = Vector3(10, 0, 0)
        withBones(skin, mesh, {bone("b", Vector3(3, 0, 0))}, {identity})
    end, {{1, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}},
    {"one frame at half weight", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("lift", 100, array(V3, {Vector3(0, 0, 2), Vector3(0, 0, 2), Vector3(0, 0, 2)}), nil, nil)
        skin:SetBlendShapeWeight(0, 50)
    end, {{1, 1, 1}, {0, 0, 2}}, {{1, 0, 0}, {0, 1, 0}}},
    {"below the first of two frames", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("push", 50, array(V3, {Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0)}), nil, nil)
        mesh:AddBlendShapeFrame("push", 100, array(V3, {Vector3(3, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 0)}), nil, nil)
        skin:SetBlendShapeWeight(0, 25)
    end, {{1.5, 1, 0}, {0.5, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}},
    {"between two frames", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("push", 50, array(V3, {Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0)}), nil, nil)
        mesh:AddBlendShapeFrame("push", 100, array(V3, {Vector3(3, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 0)}), nil, nil)
        skin:SetBlendShapeWeight(0, 75)
    end, {{3, 1, 0}, {2, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}},
    {"one frame past its weight", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("lift", 100, array(V3, {Vector3(0, 0, 2), Vector3(0, 0, 2), Vector3(0, 0, 2)}), nil, nil)
        skin:SetBlendShapeWeight(0, 150)
    end, {{1, 1, 3}, {0, 0, 4}}, {{1, 0, 0}, {0, 1, 0}}},
    {"past the last of two frames", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("push", 50, array(V3, {Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0)}), nil, nil)
        mesh:AddBlendShapeFrame("push", 100, array(V3, {Vector3(3, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 0)}), nil, nil)
        skin:SetBlendShapeWeight(0, 125)
    end, {{5, 1, 0}, {4, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}},
    {"two shapes add up, normals bent and made unit", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("a", 100, array(V3, {Vector3(0, 1, 0), Vector3(0, 0, 0), Vector3(0, 0, 0)}),
            array(V3, {Vector3(0, 1, 0), Vector3(0, 0, 0), Vector3(0, 0, 0)}), nil)
        mesh:AddBlendShapeFrame("b", 100, array(V3, {Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(0, 0, 0)}), nil, nil)
        skin:SetBlendShapeWeight(0, 100)
        skin:SetBlendShapeWeight(1, 20)
    end, {{1, 2, 0}, {1, 0, 1}}, {{math.sqrt(0.5), math.sqrt(0.5), 0}, {0, 1, 0}}},
    {"blend shapes before bones", function(go, skin, mesh)
        mesh:AddBlendShapeFrame("lift", 100, array(V3, {Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 1)}), nil, nil)
        skin:SetBlendShapeWeight(0, 100)
        withBones(skin, mesh, {bone("b", Vector3(0, 0, 0), Vector3(0, 0, 90))}, {identity})
        SkinRig.Weigh(mesh, 0, 1, 0, 0)
    end, {{-1, 1, 1}, {0, 0, 2}}, {{0, 1, 0}, {-1, 0, 0}}},
}
for i, c in ipairs(cases) do
    local label, setup, vertices, normals, useScale = table.unpack(c)
    local go, skin, mesh = rig("case" .. i)
    setup(go, skin, mesh)
    local baked = Mesh.New()
    if useScale then skin:BakeMesh(baked, true) else skin:BakeMesh(baked) end
    assert(baked.vertexCount == 3 and baked.triangles.Length == 3, label)
    for k = 1, 2 do
        local v, n, ev, en = baked.vertices[k - 1], baked.normals[k - 1], vertices[k], normals[k]
        assert(nearV3(v, ev[1], ev[2], ev[3], 1e-5), label .. ": vertex " .. k .. " at " .. tostring(v))
        assert(nearV3(n, en[1], en[2], en[3], 1e-5), label .. ": normal " .. k .. " is " .. tostring(n))
    end
    assert(nearV3(mesh.vertices[0], 1, 1, 0), label .. ": the shared mesh stays at rest")
end

local function box(b, minX, minY, minZ, maxX, maxY, maxZ)
    return near(b.minX, minX) and near(b.minY, minY) and near(b.minZ, minZ)
        and near(b.maxX, maxX) and near(b.maxY, maxY) and near(b.maxZ, maxZ)
end
-- The baked mesh's bounds are those of the vertices its triangles use, skinned.
local go, skin, mesh = rig("baked bounds")
withBones(skin, mesh, {bone("b", Vector3(1, 2, 3))}, {identity})
SkinRig.Weigh(mesh, 0, 1, 0, 0)
local baked = Mesh.New()
skin:BakeMesh(baked)
assert(box(baked.bounds, 1, 2, 3, 2, 3, 4), "every vertex used")
mesh.vertices = array(V3, {Vector3(1, 1, 0), Vector3(0, 0, 1), Vector3(0, 0, 0), Vector3(50, 50, 50)})
SkinRig.Weigh(mesh, 0, 1, 0, 0)
skin:BakeMesh(baked)
assert(baked.vertexCount == 4 and box(baked.bounds, 1, 2, 3, 2, 3, 4), "a vertex no triangle uses is left out")

-- Bounds lie in the root bone's space: the mesh's own, or the skinned vertices' while updated offscreen.
go, skin, mesh = rig("bounded")
withBones(skin, mesh, {bone("b", Vector3(1, 2, 3))}, {identity})
SkinRig.Weigh(mesh, 0, 1, 0, 0)
assert(box(skin.localBounds, 0, 0, 0, 1, 1, 1) and box(skin.bounds, 0, 0, 0, 1, 1, 1), "the mesh's bounds at rest")
skin.rootBone = bone("root", Vector3(5, 0, 0))
assert(box(skin.bounds, 5, 0, 0, 6, 1, 1), "carried by the root bone")
skin.updateWhenOffscreen = true
assert(box(skin.localBounds, -4, 2, 3, -3, 3, 4), "the skinned vertices in the root bone's space")
assert(box(skin.bounds, 1, 2, 3, 2, 3, 4), "and in the world")
skin.rootBone = nil
assert(box(skin.localBounds, 1, 2, 3, 2, 3, 4) and box(skin.bounds, 1, 2, 3, 2, 3, 4), "without a root bone")
