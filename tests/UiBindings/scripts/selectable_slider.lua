-- Sliders: the value within the range, direction, and the slider's own neighbour functions.
local function at(class, name, x, y)
    local rect = GameObject(name):AddComponent(RectTransform.__id)
    rect.sizeDelta = Vector2(10, 10)
    rect.position = Vector3(x, y, 0)
    return rect.gameObject:AddComponent(class.__id)
end
local slider = at(Slider, "slider", 0, 0)
slider.minValue, slider.maxValue = 0, 10
slider.value = 4
assert(slider.value == 4 and near(slider.normalizedValue, 0.4))
slider.value = 40
assert(slider.value == 10, "kept within the range")
slider:SetValueWithoutNotify(-3)
assert(slider.value == 0)
slider.wholeNumbers = true
slider.normalizedValue = 0.26
assert(slider.value == 3, "whole numbers round")

-- Direction values reach the slider as integers, without a range check.
slider.direction = Slider_Direction.TopToBottom
assert(slider.direction == 3)
slider.direction = 9
assert(slider.direction == 9)
slider:SetDirection(Slider_Direction.LeftToRight, false)
assert(slider.direction == Slider_Direction.LeftToRight)
slider.transition = 12
assert(slider.transition == 12)
slider.transition = Selectable_Transition.ColorTint

-- A horizontal slider finds no neighbour to its left or right: those moves change its value. Both
-- entries reach the slider's own version: the slider's and the one a plain selectable has.
local left = at(Selectable, "left", -50, 0)
local above = at(Selectable, "above", 0, 50)
local Base = {FindSelectableOnLeft = left.FindSelectableOnLeft, FindSelectableOnUp = left.FindSelectableOnUp}
assert(Base.FindSelectableOnLeft ~= slider.FindSelectableOnLeft, "two entries")
assert(left:FindSelectableOnRight() == slider, "a plain selectable finds the slider")
assert(slider:FindSelectableOnLeft() == nil)
assert(Base.FindSelectableOnLeft(slider) == nil, "the base entry calls the slider's version")
assert(Base.FindSelectableOnUp(slider) == above and slider:FindSelectableOnUp() == above)
slider:SetDirection(Slider_Direction.BottomToTop, false)
assert(Base.FindSelectableOnLeft(slider) == left, "a vertical slider reaches left")
assert(Base.FindSelectableOnUp(slider) == nil and slider:FindSelectableOnDown() == nil)

local fill = GameObject("fill"):AddComponent(RectTransform.__id)
slider.fillRect = fill
slider.handleRect = fill
assert(slider.fillRect == fill and slider.handleRect == fill)
slider.fillRect = nil
assert(slider.fillRect == nil)
