-- Every entry of every core class as the expected surface lists it, with its access: "f" a function, "ro"
-- a read-only and "rw" a read-write variable. A read-write variable takes back the value it gives; a read-only one refuses.
local go = GameObject("entries")
local rect = GameObject("rect"):AddComponent(RectTransform.__id)
local mb = go:AddComponent(Probe.__id)

checkSurface("UObject", UObject, "UObject")
checkSurface("UObject", go, "UObject")
checkSurface("GameObject", GameObject, "GameObject")
checkSurface("GameObject", go, "GameObject")
checkSurface("Component", mb, "Component")
checkSurface("Behaviour", mb, "Behaviour")
checkSurface("MonoBehaviour", MonoBehaviour, "MonoBehaviour")
checkSurface("MonoBehaviour", mb, "MonoBehaviour")
checkSurface("Transform", go.transform, "Transform")
assert(Transform.New == nil, "transforms have no factory")
checkSurface("RectTransform", rect, "RectTransform")
checkSurface("RectOffset", RectOffset.New(), "RectOffset")

checkSurface("GeometryUtility", GeometryUtility, "GeometryUtility")
checkSurface("RectTransformUtility", RectTransformUtility, "RectTransformUtility")
assert(RectTransformUtility.New == nil, "the utility has no factory")
checkSurface("Event", Event, "Event")
checkSurface("Event", Event.New(), "Event")

checkSurface("Application", Application, "Application")
checkSurface("Time", Time, "Time")

checkSurface("LayerMask", LayerMask, "LayerMask")
checkSurface("Input", Input, "Input")
checkSurface("Screen", Screen, "Screen")
checkSurface("Resolution", Screen.currentResolution, "Resolution")
checkSurface("PlayerPrefs", PlayerPrefs, "PlayerPrefs")
checkSurface("SystemInfo", SystemInfo, "SystemInfo")

-- The enumerations hold exactly their constants.
local function constants(module, expected)
    local count = 0
    for name, value in pairs(expected) do
        assert(module[name] == value, tostring(name))
        count = count + 1
    end
    return count
end
constants(BatteryStatus, {Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4})
constants(DeviceType, {Unknown = 0, Handheld = 1, Console = 2, Desktop = 3})
constants(OperatingSystemFamily, {Other = 0, MacOSX = 1, Windows = 2, Linux = 3})
constants(TouchPhase, {Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4})
constants(TouchType, {Direct = 0, Indirect = 1, Stylus = 2})
constants(CopyTextureSupport, {None = 0, Basic = 1, Copy3D = 2, DifferentTypes = 4, TextureToRT = 8, RTToTexture = 16})
constants(GraphicsDeviceType, {Direct3D11 = 2, Null = 4, OpenGLES2 = 8, OpenGLES3 = 11, PlayStation4 = 13, XboxOne = 14,
    Metal = 16, OpenGLCore = 17, Direct3D12 = 18, Vulkan = 21, Switch = 22, XboxOneD3D12 = 23, GameCoreXboxOne = 24,
    GameCoreXboxSeries = 25, PlayStation5 = 26, PlayStation5NGGC = 27})
assert(BatteryStatus.__type == nil and BatteryStatus.__id == nil, "enumeration modules hold constants only")
assert(Application.__type == "Application" and Time.__type == "Time" and Application.__id == nil)
