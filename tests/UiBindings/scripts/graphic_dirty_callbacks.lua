-- One combined callback per kind: registering combines, unregistering removes the delegate registered.
local g = GameObject("dirty"):AddComponent(MaskableGraphic.__id)
calls = {}
local function counter(label) return Delegate.OrrinAction(function() calls[#calls + 1] = label end) end
local layout, vertices, material, second = counter("layout"), counter("vertices"), counter("material"), counter("second")

g:RegisterDirtyLayoutCallback(layout)
g:RegisterDirtyVerticesCallback(vertices)
g:RegisterDirtyMaterialCallback(material)
g:RegisterDirtyLayoutCallback(second)
g:SetLayoutDirty()
assert(table.concat(calls, ",") == "layout,second", table.concat(calls, ","))
calls = {}
g:SetAllDirty()
assert(table.concat(calls, ",") == "layout,second,vertices,material", table.concat(calls, ","))

-- A write that changes the colour marks the vertices dirty, a material write the material.
calls = {}
g.color = Color(0, 1, 0, 1)
g.material = nil
assert(table.concat(calls, ",") == "vertices,material", table.concat(calls, ","))

-- nil and a delegate never registered change nothing; the registered object removes itself.
calls = {}
g:RegisterDirtyLayoutCallback(nil)
g:UnregisterDirtyLayoutCallback(nil)
g:UnregisterDirtyLayoutCallback(counter("never"))
g:UnregisterDirtyLayoutCallback(layout)
g:UnregisterDirtyVerticesCallback(vertices)
g:UnregisterDirtyMaterialCallback(material)
g:SetAllDirty()
assert(table.concat(calls, ",") == "second", table.concat(calls, ","))

-- An inactive graphic calls nothing.
calls = {}
g.gameObject:SetActive(false)
g:SetLayoutDirty()
assert(#calls == 0)
g.gameObject:SetActive(true)
calls = {}

-- A script error inside a callback is reported and the marking goes on.
g:UnregisterDirtyLayoutCallback(second)
g:RegisterDirtyLayoutCallback(Delegate.OrrinAction(function() error("callback failure") end))
g:RegisterDirtyLayoutCallback(second)
g:SetLayoutDirty()

-- A bare function is no delegate; a delegate of another creator fails its conversion.
for _, name in ipairs({"RegisterDirtyLayoutCallback", "UnregisterDirtyVerticesCallback", "RegisterDirtyMaterialCallback"}) do
    fails("Bad type of argument 2, expect 'Delegate', got", function() g[name](g, function() end) end)
    fails("InvalidCast", function() g[name](g, Delegate.OnTweenCompletedFunc(function() end)) end)
end
