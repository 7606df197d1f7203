-- An event read from a control is the control's own: the same userdata while the script holds it.
local click = UiEventRig.ButtonClick()
assert(click.__type == "Button_ButtonClickedEvent")
assert(rawequal(click, UiEventRig.ButtonClick()))

local clicks = 0
click:AddListener(Delegate.OrrinAction(function() clicks = clicks + 1 end))
UiEventRig.Press()
UiEventRig.Press()
assert(clicks == 2, "the button runs the script's listener on each press")
click:Invoke()
assert(clicks == 3)

local value = UiEventRig.SliderValue()
assert(value.__type == "Slider_SliderEvent")
value:RemoveAllListeners()
