-- Login: one Android login per pending login, the last callback takes the result, once, on the main
-- thread.
local sdk = QuorvelSdkManager.New()
sdk:Init()
SdkRig.Forget()
local results = {}
local function recorder(name)
    return Delegate.OnSdkLoginCallback(function(success) results[#results + 1] = name .. ":" .. tostring(success) end)
end

sdk:Login(recorder("first"))
sdk:Login(recorder("second"))
assert(SdkRig.Calls() == "", "no login before the SDK reports its initialisation")
SdkRig.Answer("onInit")
assert(SdkRig.Calls() == "login()", "two Logins before the answer ask once: " .. SdkRig.Calls())
SdkRig.Answer("onLogin", true)
assert(table.concat(results, " ") == "second:true", "only the second callback runs: " .. table.concat(results, " "))
SdkRig.Answer("onLogin", false)
assert(#results == 1, "the callback is dropped after it has run")

-- Once the SDK has initialised, Login asks at once.
sdk:Login(recorder("third"))
assert(SdkRig.Calls() == "login() login()", SdkRig.Calls())
SdkRig.Answer("onLogin", false)
assert(results[2] == "third:false")

-- An answer from a thread of the SDK's own waits for the main thread's tasks.
sdk:Login(recorder("fourth"))
SdkRig.AnswerFromThread("onLogin", true)
assert(#results == 2, "not on the SDK's thread")
SdkRig.RunMainThreadTasks()
assert(results[3] == "fourth:true")

-- A callback that logs in again keeps its new registration, and its login is asked for anew.
sdk:Login(Delegate.OnSdkLoginCallback(function() sdk:Login(recorder("again")) end))
SdkRig.Answer("onLogin", true)
assert(#results == 3 and SdkRig.Calls() == "login() login() login() login() login()", SdkRig.Calls())
SdkRig.Answer("onLogin", true)
assert(results[4] == "again:true")

-- A login on a bridge whose SDK has not initialised yet waits for it.
local other = QuorvelSdkManager.New()
other:Login(recorder("waiting"))
assert(SdkRig.Calls() == "login() login() login() login() login()", "no login before Init and the SDK's answer")

-- A failed Android login reaches the script and ends the pending login, so the next Login asks again.
SdkRig.Fail("login", "java.lang.IllegalStateException: not ready")
fails("java.lang.IllegalStateException: not ready", sdk.Login, sdk, recorder("failed"))
SdkRig.Heal()
sdk:Login(recorder("retry"))
local _, logins = string.gsub(SdkRig.Calls(), "login%(%)", "")
assert(logins == 7, "the Login after a failed one asks again: " .. SdkRig.Calls())
SdkRig.Answer("onLogin", true)
assert(results[5] == "retry:true", "the failed Login's callback never runs: " .. tostring(results[5]))

fails("Argument missmatch, expect 2, got 1", sdk.Login, sdk)
fails("Bad type of argument 2", sdk.Login, sdk, function() end)
fails("InvalidCastException", sdk.Login, sdk, Delegate.OnTriggerEnterCallback(function() end))
