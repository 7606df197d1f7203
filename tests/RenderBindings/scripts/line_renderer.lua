-- A line renderer's styling, its points one by one or from an array, and simplifying it.
local V3 = Vector3.__id or 30
local line = GameObject("line"):AddComponent(LineRenderer.__id)
assert(line.__type == "LineRenderer")

local values = {
    {"startWidth", 0.5}, {"endWidth", 0.25}, {"widthMultiplier", 2}, {"numCornerVertices", 3},
    {"numCapVertices", 4}, {"useWorldSpace", false}, {"loop", true}, {"shadowBias", 0.125},
    {"generateLightingData", true}, {"textureMode", 1}, {"alignment", 1}, {"maskInteraction", 2},
}
for _, v in ipairs(values) do
    line[v[1]] = v[2]
    assert(line[v[1]] == v[2], v[1] .. " gives back " .. tostring(line[v[1]]))
end
assert(math.type(line.textureMode) == "integer" and math.type(line.numCapVertices) == "integer")
line.startColor = Color(1, 0, 0, 1)
line.endColor = Color(0, 0, 1, 0.5)
assert(near(line.startColor.r, 1) and near(line.endColor.b, 1) and near(line.endColor.a, 0.5))
line.textureScale = Vector2(2, 3)
assert(near(line.textureScale.x, 2) and near(line.textureScale.y, 3))
-- An enumeration value outside the members reaches the engine unchanged.
line.textureMode = 17
line.alignment = -3
line.maskInteraction = 99
assert(line.textureMode == 17 and line.alignment == -3 and line.maskInteraction == 99)
fails("Bad type of argument 2", function() line.textureMode = "Tile" end)

-- Positions: two to start with; the count grows and shrinks; the points are read one by one.
assert(line.positionCount == 2)
line.positionCount = 4
line:SetPosition(3, Vector3(1, 2, 3))
assert(nearV3(line:GetPosition(3), 1, 2, 3) and nearV3(line:GetPosition(2), 0, 0, 0))
fails("out of bounds", function() line:SetPosition(4, Vector3(0, 0, 0)) end)
fails("out of bounds", function() return line:GetPosition(-1) end)
fails("may not be negative", function() line.positionCount = -1 end)
assert(line.positionCount == 4)

-- Setting all positions fills the line from its first point; the count is set on its own and stays.
local points = Array.New(V3, 5)
for i = 0, 4 do points[i] = Vector3(i, (i == 2) and 0.05 or 0, 0) end
line:SetPositions(points)
assert(line.positionCount == 4 and nearV3(line:GetPosition(3), 3, 0, 0), "as many as the line holds")
line.positionCount = 6
line:SetPosition(5, Vector3(9, 9, 9))
line:SetPositions(points)
assert(nearV3(line:GetPosition(4), 4, 0, 0) and nearV3(line:GetPosition(5), 9, 9, 9), "as many as the array holds")
line.positionCount = 5
fails("InvalidCast", function() line:SetPositions(Array.New(Vector2.__id or 28, 2)) end)
fails("Bad type of argument 2, expect 'Array'", function() line:SetPositions(List.New(V3)) end)
fails("Bad type of argument 2, expect 'Array'", function() line:SetPositions(3) end)
assert(line.positionCount == 5 and nearV3(line:GetPosition(4), 4, 0, 0), "a refused array changes nothing")

-- Simplifying keeps the ends and the points that stand out further than the tolerance.
line:Simplify(0.1)
assert(line.positionCount == 2 and nearV3(line:GetPosition(1), 4, 0, 0))
line.positionCount = 5
line:SetPositions(points)
line:Simplify(0.03)
assert(line.positionCount == 3 and nearV3(line:GetPosition(1), 2, 0.05, 0))
