-- The entries of the configuration, layer and resource classes: "f" a function, "ro" a read-only variable.
local check, names, concat = checkEntries, entryNames, joinEntries

check("AppConfig", AppConfig, concat(names("Version ReleaseVersion Routine ServerConfigUrl", "ro"), names("Load Save", "f")))
check("AssetConfig", AssetConfig, concat(names("Bundles Assets", "ro"), names("Load Save", "f")))
check("ServerConfig", ServerConfig, concat(names("ResServerUrl NoticeUrl GameIp GamePort", "ro"), names("Load", "f")))
assert(ServerConfig.Save == nil, "the server configuration is never written")
check("LayerID", LayerID, names("Default TransparentFx IgnoreRaycast Water UI Terrain Character", "ro"))
check("LayerName", LayerName, names("Default TransparentFx IgnoreRaycast Water UI Terrain Character", "ro"))
check("SceneLayer", SceneLayer, concat(names("INVALID_DEPTH DEPTH_BETWEEN_LAYER DEPTH_PRECISION MAX_RENDER_ORDER", "ro"),
    names("GetFarDepth GetNearDepth GetDepth", "f")))
check("ResourceManager", ResourceManager, names("UnloadUnusedAssets Load LoadAsync", "f"))
check("OrrinObject", OrrinObject, names("Destroy", "f"))

for _, module in ipairs({"AppConfig", "AssetConfig", "ServerConfig", "LayerID", "LayerName", "SceneLayer",
                         "ResourceManager", "OrrinObject"}) do
    assert(_G[module].__type == module and _G[module].__id == nil, module .. " is a static module")
end

-- The two classes: "Disposable" under "Object" without a factory, "ResourceRequest" under it with one.
assert(Disposable.__type == "Disposable" and Disposable.New == nil)
assert(ResourceRequest.__type == "ResourceRequest" and type(ResourceRequest.New) == "function")
assert(math.type(Disposable.__id) == "integer" and ResourceRequest.__id > Disposable.__id)
local request = ResourceRequest.New("entries", nil)
assert(request.__id == ResourceRequest.__id and request.__type == "ResourceRequest")
check("ResourceRequest", request, concat(names("Name IsLoaded IsAlive Asset IsDisposed", "ro"),
    names("Instantiate Dispose", "f")))
assert(ResourceRequest.Instantiate == nil, "instance functions live in the object table")
