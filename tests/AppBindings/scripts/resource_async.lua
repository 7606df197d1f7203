-- LoadAsync hands out a pending request; the callbacks run when the engine completes the load, once.
local seen = {}
local function recorder(tag)
    return Delegate.OnResourceRequestLoadedCallback(function(request) seen[#seen + 1] = {tag, request} end)
end

local request = ResourceManager.LoadAsync("Prefab/Cube", recorder("first"), GameObject.__id)
assert(#seen == 0, "nothing before the engine completes the load")
assert(not request.IsLoaded and request.IsAlive and request.Progress == 0)
assert(request.Asset == nil and request:Instantiate() == nil)

-- Another load of the pending address: the same request, and its callback waits as well.
local again = ResourceManager.Load("Prefab/Cube", recorder("second"), GameObject.__id)
assert(rawequal(again, request) and #seen == 0)

ResourceRig.Frame(0.02)
assert(#seen == 2 and seen[1][1] == "first" and seen[2][1] == "second")
assert(rawequal(seen[1][2], request) and rawequal(seen[2][2], request))
assert(request.IsLoaded and request.Progress == 1 and request.Asset.name == "Cube")
ResourceRig.Frame(0.02)
assert(#seen == 2, "each callback runs once")

-- A load whose bundle lacks the asset completes without one.
local absent = ResourceManager.LoadAsync("Prefab/Absent", recorder("absent"), GameObject.__id)
ResourceRig.Frame(0.02)
assert(#seen == 3 and rawequal(seen[3][2], absent))
assert(absent.Asset == nil and not absent.IsLoaded)

-- The callback form with nil.
local quiet = ResourceManager.LoadAsync("Text/a.txt", nil, UObject.__id)
assert(not quiet.IsLoaded)
ResourceRig.Frame(0.02)
assert(quiet.IsLoaded and #seen == 3)

-- A load whose operation has already ended without an asset never completes again: a callback given
-- to a later load of the address runs at once, with that request, instead of waiting for nothing.
local late = {}
for i, f in ipairs({ResourceManager.LoadAsync, ResourceManager.Load}) do
    local same = f("Prefab/Absent", Delegate.OnResourceRequestLoadedCallback(function(r) late[#late + 1] = r end),
        GameObject.__id)
    assert(rawequal(same, absent) and #late == i and rawequal(late[i], absent))
end
ResourceRig.Frame(0.02)
assert(#late == 2 and #seen == 3)
