-- "Init" is registered on each manager class and always reaches the manager's own initialisation.
local quorvel = QuorvelSdkManager.New()
assert(quorvel.__type == "QuorvelSdkManager")
assert(SdkRig.Calls() == "", "a new bridge waits for its Init")
quorvel:Init()
assert(SdkRig.Calls() == "setListener(?)", "Init hands the SDK a listener: " .. SdkRig.Calls())
quorvel:Init()
assert(SdkRig.Calls() == "setListener(?) setListener(?)", "each Init hands it a new one")

local fallback = FallbackSdkManager.New()
assert(fallback.__type == "FallbackSdkManager")
fallback:Init()
assert(SdkRig.Calls() == "setListener(?) setListener(?)", "the fallback bridge does nothing")

-- A bridge whose class adds no members is initialised through "Init" of "SdkManager".
local counting = CountingSdk.Make()
counting:Init()
counting:Init()
assert(CountingSdk.Inits() == 2)
SdkRig.Routine("quorvel")
assert(not rawequal(SdkManager.Instance, quorvel), "New makes a bridge of its own, not the process's")

assert(SdkManager.New == nil, "the base has no factory")
for _, class in ipairs({QuorvelSdkManager, FallbackSdkManager}) do
    fails("Argument missmatch, expect 0, got 1", class.New, 1)
end
fails("Argument missmatch, expect 1, got 0", quorvel.Init)
