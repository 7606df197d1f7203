-- A listener added to a button's click event runs when the button is pressed.
local rect = GameObject("Ok"):AddComponent(RectTransform.__id)
local button = rect.gameObject:AddComponent(Button.__id)
clicks = 0
local listener = Delegate.OrrinAction(function() clicks = clicks + 1 end)
button.onClick:AddListener(listener)
assert(button.onClick == button.onClick, "the button's own event object")

button:OnSubmit(nil)
assert(clicks == 1, "the submit presses the button")

button.interactable = false
assert(not button:IsInteractable())
button:OnSubmit(nil)
assert(clicks == 1, "a button that is not interactable ignores the press")
button.interactable = true

-- A new event in place of the old: the old listener is gone with it.
local replaced = Button_ButtonClickedEvent.New()
button.onClick = replaced
button:OnSubmit(nil)
assert(clicks == 1)
replaced:AddListener(listener)
okButton = button
