-- The application and time modules, the stored settings and the device readings.
assert(type(Application.orrinVersion) == "string" and Application.unityVersion == nil)
fails("Argument missmatch.", function() Application.Quit("now") end)
fails("Argument missmatch.", function() Application.Quit(1, 2) end)
fails("Argument missmatch, expect 1, got 0", function() Application.OpenURL() end)
fails("Argument missmatch.", function() return Application.CanStreamedLevelBeLoaded() end)
fails("Bad type of argument 1, expect 'UObject', got 'Double'.", function() return Application.IsPlaying(1.5) end)
assert(Application.IsPlaying(nil) == false)
assert(Application.IsPlaying(GameObject("live")) == true)
Application.targetFrameRate = 30
assert(Application.targetFrameRate == 30)
fails("Bad type of argument 1", function() Application.targetFrameRate = "fast" end)
assert(Application.targetFrameRate == 30)

assert(math.type(Time.timeAsDouble) == "float" and math.type(Time.frameCount) == "integer")
fails("ArgumentException", function() Time.timeScale = -1 end)
fails("ArgumentException", function() Time.fixedDeltaTime = 0 end)
Time.timeScale = 0.5
assert(Time.timeScale == 0.5)

-- Stored settings.
PlayerPrefs.SetInt("i", 7)
assert(PlayerPrefs.GetInt("i") == 7 and PlayerPrefs.GetInt("missing", 3) == 3)
fails("Argument missmatch.", function() return PlayerPrefs.GetInt("i", 1.5) end)
assert(PlayerPrefs.GetFloat("missing", 1) == 1, "an integer passes the float test")
fails("Argument missmatch.", function() return PlayerPrefs.GetString("s", nil) end)
fails("Argument missmatch.", function() return PlayerPrefs.GetString() end)
fails("Argument missmatch.", function() return PlayerPrefs.GetInt("a", 1, 2) end)
PlayerPrefs.SetString("s", "text")
assert(PlayerPrefs.GetInt("s", 9) == 9, "a key of another type reads the default")
assert(PlayerPrefs.HasKey("s"))
PlayerPrefs.DeleteKey("s")
assert(not PlayerPrefs.HasKey("s"))
fails("Argument missmatch, expect 0, got 1", function() return PlayerPrefs.New(1) end)
assert(getmetatable(PlayerPrefs.New()).__name == "PlayerPrefs")

-- Device readings.
assert(SystemInfo.unsupportedIdentifier == "n/a")
assert(SystemInfo.batteryStatus == BatteryStatus.Full and SystemInfo.copyTextureSupport == 3)
assert(SystemInfo.maxGraphicsBufferSize == 6442450944, "64-bit in full")
assert(math.type(SystemInfo.supportsMultisampledTextures) == "integer")
assert(math.type(SystemInfo.supportsTextureWrapMirrorOnce) == "integer")
fails("Argument missmatch, expect 0, got 1", function() return SystemInfo.New(1) end)
