-- The list of enabled selectables and the search for a neighbour in a direction.
local function at(name, x, y)
    local rect = GameObject(name):AddComponent(RectTransform.__id)
    rect.sizeDelta = Vector2(20, 20)
    rect.position = Vector3(x, y, 0)
    return rect.gameObject:AddComponent(Selectable.__id)
end
local center = at("center", 0, 0)
local right = at("right", 100, 0)
local farRight = at("farRight", 300, 10)
local up = at("up", 0, 100)
local down = at("down", 10, -80)

assert(center:FindSelectableOnRight() == right, "the nearest along the direction")
assert(center:FindSelectableOnLeft() == nil, "nothing to the left")
assert(center:FindSelectableOnUp() == up and center:FindSelectableOnDown() == down)
assert(center:FindSelectable(Vector3(1, 0, 0)) == right)
assert(right:FindSelectable(Vector3(-1, 0, 0)) == center)

right.interactable = false
assert(center:FindSelectableOnRight() == farRight, "a control that is not interactable is passed over")
right.interactable = true
right.gameObject:SetActive(false)
assert(Selectable.allSelectableCount == 4, "an inactive object's control is not listed")
assert(center:FindSelectableOnRight() == farRight)
right.gameObject:SetActive(true)

-- The array form makes a new array each time; the no-alloc form fills the script's own.
local all = Selectable.allSelectablesArray
assert(all.Length == 5 and not rawequal(all, Selectable.allSelectablesArray))
local into = Array.New(Selectable.__id, 3)
assert(Selectable.AllSelectablesNoAlloc(into) == 3, "as many as the array holds")
assert(into[0] == center and into[1] == farRight and into[2] == up)
local big = Array.New(Selectable.__id, 8)
assert(Selectable.AllSelectablesNoAlloc(big) == 5)
assert(big[5] == nil)
fails("InvalidCast", Selectable.AllSelectablesNoAlloc, Array.New(GameObject.__id, 2))
fails("NullReference", Selectable.AllSelectablesNoAlloc, nil)
