-- The array properties: set from a script list or array, by name or id; read as a new array, or into the
-- script's own list in place of what it held.
local FLOAT, COLOR, VECTOR4, MATRIX4, STRING, INT = 12, 20, 32, 34, 14, 6
local id = Shader.PropertyToID
local m = Material.New(Shader.Find("Standard"))
local matrix = Matrix4(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1)
local kinds = {
    {"Float", FLOAT, {0.5, 1.5, 2.5}},
    {"Color", COLOR, {Color(1, 0, 0, 1), Color(0, 1, 0, 0.5)}},
    {"Vector", VECTOR4, {Vector4(1, 2, 3, 4)}},
    {"Matrix", MATRIX4, {matrix, matrix}},
}
local function list(element, values)
    local l = List.New(element)
    for _, v in ipairs(values) do l:Add(v) end
    return l
end
local function array(element, values)
    local a = Array.New(element, #values)
    for i, v in ipairs(values) do a[i - 1] = v end
    return a
end
local function holds(container, values, count)
    if (count or container.Length) ~= #values then return false end
    for i, v in ipairs(values) do
        if container[i - 1] ~= v then return false end
    end
    return true
end
for _, kind in ipairs(kinds) do
    local name, element, values = kind[1], kind[2], kind[3]
    local set, get = m["Set" .. name .. "Array"], m["Get" .. name .. "Array"]
    local forms = {
        {"name, list", "_" .. name .. "A", list(element, values)},
        {"id, list", id("_" .. name .. "B"), list(element, values)},
        {"name, array", "_" .. name .. "C", array(element, values)},
        {"id, array", id("_" .. name .. "D"), array(element, values)},
    }
    for _, form in ipairs(forms) do
        local label, property, container = name .. " " .. form[1], form[2], form[3]
        set(m, property, container)
        local read = get(m, property)
        assert(read.__type == "Array" and holds(read, values), label .. ": read back as an array")
        local into = list(element, {values[1], values[1], values[1], values[1]})
        assert(select("#", get(m, property, into)) == 0, label .. ": filling a list pushes nothing")
        assert(holds(into, values, into.Count), label .. ": the list holds exactly the values")
    end
    assert(get(m, "_" .. name .. "Unset").Length == 0, name .. ": an unset array is empty")

    -- A container of another element kind is chosen and then refused; nil is no container.
    local wrong = element == FLOAT and COLOR or FLOAT
    fails("InvalidCast", function() set(m, "_" .. name .. "A", List.New(wrong)) end)
    fails("InvalidCast", function() set(m, "_" .. name .. "A", Array.New(wrong, 1)) end)
    fails("Value cannot be null", function() set(m, "_" .. name .. "A", nil) end)
    fails("Value cannot be null", function() get(m, id("_" .. name .. "A"), nil) end)
    fails("InvalidCast", function() get(m, "_" .. name .. "A", List.New(wrong)) end)
    fails("Argument missmatch.", function() get(m, "_" .. name .. "A", array(element, values)) end)
    fails("Argument missmatch.", function() set(m, "_" .. name .. "A", values[1]) end)
    assert(holds(get(m, "_" .. name .. "A"), values), name .. ": refused calls keep the values")
end
-- Colours and vectors are one family.
assert(m:GetVectorArray("_ColorA")[1] == Vector4(0, 1, 0, 0.5))

-- Texture properties by name and id, as a new array or into a list: the one the shader declares and one set.
m = Material.New(Shader.Find("Unlit/Texture"))
m:SetTexture("_MainTex", nil)
m:SetTexture(id("_DetailTex"), nil)
local names = m:GetTexturePropertyNames()
assert(names.__type == "Array" and names.Length == 2, "two texture properties")
local found = {}
for i = 0, names.Length - 1 do found[names[i]] = true end
assert(found._MainTex and found._DetailTex)
local ids = m:GetTexturePropertyNameIDs()
assert(ids.Length == 2 and (ids[0] == id("_MainTex") or ids[1] == id("_MainTex")))
local nameList = List.New(STRING)
nameList:Add("stale")
assert(select("#", m:GetTexturePropertyNames(nameList)) == 0 and nameList.Count == 2)
local idList = List.New(INT)
m:GetTexturePropertyNameIDs(idList)
assert(idList.Count == 2 and idList[0] == ids[0] and idList[1] == ids[1])
fails("InvalidCast", function() m:GetTexturePropertyNames(List.New(INT)) end)
fails("Argument missmatch.", function() m:GetTexturePropertyNames(Array.New(STRING, 2)) end)
