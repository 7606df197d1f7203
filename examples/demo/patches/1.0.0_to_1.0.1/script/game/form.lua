-- A sign-up form on the start scene's UI: a name, a box to tick, a colour to choose and a button that
-- sends them. The player fills it through the UI (taps and keys); the game reads the controls when the
-- button is pressed.
local M = {}

local form

function M.build()
    local request = ResourceManager.Load("Prefab/Form.prefab.json", GameObject.__id)
    form = request:Instantiate(GameObject.Find("UIRoot").transform)
    request:Dispose()
    -- The top right corner of the screen, clear of the stage's marker.
    form.transform.anchoredPosition = Vector2(900, 380)

    local name = form.transform:Find("Name"):GetComponent(InputField.__id)
    local agree = form.transform:Find("Agree"):GetComponent(Toggle.__id)
    local colour = form.transform:Find("Colour"):GetComponent(Dropdown.__id)
    local send = form.transform:Find("Send"):GetComponent(Button.__id)
    send.onClick:AddListener(Delegate.OrrinAction(function()
        print(string.format("demo: form sent: name=%s, agrees=%s, colour=%s", name.text, tostring(agree.isOn),
            colour.captionText.text))
    end))
    print("demo: form ready under " .. form.transform.parent.name .. ", colour " .. colour.captionText.text)
end

-- The form goes with the game, and with it the listener its button holds.
function M.dispose()
    if form then
        OrrinObject.Destroy(form)
        form = nil
    end
end

return M
