-- The form follows the arguments: 3 tries (position, rotation) before (parent, worldPositionStays), and
-- nil passes as a parent.
local request = ResourceManager.Load("Prefab/Cube", GameObject.__id)
local parent = GameObject("parent").transform
parent.position = Vector3(10, 0, 0)
local turn = Quaternion(0, 0, 0, 1)
local at = Vector3(5, 6, 7)

local cases = {
    -- {form, make, parent, world position}
    {"()", function() return request:Instantiate() end, nil, 1, 2, 3},
    {"(parent)", function() return request:Instantiate(parent) end, parent, 11, 2, 3},
    {"(nil)", function() return request:Instantiate(nil) end, nil, 1, 2, 3},
    {"(position, rotation)", function() return request:Instantiate(at, turn) end, nil, 5, 6, 7},
    {"(parent, true)", function() return request:Instantiate(parent, true) end, parent, 1, 2, 3},
    {"(parent, false)", function() return request:Instantiate(parent, false) end, parent, 11, 2, 3},
    {"(nil, true)", function() return request:Instantiate(nil, true) end, nil, 1, 2, 3},
    {"(position, rotation, parent)", function() return request:Instantiate(at, turn, parent) end, parent, 5, 6, 7},
    {"(position, rotation, nil)", function() return request:Instantiate(at, turn, nil) end, nil, 5, 6, 7},
}
for _, c in ipairs(cases) do
    local copy = c[2]()
    assert(copy.__type == "GameObject" and copy.name == "Cube(Clone)", c[1])
    assert(copy ~= request.Asset, c[1] .. " makes a copy")
    assert(copy.transform.parent == c[3], c[1] .. " parent")
    assert(nearV3(copy.transform.position, c[4], c[5], c[6]), c[1] .. " position")
    assert(copy.transform:Find("Top") ~= nil, c[1] .. " takes the children along")
end

fails("Argument missmatch.", function() return request:Instantiate(nil, turn) end)
fails("Argument missmatch.", function() return request:Instantiate(nil, nil) end)
fails("Argument missmatch.", function() return request:Instantiate(turn) end)
fails("Argument missmatch.", function() return request:Instantiate(parent, 1) end)
fails("Argument missmatch.", function() return request:Instantiate(at, turn, parent, true) end)
-- A nil request passes the receiver's test and fails inside.
fails("NullReferenceException", function() return request.Instantiate(nil) end)
fails("NullReferenceException", function() return request.Instantiate(nil, parent) end)

-- Without an asset every form gives nil.
local empty = ResourceRequest.New("empty", nil)
assert(empty:Instantiate() == nil and empty:Instantiate(parent) == nil and empty:Instantiate(at, turn) == nil)
assert(empty:Instantiate(parent, true) == nil and empty:Instantiate(at, turn, parent) == nil)
