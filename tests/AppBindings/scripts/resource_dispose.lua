-- Dispose sets the flag once; a pending load is left, so the request never takes its asset or calls back.
local calls = 0
local request = ResourceManager.LoadAsync("Prefab/Cube",
    Delegate.OnResourceRequestLoadedCallback(function() calls = calls + 1 end), GameObject.__id)
assert(request.IsDisposed == false)
request:Dispose()
assert(request.IsDisposed)
request:Dispose()
assert(request.IsDisposed, "a second Dispose does nothing")
ResourceRig.Frame(0.02)
ResourceRig.Frame(0.02)
assert(calls == 0 and request.Asset == nil and not request.IsLoaded)

-- The address starts afresh.
local again = ResourceManager.LoadAsync("Prefab/Cube", GameObject.__id)
assert(not rawequal(again, request))
ResourceRig.Frame(0.02)
assert(again.IsLoaded and not again.IsDisposed)

-- A loaded request has nothing to stop: it keeps its asset.
local loaded = ResourceManager.Load("Text/a.txt", UObject.__id)
loaded:Dispose()
assert(loaded.IsDisposed and loaded.IsLoaded)

-- A request made by a script disposes the same way.
local own = ResourceRequest.New("own", nil)
own:Dispose()
own:Dispose()
assert(own.IsDisposed)

fails("NullReferenceException", function() request.Dispose(nil) end)
fails("Bad type of argument 1", function() request.Dispose(GameObject("not disposable")) end)
fails("Argument missmatch, expect 1, got 2", function() request:Dispose(true) end)
