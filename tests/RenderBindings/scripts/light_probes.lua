-- The scene's light probes (two baked probes, set up by the test) and the interpolation query.
local probes = LightmapSettings.lightProbes
assert(probes ~= nil and getmetatable(probes).__name == "LightProbes")
assert(LightProbes.New == nil and rawget(getmetatable(probes), "__event_call") == nil, "no factory")
assert(probes.count == 2 and probes.cellCount == 1)
local positions = probes.positions
assert(positions.Length == 2 and positions[1] == Vector3(4, 0, 0))
for _, name in ipairs({"positions", "count", "cellCount"}) do
    fails("read-only", function() probes[name] = probes[name] end)
end

-- The baked values pass through scripts whole; their elements have no script class.
local baked = probes.bakedProbes
assert(baked.Length == 2)
fails("Unkown type", function() return baked[0] end)

-- Array form: one result per position, from the start of each array.
local at = Array.New((Vector3.__id or 30), 2)
at[0] = Vector3(0, 0, 0); at[1] = Vector3(4, 0, 0)
local occlusion = Array.New((Vector4.__id or 32), 3)
occlusion[2] = Vector4(9, 9, 9, 9)
assert(select("#", LightProbes.CalculateInterpolatedLightAndOcclusionProbes(at, baked, occlusion)) == 0)
assert(occlusion[0] == Vector4(0, 0, 0, 0) and occlusion[2] == Vector4(9, 9, 9, 9))

-- Written into the script's own array; swapped at the probes' own positions, then handed back.
at[0] = Vector3(4, 0, 0); at[1] = Vector3(0, 0, 0)
LightProbes.CalculateInterpolatedLightAndOcclusionProbes(at, baked, occlusion)
probes.bakedProbes = baked

local short = Array.New((Vector4.__id or 32), 1)
fails("ArgumentException", function() LightProbes.CalculateInterpolatedLightAndOcclusionProbes(at, baked, short) end)
fails("InvalidCast", function()
    LightProbes.CalculateInterpolatedLightAndOcclusionProbes(Array.New((Vector2.__id or 28), 2), baked, occlusion)
end)
fails("NullReference", function() LightProbes.CalculateInterpolatedLightAndOcclusionProbes(nil, nil, nil) end)

-- List form: the lists receive the results in place of what they held.
local places = List.New((Vector3.__id or 30))
places:Add(Vector3(2, 0, 0))
local occlusionList = List.New((Vector4.__id or 32))
occlusionList:Add(Vector4(1, 1, 1, 1)); occlusionList:Add(Vector4(1, 1, 1, 1))
fails("InvalidCast", function()
    LightProbes.CalculateInterpolatedLightAndOcclusionProbes(places, List.New(Vector4.__id or 32), occlusionList)
end)
assert(occlusionList.Count == 2, "a refused call writes nothing")
-- A list of probe records comes only from the engine (here the test's).
local lightList = LightFixtures.ProbeList()
LightProbes.CalculateInterpolatedLightAndOcclusionProbes(places, lightList, occlusionList)
assert(lightList.Count == 1 and occlusionList.Count == 1 and occlusionList[0] == Vector4(0, 0, 0, 0))

-- Neither all arrays nor all lists, or another count: no form.
fails("Argument missmatch.", function()
    LightProbes.CalculateInterpolatedLightAndOcclusionProbes(at, places, occlusion)
end)
fails("Argument missmatch.", function() LightProbes.CalculateInterpolatedLightAndOcclusionProbes(at, baked) end)
fails("Argument missmatch.", function() LightProbes.CalculateInterpolatedLightAndOcclusionProbes() end)

-- A count that is not the probes' is refused and the values stay.
fails("InvalidCast", function() probes.bakedProbes = Array.New((Vector3.__id or 30), 2) end)
fails("ArgumentException", function() probes.bakedProbes = nil end)

fails("Argument missmatch, expect 0, got 1", function() LightProbes.Tetrahedralize(1) end)
LightProbes.Tetrahedralize()
LightProbes.TetrahedralizeAsync()
LightmapSettings.lightProbes = nil
assert(LightmapSettings.lightProbes == nil)
