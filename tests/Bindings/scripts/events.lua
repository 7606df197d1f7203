-- Input events: the factory's forms, the queue, keyboard events from descriptions and the values.
assert(Event.current == nil)
local e = Event.New()
assert(Event.New(2).displayIndex == 2, "an integer takes the display form")
e.mousePosition = Vector2(1, 2)
e.shift = true
e.character = 65
assert(e.character == 65 and e.shift and not e.control)
local copy = Event(e)
assert(not rawequal(copy, e) and copy.shift and copy.mousePosition.y == 2, "a new, distinct copy")
fails("Argument missmatch.", function() return Event.New("x") end)
fails("Argument missmatch.", function() return Event.New(1, 2) end)
fails("NullReferenceException", function() return Event.New(nil) end)

assert(Event.GetEventCount() == 1)
assert(Event.PopEvent(e) == true and e.isMouse and e.mousePosition.x == 3)
assert(Event.PopEvent(e) == false and Event.GetEventCount() == 0)

local k = Event.KeyboardEvent("^#a")
assert(k.isKey and k.control and k.shift and not k.alt and k.character == 97)
assert(Event.KeyboardEvent("f3").functionKey)
fails("Unable to find key name", function() return Event.KeyboardEvent("nokey") end)
assert(k:Equals(Event.KeyboardEvent("^#a")) and not k:Equals(e) and not k:Equals(5))
fails("Argument missmatch, expect 2, got 1", function() return k.Equals(k) end)
assert(type(k:ToString()) == "string" and math.type(k:GetHashCode()) == "integer")
k:Use()
assert(not k.isKey)

Event.current = k
assert(Event.current == k)
Event.current = nil
assert(Event.current == nil)
fails("Bad type of argument 1, expect 'Event'", function() return getmetatable(e).__index(5, "button") end)
