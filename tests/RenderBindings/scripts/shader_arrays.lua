-- Global arrays set from a list or an array by name or id, read as a new array or into the script's list.
local FLOAT, VECTOR4, MATRIX4 = 12, 32, 34
local id = Shader.PropertyToID
local matrix = Matrix4(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1)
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
    if count ~= #values then return false end
    for i, v in ipairs(values) do
        if container[i - 1] ~= v then return false end
    end
    return true
end
local kinds = {
    {"Float", FLOAT, {1, 2.5, 4}}, {"Vector", VECTOR4, {Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 1)}},
    {"Matrix", MATRIX4, {matrix}},
}
for _, kind in ipairs(kinds) do
    local name, element, values = kind[1], kind[2], kind[3]
    local set, get = Shader["SetGlobal" .. name .. "Array"], Shader["GetGlobal" .. name .. "Array"]
    local forms = {
        {"name, list", "_G" .. name .. "A", list(element, values)},
        {"id, list", id("_G" .. name .. "B"), list(element, values)},
        {"name, array", "_G" .. name .. "C", array(element, values)},
        {"id, array", id("_G" .. name .. "D"), array(element, values)},
    }
    for _, form in ipairs(forms) do
        local label, property, container = name .. " " .. form[1], form[2], form[3]
        set(property, container)
        local read = get(property)
        assert(read.__type == "Array" and holds(read, values, read.Length), label)
        local into = list(element, {values[1], values[1], values[1], values[1], values[1]})
        assert(select("#", get(property, into)) == 0, label .. ": filling pushes nothing")
        assert(holds(into, values, into.Count), label .. ": exactly the engine's values in the list")
    end
    assert(get("_G" .. name .. "Unset").Length == 0)

    local wrong = element == FLOAT and VECTOR4 or FLOAT
    fails("Value cannot be null", set, "_G" .. name .. "A", nil)
    fails("Value cannot be null", get, "_G" .. name .. "A", nil)
    fails("InvalidCast", set, "_G" .. name .. "A", list(wrong, {}))
    fails("InvalidCast", get, id("_G" .. name .. "A"), List.New(wrong))
    fails("Argument missmatch.", get, "_G" .. name .. "A", array(element, values))
    fails("Argument missmatch.", set, "_G" .. name .. "A")
    fails("Argument missmatch.", set, 1.5, list(element, values))
    assert(holds(get("_G" .. name .. "A"), values, #values), name .. ": refused calls keep the values")
end
-- The element kind is tested only when the list is read: a list of vectors for floats.
fails("InvalidCast", Shader.SetGlobalFloatArray, "_GFloatA", list(VECTOR4, {Vector4(1, 1, 1, 1)}))
