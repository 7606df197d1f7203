-- The per-layer shadow cull distances cross as arrays of floats, the cookie as a texture.
local light = Light()
local distances = light.layerShadowCullDistances
assert(distances.Length == 32 and distances[0] == 0, "one distance per layer")

local mine = Array.New(12, 3)
mine[0] = 5; mine[1] = 0; mine[2] = 12.5
light.layerShadowCullDistances = mine
local back = light.layerShadowCullDistances
assert(back.Length == 3 and back[0] == 5 and back[2] == 12.5)

fails("InvalidCast", function() light.layerShadowCullDistances = Array.New(6, 3) end)
assert(light.layerShadowCullDistances.Length == 3, "a failed write keeps the distances")
fails("Bad type of argument 2, expect 'Array'", function() light.layerShadowCullDistances = {1, 2} end)
light.layerShadowCullDistances = nil
assert(light.layerShadowCullDistances.Length == 0, "no array is no distances")

assert(light.cookie == nil)
local cookie = LightFixtures.Texture()
light.cookie = cookie
assert(light.cookie == cookie)
fails("Bad type of argument 2, expect 'Texture'", function() light.cookie = GameObject("not a texture") end)
assert(light.cookie == cookie)
light.cookie = nil
assert(light.cookie == nil)
