-- The scroll view's entries, its values, and where they come from.
local view = GameObject("view"):AddComponent(RectTransform.__id)
view.sizeDelta = Vector2(100, 100)
local scroll = view.gameObject:AddComponent(ScrollRect.__id)
local content = GameObject("content"):AddComponent(RectTransform.__id)
content:SetParent(view, false)
content.sizeDelta = Vector2(100, 300)

local layout = "minWidth preferredWidth flexibleWidth minHeight preferredHeight flexibleHeight layoutPriority"
checkSurface("ScrollRect", scroll, "ScrollRect")
assert(ScrollRect.New == nil)
for name in string.gmatch(layout, "%S+") do assert(scroll[name] == -1, name) end

-- Defaults of a new view.
assert(scroll.horizontal and scroll.vertical and scroll.inertia)
assert(scroll.movementType == ScrollRect_MovementType.Elastic)
assert(near(scroll.elasticity, 0.1) and near(scroll.decelerationRate, 0.135) and scroll.scrollSensitivity == 1)
assert(scroll.onValueChanged.__type == "ScrollRect_ScrollRectEvent")

-- Active only with a content, through either entry: a layout element registers no "IsActive" of its
-- own, so its entry is the UI behaviour base's.
local baseIsActive = view.gameObject:AddComponent(LayoutElement.__id).IsActive
assert(baseIsActive ~= scroll.IsActive)
assert(not scroll:IsActive() and not baseIsActive(scroll))
scroll.content = content
assert(scroll.content == content and scroll.viewport == nil)
assert(scroll:IsActive() and baseIsActive(scroll))

-- Velocity and the normalised position cross by value.
scroll.velocity = Vector2(3, 4)
local velocity = scroll.velocity
velocity.x = 30
assert(scroll.velocity.x == 3, "a copy")
scroll.velocity = velocity
assert(scroll.velocity.x == 30 and scroll.velocity.y == 4)
scroll:StopMovement()
assert(scroll.velocity.x == 0 and scroll.velocity.y == 0)

-- Content 300 high in a view 100 high, centred: halfway. As wide as the view: at its start.
assert(near(scroll.verticalNormalizedPosition, 0.5) and scroll.horizontalNormalizedPosition == 0)
local position = scroll.normalizedPosition
position.y = 1
assert(near(scroll.normalizedPosition.y, 0.5), "unchanged until written back")
scroll.normalizedPosition = position
assert(near(content.anchoredPosition.y, -100) and near(scroll.verticalNormalizedPosition, 1))
scroll.verticalNormalizedPosition = 0
assert(near(content.anchoredPosition.y, 100))

-- Enumeration values and the update step pass without a range check.
scroll.movementType = 7
scroll.horizontalScrollbarVisibility = 9
scroll.verticalScrollbarVisibility = ScrollRect_ScrollbarVisibility.AutoHideAndExpandViewport
assert(scroll.movementType == 7 and scroll.horizontalScrollbarVisibility == 9 and scroll.verticalScrollbarVisibility == 2)
scroll:Rebuild(99)
scroll:Rebuild(2)
scroll.movementType = ScrollRect_MovementType.Elastic

scroll.horizontalScrollbarSpacing = -3
assert(scroll.horizontalScrollbarSpacing == -3)
fails("Argument missmatch, expect 1, got 2", function() scroll:StopMovement(1) end)
