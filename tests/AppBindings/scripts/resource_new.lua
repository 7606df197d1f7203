-- "New"(name, asset) wraps an asset in a request of the script's own, which the manager never caches.
local empty = ResourceRequest.New("nothing", nil)
assert(empty.__type == "ResourceRequest" and empty.Name == "nothing")
assert(empty.IsLoaded == false and empty.IsAlive == false and empty.Asset == nil)
assert(empty:Instantiate() == nil)
fails("NullReferenceException", function() return empty.Progress end)

local managed = ResourceManager.Load("Prefab/Cube", GameObject.__id)
local cube = managed.Asset
local own = ResourceRequest.New("Assets/Resource/Prefab/Cube", cube)
assert(own.IsLoaded and own.IsAlive and own.Progress == 1 and own.Asset == cube)
assert(not rawequal(own, managed))
assert(rawequal(ResourceManager.Load("Prefab/Cube", GameObject.__id), managed), "the cache keeps its own")
local copy = own:Instantiate()
assert(copy.__type == "GameObject" and copy.name == "Cube(Clone)" and copy ~= cube)

-- Calling the class is the same factory; any engine object will do.
local go = GameObject("made")
local wrapped = ResourceRequest("wrapped", go)
assert(wrapped.__type == "ResourceRequest" and wrapped.Name == "wrapped" and wrapped.Asset == go)

fails("Argument missmatch, expect 2, got 1", function() return ResourceRequest.New("x") end)
fails("Bad type of argument 2", function() return ResourceRequest.New("x", 5) end)
fails("Bad type of argument 2", function() return ResourceRequest.New("x", empty) end)
