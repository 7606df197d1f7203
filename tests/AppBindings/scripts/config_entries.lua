-- The entries of the configuration, layer and resource classes as the expected surface lists them: "f" a
-- function, "ro" a read-only variable.
checkSurface("AppConfig", AppConfig, "AppConfig")
checkSurface("AssetConfig", AssetConfig, "AssetConfig")
checkSurface("ServerConfig", ServerConfig, "ServerConfig")
assert(ServerConfig.Save == nil, "the server configuration is never written")
checkSurface("LayerID", LayerID, "LayerID")
checkSurface("LayerName", LayerName, "LayerName")
checkSurface("SceneLayer", SceneLayer, "SceneLayer")
checkSurface("ResourceManager", ResourceManager, "ResourceManager")
checkSurface("OrrinObject", OrrinObject, "OrrinObject")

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
-- A request that has not started loading has no progress to read.
checkSurface("ResourceRequest", request, "ResourceRequest", "Progress")
assert(ResourceRequest.Instantiate == nil, "instance functions live in the object table")
