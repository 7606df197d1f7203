-- Recorded positions: added, set, read, replaced and cleared; bad indices and arrays change nothing.
local trail = TrailRenderer.New()
trail:AddPosition(Vector3(1, 2, 3))
trail:AddPosition(Vector3(4, 5, 6))
assert(trail.positionCount == 2)
assert(nearV3(trail:GetPosition(1), 4, 5, 6))
assert(select("#", trail:SetPosition(0, Vector3(7, 8, 9))) == 0)
assert(nearV3(trail:GetPosition(0), 7, 8, 9))

fails("IndexOutOfRange", function() trail:SetPosition(2, Vector3(0, 0, 0)) end)
fails("IndexOutOfRange", function() trail:SetPosition(-1, Vector3(0, 0, 0)) end)
fails("IndexOutOfRange", function() return trail:GetPosition(5) end)
assert(trail.positionCount == 2 and nearV3(trail:GetPosition(0), 7, 8, 9))

local three = Array.New(30, 3)
three[0] = Vector3(0, 0, 0); three[1] = Vector3(1, 0, 0); three[2] = Vector3(2, 0, 0)
trail:SetPositions(three)
assert(trail.positionCount == 3 and nearV3(trail:GetPosition(2), 2, 0, 0), "replaced")
trail:AddPositions(three)
assert(trail.positionCount == 6 and nearV3(trail:GetPosition(4), 1, 0, 0), "appended")
assert(three.Length == 3 and nearV3(three[1], 1, 0, 0), "the script's array is left as it was")

fails("InvalidCast", function() trail:SetPositions(Array.New(28, 2)) end)
fails("InvalidCast", function() trail:AddPositions(Array.New(28, 2)) end)
fails("Bad type of argument 2, expect 'Array', got 'List'", function() trail:SetPositions(List.New(30)) end)
fails("NullReference", function() trail:SetPositions(nil) end)
assert(trail.positionCount == 6)

trail:Clear()
assert(trail.positionCount == 0)

local counts = {
    {"SetPosition", "expect 3, got 2", function() trail:SetPosition(0) end},
    {"GetPosition", "expect 2, got 1", function() return trail.GetPosition(trail) end},
    {"Clear", "expect 1, got 2", function() trail:Clear(1) end},
    {"AddPosition", "expect 2, got 3", function() trail:AddPosition(Vector3(0, 0, 0), 1) end},
    {"SetPositions", "expect 2, got 1", function() trail:SetPositions() end},
}
for _, c in ipairs(counts) do
    fails("Argument missmatch, " .. c[2], c[3])
end

-- The receiver: nil is a null reference, an object of another class a bad argument.
fails("NullReferenceException", function() return trail.GetPosition(nil, 0) end)
fails("NullReferenceException", function() trail.Clear(nil) end)
fails("Bad type of argument 1", function() trail.Clear(GameObject("other")) end)
