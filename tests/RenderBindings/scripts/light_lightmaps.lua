-- Lightmap records and the scene's lightmap settings.
fails("Argument missmatch, expect 0, got 1", function() return LightmapData.New(1) end)
fails("Argument missmatch, expect 0, got 1", function() return Light.New(1) end)
local record = LightmapData.New()
assert(getmetatable(record).__name == "LightmapData" and getmetatable(LightmapData()).__name == "LightmapData")
assert(record.lightmapColor == nil and record.lightmapDir == nil and record.shadowMask == nil)

local color, dir, mask = LightFixtures.Texture2D(), LightFixtures.Texture2D(), LightFixtures.Texture2D()
record.lightmapColor = color
record.lightmapDir = dir
record.shadowMask = mask
assert(record.lightmapColor == color and record.lightmapDir == dir and record.shadowMask == mask)
fails("Bad type of argument 2, expect 'Texture2D'", function() record.shadowMask = LightFixtures.Texture() end)
assert(record.shadowMask == mask, "a refused texture keeps the old one")
record.lightmapDir = nil
assert(record.lightmapDir == nil)

-- The settings are static only.
assert(LightmapSettings.New == nil and rawget(LightmapSettings, "__event_call") == nil)
assert(LightmapSettings.__type == "LightmapSettings")
assert(LightmapSettings.lightmaps.Length == 0 and LightmapSettings.lightProbes == nil)

local maps = Array.New(LightmapData.__id, 2)
maps[0] = record
LightmapSettings.lightmaps = maps
local back = LightmapSettings.lightmaps
assert(back.Length == 2 and back[0] == record and back[1] == nil, "an empty slot stays empty")
assert(back[0].lightmapColor == color)

fails("InvalidCast", function() LightmapSettings.lightmaps = Array.New(Light.__id, 1) end)
fails("Bad type of argument 1, expect 'Array'", function() LightmapSettings.lightmaps = record end)
assert(LightmapSettings.lightmaps.Length == 2, "a refused write keeps the lightmaps")
LightmapSettings.lightmaps = nil
assert(LightmapSettings.lightmaps.Length == 0)

fails("Bad type of argument 1, expect 'LightProbes'", function() LightmapSettings.lightProbes = record end)
