-- The manager's refusals reach the script with their texts; nothing is cached for them.
local function load(name) return ResourceManager.Load(name, GameObject.__id) end
local function loadAsync(name) return ResourceManager.LoadAsync(name, GameObject.__id) end
local cases = {
    {load, "Prefab/Unlisted", "KeyNotFoundException: The given key was not present in the dictionary."},
    {loadAsync, "Prefab/Unlisted", "KeyNotFoundException: The given key was not present in the dictionary."},
    {load, "Prefab/Elsewhere", "资源所在的包不存在. asset=Assets/Resource/Prefab/Elsewhere"},
    {loadAsync, "Prefab/Elsewhere", "资源所在的包不存在. asset=Assets/Resource/Prefab/Elsewhere"},
    {load, "Prefab/Absent", "资源找不到. asset=Assets/Resource/Prefab/Absent, bundle=main"},
    {load, "Text/a.txt", "资源找不到. asset=Assets/Resource/Text/a.txt, bundle=main"},
}
for _, c in ipairs(cases) do
    fails(c[3], c[1], c[2])
end

-- The manager resolves through the live asset table, so a script's change to it counts.
AssetConfig.Assets:Set("Assets/Resource/Prefab/Cube", "extra")
fails("资源所在的包不存在. asset=Assets/Resource/Prefab/Cube", load, "Prefab/Cube")
AssetConfig.Assets:Remove("Assets/Resource/Prefab/Cube")
fails("KeyNotFoundException", load, "Prefab/Cube")

-- Type ids: an integer that is no class id fails its read; anything else fails the form's tests.
for _, f in ipairs({ResourceManager.Load, ResourceManager.LoadAsync}) do
    fails("Bad type of argument 2, expect 'Int32(System.Type)', got 'Int64'.", f, "Text/a.txt", 99999)
    fails("Bad type of argument 3, expect 'Int32(System.Type)', got 'Int64'.", f, "Text/a.txt", nil, 99999)
    fails("Argument missmatch.", f, "Text/a.txt", "GameObject")
    fails("Argument missmatch.", f, "Text/a.txt", 1.5)
    fails("Argument missmatch.", f, "Text/a.txt")
    fails("Argument missmatch.", f, "Text/a.txt", nil, GameObject.__id, 1)
    -- A callback is a "Delegate" object, never a bare function, and of the loaded-callback kind.
    fails("Argument missmatch.", f, "Text/a.txt", function() end, GameObject.__id)
    fails("InvalidCastException", f, "Text/a.txt", Delegate.OrrinAction(function() end), GameObject.__id)
end
