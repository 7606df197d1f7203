-- No tables before the first load.
assert(AssetConfig.Bundles == nil and AssetConfig.Assets == nil)

AssetConfig.Load(dir .. "/asset.json")
local bundles, assets = AssetConfig.Bundles, AssetConfig.Assets
assert(bundles.__type == "Dictionary" and assets.__type == "Dictionary")
assert(rawequal(AssetConfig.Assets, assets), "the same live table each time")

-- Bundle records have no class: keys and counts work, values do not cross.
assert(bundles.Count == 2 and bundles:ContainsKey("main") and bundles:ContainsKey("extra"))
assert(not bundles:ContainsKey("Assets/Resource/Prefab/Cube"))
fails("Unkown type. type=", function() return bundles:Get("main") end)

assert(assets.Count == 4)
assert(assets:Get("Assets/Resource/Prefab/Cube") == "main")
assert(assets:Get("Assets/Resource/Prefab/Elsewhere") == "extra")

-- A change through the table is the configuration's: Save writes it.
assets:Set("Assets/Resource/Prefab/Added", "main")
AssetConfig.Save(dir .. "/saved.json")

-- Bad files raise and keep the tables.
for file, failure in pairs({["/missing.json"] = "FileNotFoundException", ["/not-json.txt"] = "FormatException"}) do
    fails(failure, function() AssetConfig.Load(dir .. file) end)
    assert(rawequal(AssetConfig.Assets, assets) and rawequal(AssetConfig.Bundles, bundles), file)
end

-- A load makes new tables; the ones handed out before are no longer the configuration's.
AssetConfig.Load(dir .. "/saved.json")
assert(not rawequal(AssetConfig.Assets, assets))
assert(AssetConfig.Assets.Count == 5 and AssetConfig.Assets:Get("Assets/Resource/Prefab/Added") == "main")
assets:Set("Assets/Resource/Prefab/Stale", "main")
assert(not AssetConfig.Assets:ContainsKey("Assets/Resource/Prefab/Stale"))
assert(AssetConfig.Bundles.Count == 2)
