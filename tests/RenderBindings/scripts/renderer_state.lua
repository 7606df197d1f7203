-- The renderer's plain state: defaults, values written and read back, and bad values refused.
local go = GameObject("state")
local r = go:AddComponent(Renderer.__id)

-- name, default, a value to write
local cases = {
    {"enabled", true, false},
    {"shadowCastingMode", 1, 3},
    {"receiveShadows", true, false},
    {"forceRenderingOff", false, true},
    {"staticShadowCaster", false, true},
    {"renderingLayerMask", 1, 4294967295},
    {"rendererPriority", 0, -7},
    {"sortingLayerName", "Default", "Front"},
    {"sortingLayerID", 0, 12},
    {"sortingOrder", 0, 300},
    {"allowOcclusionWhenDynamic", true, false},
    {"lightmapIndex", -1, 2},
    {"realtimeLightmapIndex", -1, 5},
}
for _, c in ipairs(cases) do
    local name, default, value = c[1], c[2], c[3]
    assert(r[name] == default, name .. " starts as " .. tostring(default) .. ", is " .. tostring(r[name]))
    r[name] = value
    assert(r[name] == value, name .. " reads back " .. tostring(value) .. ", got " .. tostring(r[name]))
end

-- The enumeration passes as its integer, also outside its members.
r.shadowCastingMode = 7
assert(r.shadowCastingMode == 7)
r.shadowCastingMode = -2
assert(r.shadowCastingMode == -2)

-- Placements into lightmaps.
local so = r.lightmapScaleOffset
assert(so.x == 1 and so.y == 1 and so.z == 0 and so.w == 0)
r.lightmapScaleOffset = Vector4(0.5, 0.25, 0.125, 0.75)
so = r.lightmapScaleOffset
assert(so.x == 0.5 and so.y == 0.25 and so.z == 0.125 and so.w == 0.75)
r.realtimeLightmapScaleOffset = Vector4(2, 3, 4, 5)
assert(r.realtimeLightmapScaleOffset.w == 5 and r.lightmapScaleOffset.w == 0.75)

-- A value of the wrong kind fails in its read and the renderer keeps its value.
local bad = {
    {"sortingOrder", "x", "Bad type of argument 2, expect"},
    {"sortingOrder", 1.5, "Bad type of argument 2, expect"},
    {"renderingLayerMask", -1, "Bad type of argument 2, expect"},
    {"receiveShadows", 1, "Bad type of argument 2, expect"},
    {"sortingLayerName", 5, "Bad type of argument 2, expect"},
    {"lightmapScaleOffset", Vector3(1, 2, 3), "Bad type of argument 2, expect"},
    {"shadowCastingMode", "on", "Bad type of argument 2, expect"},
}
for _, c in ipairs(bad) do
    local name, value, text = c[1], c[2], c[3]
    local before = r[name]
    fails(text, function() r[name] = value end)
    assert(r[name] == before or (type(before) == "userdata" and r[name].x == before.x), name .. " kept its value")
end

-- Visibility: enabled on an active object, not forced off, and seen by a camera that rendered.
local eye = GameObject("eye")
eye.transform.position = Vector3(0, 0, -10)
r.enabled = true
assert(not r.isVisible, "no camera has rendered")
eye:AddComponent(Camera.__id):Render()
r.forceRenderingOff = false
assert(r.isVisible)
r.forceRenderingOff = true
assert(not r.isVisible)
r.forceRenderingOff = false
go:SetActive(false)
assert(not r.isVisible)
go:SetActive(true)
r.enabled = false
assert(not r.isVisible)
assert(r.isPartOfStaticBatch == false and r.HasPropertyBlock(r) == false)

-- Matrices are the transform's.
r.transform.position = Vector3(1, 2, 3)
local l2w, w2l = r.localToWorldMatrix, r.worldToLocalMatrix
assert(l2w.m03 == 1 and l2w.m13 == 2 and l2w.m23 == 3)
assert(w2l.m03 == -1 and w2l.m13 == -2 and w2l.m23 == -3)
local alone = Renderer.New()
assert(alone.localToWorldMatrix.m00 == 1 and alone.localToWorldMatrix.m03 == 0, "identity without an object")

-- The light-probe anchor takes a transform, the proxy override a scene object; nil clears them.
local anchor = GameObject("anchor")
assert(r.probeAnchor == nil and r.lightProbeProxyVolumeOverride == nil)
r.probeAnchor = anchor.transform
r.lightProbeProxyVolumeOverride = anchor
assert(r.probeAnchor == anchor.transform and r.lightProbeProxyVolumeOverride == anchor)
fails("Bad type of argument 2, expect 'Transform'", function() r.probeAnchor = RenderSource.Material("m") end)
fails("Bad type of argument 2, expect 'GameObject'", function() r.lightProbeProxyVolumeOverride = anchor.transform end)
fails("Bad type of argument 2, expect 'Transform'", function() r.probeAnchor = 3 end)
assert(r.probeAnchor == anchor.transform and r.lightProbeProxyVolumeOverride == anchor, "kept after failures")
-- A layout rectangle is a transform.
local rect = GameObject("rect"):AddComponent(RectTransform.__id)
r.probeAnchor = rect
assert(getmetatable(r.probeAnchor).__name == "RectTransform")
r.probeAnchor = nil
r.lightProbeProxyVolumeOverride = nil
assert(r.probeAnchor == nil and r.lightProbeProxyVolumeOverride == nil)

-- Reflection probes: the engine's list of blend records is filled (the headless engine has none to
-- blend); a script's own list of another element type fails in the cast.
local blends = RenderSource.BlendList()
r:GetClosestReflectionProbes(blends)
assert(blends.Count == 0)
fails("InvalidCast", function() r:GetClosestReflectionProbes(List.New(Material.__id)) end)
fails("NullReference", function() r:GetClosestReflectionProbes(nil) end)
fails("Bad type of argument 2, expect 'List'", function() r:GetClosestReflectionProbes(Array.New(Material.__id, 1)) end)
