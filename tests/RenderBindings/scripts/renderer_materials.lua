-- Materials: one at a time, as arrays, and through lists the script owns. Reading "material" or
-- "materials" gives the renderer copies of its own.
local a, b = RenderSource.Material("A"), RenderSource.Material("B")
local r = GameObject("materials"):AddComponent(Renderer.__id)
assert(r.material == nil and r.sharedMaterial == nil, "none at first")
assert(r.materials.Length == 0 and r.sharedMaterials.Length == 0)

r.sharedMaterial = a
assert(r.sharedMaterial == a and r.sharedMaterials.Length == 1)
local own = r.material
assert(own ~= a and own.name == "A (Instance)", "the first read makes a copy")
assert(r.material == own and r.sharedMaterial == own, "the copy stays")

-- Arrays: written from the script's array, read as a new array of materials.
local two = Array.New(Material.__id, 2)
two[0] = a
two[1] = b
r.sharedMaterials = two
local shared = r.sharedMaterials
assert(shared.Length == 2 and shared[0] == a and shared[1] == b)
local mats = r.materials
assert(mats.Length == 2 and mats[0].name == "A (Instance)" and mats[1].name == "B (Instance)")
r.materials = two
assert(r.sharedMaterials[1] == b)
-- An array with an empty slot keeps the slot.
local gap = Array.New(Material.__id, 2)
gap[1] = b
r.sharedMaterials = gap
assert(r.sharedMaterial == nil and r.sharedMaterials[1] == b)

-- Nil for a single material clears the slot; nil for an array is no array, refused before anything
-- changes.
r.sharedMaterials = two
r.material = nil
assert(r.sharedMaterial == nil and r.sharedMaterials[1] == b)
r.sharedMaterial = a
fails("NullReference", function() r.sharedMaterials = nil end)
fails("NullReference", function() r.materials = nil end)
assert(r.sharedMaterials.Length == 2 and r.sharedMaterial == a)
-- Arrays of other elements fail in the cast, other values in the read.
fails("InvalidCast", function() r.sharedMaterials = Array.New(Vector3.__id or 30, 2) end)
fails("InvalidCast", function() r.materials = Array.New(Vector3.__id or 30, 2) end)
fails("Bad type of argument 2, expect 'Array'", function() r.sharedMaterials = List.New(Material.__id) end)
fails("Bad type of argument 2, expect 'Material'", function() r.sharedMaterial = r.transform end)
assert(r.sharedMaterials.Length == 2 and r.sharedMaterial == a, "kept after failures")

-- Lists: filled in place of what they held, and read from.
local list = List.New(Material.__id)
list:Add(b)
list:Add(b)
list:Add(b)
r.sharedMaterials = two
assert(select("#", r:GetSharedMaterials(list)) == 0, "nothing is pushed")
assert(list.Count == 2 and list[0] == a and list[1] == b)
r:GetMaterials(list)
assert(list.Count == 2 and list[0].name == "A (Instance)" and list[1].name == "B (Instance)")

local source = List.New(Material.__id)
source:Add(b)
r:SetSharedMaterials(source)
assert(r.sharedMaterials.Length == 1 and r.sharedMaterial == b)
source:Add(a)
r:SetMaterials(source)
assert(r.sharedMaterials.Length == 2 and r.sharedMaterials[1] == a)
source:Add(b)
assert(r.sharedMaterials.Length == 2, "the renderer keeps its own copy of the list's materials")

local strings = List.New(String and String.__id or 14)
fails("InvalidCast", function() r:SetSharedMaterials(strings) end)
fails("InvalidCast", function() r:GetMaterials(strings) end)
fails("NullReference", function() r:SetMaterials(nil) end)
fails("Bad type of argument 2, expect 'List'", function() r:SetMaterials(two) end)
assert(r.sharedMaterials.Length == 2 and strings.Count == 0, "kept after failures")
