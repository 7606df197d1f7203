-- The projector: entries, defaults, values written and read back, the material, bad values refused.
local p = GameObject("projector"):AddComponent(Projector.__id)
assert(getmetatable(p).__name == "Projector")
checkSurface("Projector", Projector, "Projector")

-- name, default, a value to write
local cases = {
    {"nearClipPlane", 0.1, 0.5},
    {"farClipPlane", 100, 250},
    {"fieldOfView", 60, 30},
    {"aspectRatio", 1, 1.5},
    {"orthographic", false, true},
    {"orthographicSize", 10, 2.5},
    {"ignoreLayers", 0, -1},
}
for _, c in ipairs(cases) do
    local name, default, value = c[1], c[2], c[3]
    assert(near(p[name] == true and 1 or p[name] == false and 0 or p[name],
                default == true and 1 or default == false and 0 or default),
        name .. " starts as " .. tostring(default) .. ", is " .. tostring(p[name]))
    p[name] = value
    assert(p[name] == value, name .. " reads back " .. tostring(value) .. ", got " .. tostring(p[name]))
    fails("Bad type of argument 2, expect", function() p[name] = "x" end)
    assert(p[name] == value, name .. " kept its value")
end
fails("Bad type of argument 2, expect", function() p.ignoreLayers = 1.5 end)
fails("Bad type of argument 2, expect", function() p.orthographic = 0 end)

-- The base "Behaviour" brings the enabled flag.
assert(p.enabled == true and p.isActiveAndEnabled == true)
p.enabled = false
assert(p.enabled == false and p.isActiveAndEnabled == false)

-- The material: nil when none, nil clears it, an object of another class fails and changes nothing.
assert(p.material == nil)
local m = RenderSource.Material("projected")
p.material = m
assert(p.material == m and p.material.name == "projected")
fails("Bad type of argument 2, expect 'Material'", function() p.material = p.transform end)
fails("Bad type of argument 2, expect 'Material'", function() p.material = 4 end)
-- A texture is no material (once textures reach scripts).
if Texture2D then
    fails("Bad type of argument 2, expect 'Material'", function() p.material = Texture2D(2, 2) end)
end
assert(p.material == m)
p.material = nil
assert(p.material == nil)

-- The factory takes nothing.
local made = Projector.New()
assert(getmetatable(made).__name == "Projector" and made.farClipPlane == 100)
assert(getmetatable(Projector()).__name == "Projector")
fails("Argument missmatch, expect 0, got 1", Projector.New, 1)
fails("Argument missmatch, expect 0, got 1", function() return Projector(1) end)
