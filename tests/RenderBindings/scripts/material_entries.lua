-- Every entry of "Material" as the expected surface lists it, with its access: "f" a function, "rw" a
-- variable that takes back what it gives, "ro" one that refuses a write.
assert(Material.__type == "Material" and type(Material.__id) == "number" and Material.__id >= 35)
checkSurface("Material", Material, "Material")

local material = Material.New(Shader.Find("Standard"))
assert(material.__type == "Material" and material.__id == Material.__id)
checkSurface("material", material, "Material")

-- The members of "UObject" reach materials too.
material.name = "painted"
assert(material.name == "painted")
