-- Every entry of "Renderer" as the expected surface lists it: "f" a function, "ro" and "rw" variables.
local r = GameObject("entries"):AddComponent(Renderer.__id)
assert(getmetatable(r).__name == "Renderer")
checkSurface("Renderer", r, "Renderer")
-- The component entries come from the script base.
assert(r.gameObject.name == "entries" and r.transform == r.gameObject.transform)

-- The static table: the factory and the inherited statics.
checkSurface("Renderer", Renderer, "Renderer")
assert(Renderer.__type == "Renderer")

-- The factory takes nothing.
local made = Renderer.New()
assert(getmetatable(made).__name == "Renderer" and made.enabled == true)
assert(getmetatable(Renderer()).__name == "Renderer")
fails("Argument missmatch, expect 0, got 1", Renderer.New, 1)
fails("Argument missmatch, expect 0, got 1", function() return Renderer(1) end)
-- A function of one list argument counts the renderer as argument 1.
fails("Argument missmatch, expect 2, got 1", r.GetMaterials, r)
fails("Argument missmatch, expect 1, got 2", r.ResetBounds, r, 1)
-- A nil receiver reaches no renderer.
fails("NullReference", r.HasPropertyBlock, nil)
