-- Load finds the asset at once and calls back before it returns; while its request is alive, every load
-- of the address hands out that request and calls the new callback with it.
local calls = {}
local function recorder(tag)
    return Delegate.OnResourceRequestLoadedCallback(function(request) calls[#calls + 1] = {tag, request} end)
end

local first = ResourceManager.Load("Prefab/Cube", recorder("first"), GameObject.__id)
assert(#calls == 1 and calls[1][1] == "first", "the callback ran before Load returned")
assert(rawequal(calls[1][2], first), "with the request Load returns")
assert(first.__type == "ResourceRequest" and first.Name == "Assets/Resource/Prefab/Cube")
assert(first.IsLoaded and first.IsAlive and first.Progress == 1 and not first.IsDisposed)
local cube = first.Asset
assert(cube.__type == "GameObject" and cube.name == "Cube", "the asset crosses as its own kind")

local second = ResourceManager.Load("Prefab/Cube", recorder("second"), UObject.__id)
assert(rawequal(second, first), "the live request itself, whatever type is asked")
assert(#calls == 2 and calls[2][1] == "second" and rawequal(calls[2][2], first))

-- nil as the callback acts as the form without one.
assert(rawequal(ResourceManager.Load("Prefab/Cube", nil, GameObject.__id), first) and #calls == 2)
assert(rawequal(ResourceManager.Load("Prefab/Cube", GameObject.__id), first) and #calls == 2)

-- An asynchronous load of a loaded address calls back at once too.
assert(rawequal(ResourceManager.LoadAsync("Prefab/Cube", recorder("async"), GameObject.__id), first))
assert(#calls == 3 and calls[3][1] == "async")

local text = ResourceManager.Load("Text/a.txt", nil, UObject.__id)
assert(text.IsLoaded and text.Name == "Assets/Resource/Text/a.txt" and not rawequal(text, first))
-- A text asset has no script class: reading it raises instead of passing it off as another kind.
fails("Unkown type. type=", function() return text.Asset end)
