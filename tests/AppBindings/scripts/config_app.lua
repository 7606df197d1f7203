-- Save writes the four values at a disk path; Load reads them back from one. A file that is missing or
-- is no JSON raises and leaves the values as they were.
local function values()
    return {AppConfig.Version, AppConfig.ReleaseVersion, AppConfig.Routine, AppConfig.ServerConfigUrl}
end
local function same(a, b)
    for i = 1, 4 do if a[i] ~= b[i] then return false end end
    return true
end
local saved = values()
assert(saved[1] == "1.2.3" and saved[3] == "quorvel")

AppConfig.Save(dir .. "/app.json")
assert(same(values(), saved), "saving changes nothing")

-- Missing keys read nil.
AppConfig.Load(dir .. "/other.json")
assert(AppConfig.Version == "9.9.9" and AppConfig.Routine == "fallback")
assert(AppConfig.ReleaseVersion == nil and AppConfig.ServerConfigUrl == nil)

AppConfig.Load(dir .. "/app.json")
assert(same(values(), saved), "the round trip gives the four values back")

fails("FileNotFoundException: Could not find file", function() AppConfig.Load(dir .. "/missing.json") end)
assert(same(values(), saved), "a missing file keeps the values")
fails("FormatException", function() AppConfig.Load(dir .. "/broken.json") end)
assert(same(values(), saved), "a file that is no JSON keeps the values")
fails("Argument missmatch, expect 1, got 0", function() AppConfig.Load() end)

-- A save that cannot write raises and leaves the saved file and the values alone.
fails("FileNotFoundException", function() AppConfig.Save(dir .. "/no/such/folder/app.json") end)
AppConfig.Load(dir .. "/app.json")
assert(same(values(), saved))
