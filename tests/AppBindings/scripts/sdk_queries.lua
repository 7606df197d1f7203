-- The queries return the strings of the SDK's static methods, with their one argument passed on.
local sdk = QuorvelSdkManager.New()
local cases = {
    {"GetAccount", "getAccount()"},
    {"GetToken", "getToken()"},
    {"GetGameId", "getGameId()"},
    {"GetChannelNo", "getChannelNo()"},
    {"GetDeviceInfo", "getDeviceInfo(utf-8)", "utf-8"},
    {"GetPropertiesValue", "getPropertiesValue(渠道号)", "渠道号"},
}
for _, c in ipairs(cases) do
    local name, expected, arg = c[1], c[2], c[3]
    local got
    if arg then got = sdk[name](sdk, arg) else got = sdk[name](sdk) end
    assert(got == expected, name .. " gave " .. tostring(got))
end
SdkRig.Forget()
sdk:AccountCenter()
assert(SdkRig.Calls() == "accountCenter()", SdkRig.Calls())

-- Failures of the Android bridge reach the script with their text.
SdkRig.Fail("getToken", "java.lang.RuntimeException: token expired")
fails("java.lang.RuntimeException: token expired", sdk.GetToken, sdk)
SdkRig.Fail("accountCenter", "java.lang.NullPointerException")
fails("java.lang.NullPointerException", sdk.AccountCenter, sdk)
SdkRig.Unregister()
fails("java.lang.ClassNotFoundException: com.quorvel.q274.sdk.SdkManager", sdk.GetAccount, sdk)
fails("java.lang.ClassNotFoundException: com.quorvel.q274.sdk.SdkManager", QuorvelSdkManager.New)

fails("Argument missmatch, expect 2, got 1", sdk.GetDeviceInfo, sdk)
fails("Argument missmatch, expect 1, got 2", sdk.GetAccount, sdk, "x")
fails("Bad type of argument 2", sdk.GetPropertiesValue, sdk, {})
