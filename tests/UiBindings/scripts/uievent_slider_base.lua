-- The application's slider event takes the engine's slider event as its base, and through it the
-- functions of the base of all UI events.
local event = USliderEvent.New()
assert(event:GetPersistentEventCount() == 0)
assert(type(event.RemoveAllListeners) == "function")
local count = Slider_SliderEvent.New().GetPersistentEventCount
assert(count(event) == 0, "a function of the base takes the application's event as its receiver")
assert(type(event.AddListener) == "function", "its own listener functions stay")
