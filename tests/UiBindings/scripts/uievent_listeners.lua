local calls = {}
local function record(name) return Delegate.OrrinAction(function() calls[#calls + 1] = name end) end
local function ran() local text = table.concat(calls, ","); calls = {}; return text end

for _, class in ipairs({OrrinEvent, Button_ButtonClickedEvent}) do
    local event = class.New()
    local a, b = record("a"), record("b")
    event:AddListener(a)
    event:AddListener(b)
    event:AddListener(a)
    event:AddListener(nil)
    event:Invoke()
    assert(ran() == "a,b,a", class.__type .. ": listeners run in the order they were added")

    -- Removing a delegate removes every listener added with it; nil removes nothing.
    event:RemoveListener(a)
    event:RemoveListener(nil)
    event:Invoke()
    assert(ran() == "b", class.__type)

    -- A failing listener stays inside the invocation, and the listeners after it still run.
    event:AddListener(Delegate.OrrinAction(function() error("a listener fails") end))
    event:AddListener(a)
    event:Invoke()
    assert(ran() == "b,a", class.__type)

    event:RemoveAllListeners()
    event:Invoke()
    assert(ran() == "", class.__type .. ": no listener is left")
end
