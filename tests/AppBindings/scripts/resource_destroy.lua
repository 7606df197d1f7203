-- OrrinObject.Destroy is the engine's destroy: the object goes at the end of the frame.
local request = ResourceManager.Load("Prefab/Cube", GameObject.__id)
local copy = request:Instantiate()
copy.name = "doomed"
OrrinObject.Destroy(copy)
assert(GameObject.Find("doomed") == copy, "still there during the frame")
ResourceRig.Frame(0.02)
assert(GameObject.Find("doomed") == nil)
OrrinObject.Destroy(nil)
fails("Bad type of argument 1", function() OrrinObject.Destroy(5) end)
fails("Argument missmatch, expect 1, got 0", function() OrrinObject.Destroy() end)

-- A request whose asset the engine destroyed has none any more.
local go = GameObject("own")
local own = ResourceRequest.New("own", go)
OrrinObject.Destroy(go)
ResourceRig.Frame(0.02)
assert(not own.IsLoaded and not own.IsAlive and own.Asset == nil and own:Instantiate() == nil)
fails("NullReferenceException", function() return own.Progress end)

-- The release of unused assets starts and returns at once; a second call while it runs does nothing.
ResourceManager.UnloadUnusedAssets()
ResourceManager.UnloadUnusedAssets()
fails("Argument missmatch, expect 0, got 1", function() ResourceManager.UnloadUnusedAssets(1) end)
