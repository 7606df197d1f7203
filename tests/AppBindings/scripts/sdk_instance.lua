-- "Instance" follows "Routine" of "AppConfig": nil and chosen again while the routine names no bridge,
-- then the one bridge of the routine for good.
for _, routine in ipairs({"other", "Quorvel", ""}) do
    SdkRig.Routine(routine)
    assert(SdkManager.Instance == nil, "no bridge for the routine '" .. routine .. "'")
end
SdkRig.Routine(nil)
assert(SdkManager.Instance == nil, "no bridge without a routine")

SdkRig.Routine("quorvel")
local quorvel = SdkManager.Instance
assert(quorvel ~= nil and quorvel.__type == "QuorvelSdkManager", "the bridge reaches the script under its own class")
assert(rawequal(SdkManager.Instance, quorvel), "every read gives the same bridge")
assert(rawequal(QuorvelSdkManager.Instance, quorvel), "the subclasses read it too")
SdkRig.Routine("fallback")
assert(rawequal(SdkManager.Instance, quorvel), "a bridge once made stays")
assert(SdkRig.Calls() == "", "reading the bridge calls nothing of the SDK")
fails("read-only", function() SdkManager.Instance = nil end)

SdkRig.Reset()
local fallback = SdkManager.Instance
assert(fallback.__type == "FallbackSdkManager")
fallback:Init()

-- Without the SDK's Android class the quorvel bridge cannot be made; the next read tries again.
SdkRig.Reset()
SdkRig.Routine("quorvel")
SdkRig.Unregister()
fails("java.lang.ClassNotFoundException: com.quorvel.q274.sdk.SdkManager", function() return SdkManager.Instance end)
SdkRig.Register()
assert(SdkManager.Instance.__type == "QuorvelSdkManager")
