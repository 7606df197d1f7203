-- The class, its entries, the count and type checks of the binding family, and the records it gives.
assert(Animator.__type == "Animator" and a.__type == "Animator")
local made = Animator.New()
assert(made.__type == "Animator" and Animator().__type == "Animator")
assert(made.layerCount == 0 and made.parameterCount == 0 and not made.isInitialized and made.avatarRoot == nil)
fails("Argument missmatch, expect 0, got 1", function() return Animator.New(1) end)
fails("Argument missmatch, expect 1, got 2", function() return Animator.StringToHash(Animator, "A") end)

-- The engine's hash: CRC-32 of the UTF-8 name, signed.
local hashes = {{"Idle", 2081823275}, {"Base.Idle", -1405706489}, {"", 0}, {"跳", -1587772861}}
for _, case in ipairs(hashes) do
    assert(Animator.StringToHash(case[1]) == case[2], case[1])
end

checkSurface("Animator", a, "Animator")

-- Variables without a writer leave the animator as it was; feetPivotActive is a number.
assert(not pcall(function() a.isHuman = true end) and a.isHuman == false)
assert(not pcall(function() a.layerCount = 9 end) and a.layerCount == 2)
a.feetPivotActive = 0.25
assert(near(a.feetPivotActive, 0.25) and type(a.feetPivotActive) == "number")
a.speed = 1
assert(a.avatarRoot == a.transform and a.avatarRoot.__type == "Transform")

-- Layers, states and behaviours.
assert(a:GetLayerName(1) == "Upper" and a:GetLayerIndex("Upper") == 1 and a:GetLayerIndex("None") == -1)
assert(near(a:GetLayerWeight(1), 0.5))
a:SetLayerWeight(1, 0.5)
assert(a:HasState(0, hashA) and a:HasState(0, Animator.StringToHash("Base.B")) and not a:HasState(0, 7))
fails("Argument missmatch, expect 3, got 2", function() return a:HasState(0) end)
fails("Argument missmatch, expect 2, got 1", function() return a:GetLayerName() end)

-- Records that scripts can count but not read.
local behaviours = a:GetBehaviours(Animator.StringToHash("Base.A"), 0)
assert(behaviours.__type == "Array" and behaviours.Length == 1)
fails("Unkown type. type=", function() return behaviours[0] end)
assert(a:GetBehaviours(Animator.StringToHash("Base.B"), 0).Length == 0)
local parameters = a.parameters
assert(parameters.Length == 4 and a.parameterCount == 4)
fails("Unkown type. type=", function() return parameters[0] end)
local clips = a:GetCurrentAnimatorClipInfo(0)
assert(clips.Length == 1 and a:GetCurrentAnimatorClipInfoCount(0) == 1 and a:GetNextAnimatorClipInfoCount(0) == 0)
fails("Unkown type. type=", function() return clips[0] end)
local ints = List.New(6)
ints:Add(5)
fails("Specified cast is not valid.", function() a:GetCurrentAnimatorClipInfo(0, ints) end)
assert(ints.Count == 1 and ints[0] == 5, "the list is left as it was")
assert(not pcall(function() a:GetNextAnimatorClipInfo(0, nil) end), "an absent list reaches the engine")

-- The seventeen dispatching entries: counts outside their table, numbers that are not integers, and a
-- number where a bool is expected.
fails("Argument missmatch.", function() a:SetFloat("Speed", 1, 0.1) end)
fails("Argument missmatch.", function() a:SetBool("Grounded", 1) end)
fails("Argument missmatch.", function() return a:GetFloat(1.5) end)
fails("Argument missmatch.", function() a:Play("A", 0.5) end)
fails("Argument missmatch.", function() a:Play() end)
fails("Argument missmatch.", function() a:Play("A", 0, 0, 0) end)
fails("Argument missmatch.", function() a:CrossFade("A") end)
fails("Argument missmatch.", function() a:CrossFade("A", 0.1, 0, 0, 0, 0) end)
fails("Argument missmatch.", function() a:CrossFadeInFixedTime(1.5, 0.1) end)
fails("Argument missmatch.", function() a:PlayInFixedTime("A", 0, 0, 0) end)
fails("Argument missmatch.", function() a:SetLookAtWeight() end)
fails("Argument missmatch.", function() a:SetLookAtWeight(1, 1, 1, 1, 1, 1) end)
for n = 1, 5 do
    local weights = {}
    for i = 1, n do weights[i] = 0.5 end
    a:SetLookAtWeight(table.unpack(weights))
end
a:InterruptMatchTarget()
a:InterruptMatchTarget(true)
fails("Argument missmatch.", function() a:InterruptMatchTarget(0) end)
fails("Argument missmatch.", function() a:GetCurrentAnimatorClipInfo(0, 1) end)
a:SetFloat("Speed", 2)
assert(near(a:GetFloat("Speed"), 2), "an integer is taken where a float is expected")

-- Receivers: another class's object, nil.
local other = GameObject("other")
fails("Bad type of argument 1, expect 'Animator', got 'GameObject'.", function() return a.GetLayerName(other, 0) end)
fails("Argument missmatch.", function() a.Play(other, "A") end)
assert(not pcall(a.GetLayerName, nil, 0), "a nil receiver raises")
assert(not pcall(a.Play, nil, "A"), "a nil receiver passes the dispatch and then raises")
fails("Bad type of argument 2, expect", function() return a:GetLayerName("x") end)
