local event = Button_ButtonClickedEvent.New()
local bare = function() end

for _, name in ipairs({"AddListener", "RemoveListener"}) do
    local f = event[name]
    fails("Bad type of argument 2, expect 'Delegate', got", f, event, bare)
    fails("Bad type of argument 2, expect 'Delegate', got", f, event, 1)
    -- A delegate of another callback type passes the class test and fails its conversion.
    fails("Specified cast is not valid.", f, event, Delegate.OnTweenCompletedFunc(bare))
    fails("Argument missmatch, expect 2, got 1", f, event)
    fails("Argument missmatch, expect 2, got 3", f, event, Delegate.OrrinAction(bare), 1)
end

local counts = {
    {"Invoke", 1}, {"GetPersistentEventCount", 1}, {"RemoveAllListeners", 1}, {"ToString", 1},
    {"GetPersistentTarget", 2}, {"GetPersistentMethodName", 2},
}
for _, case in ipairs(counts) do
    local name, n = case[1], case[2]
    local args = {event, 0, 0}
    fails(string.format("Argument missmatch, expect %d, got %d", n, n + 1), event[name], table.unpack(args, 1, n + 1))
end
fails("Bad type of argument 2, expect", event.GetPersistentTarget, event, "first")

-- A nil receiver passes the argument test and fails inside.
local nilReceiver = {
    {"Invoke", 1}, {"GetPersistentEventCount", 1}, {"RemoveAllListeners", 1}, {"ToString", 1},
    {"GetPersistentTarget", 2, 0}, {"GetPersistentMethodName", 2, 0},
    {"AddListener", 2, Delegate.OrrinAction(bare)}, {"RemoveListener", 2, nil},
}
for _, case in ipairs(nilReceiver) do
    local args = {nil, case[3]}
    fails("Object reference not set to an instance of an object.", event[case[1]], table.unpack(args, 1, case[2]))
end
local isActive = GameObject.New("ui"):AddComponent(EventSystems_UIBehaviour.__id).IsActive
fails("Object reference not set to an instance of an object.", isActive, nil)
