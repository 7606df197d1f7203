-- Every parameter kind by its name and by its hash, with the defaults of the controller.
local forms = {
    {"Speed", Animator.StringToHash("Speed")},
    {"Count", Animator.StringToHash("Count")},
    {"Grounded", Animator.StringToHash("Grounded")},
}
assert(near(a:GetFloat("Speed"), 0.5) and a:GetInteger("Count") == 3 and a:GetBool("Grounded"))
for i, key in ipairs({forms[1][1], forms[1][2]}) do
    a:SetFloat(key, i)
    assert(near(a:GetFloat(forms[1][1]), i) and near(a:GetFloat(forms[1][2]), i))
end
for i, key in ipairs({forms[2][1], forms[2][2]}) do
    a:SetInteger(key, 10 + i)
    assert(a:GetInteger(forms[2][1]) == 10 + i and a:GetInteger(forms[2][2]) == 10 + i)
end
for _, key in ipairs({forms[3][1], forms[3][2]}) do
    a:SetBool(key, false)
    assert(a:GetBool(forms[3][1]) == false)
    a:SetBool(key, true)
    assert(a:GetBool(forms[3][2]) == true)
end
-- Damped: one step of smoothing time 0.1 over 0.1 s from 2 towards 3.
a:SetFloat("Speed", 3, 0.1, 0.1)
local decay = 1 / (1 + 2 + 0.48 * 4 + 0.235 * 8)
assert(near(a:GetFloat("Speed"), 3 + (-1 - 2) * decay), "damped: " .. a:GetFloat("Speed"))
a:SetFloat(Animator.StringToHash("Speed"), 3, 0.1, 0.1)
assert(a:GetFloat("Speed") > 3 + (-1 - 2) * decay and a:GetFloat("Speed") < 3)
assert(a:IsParameterControlledByCurve("Speed") == false and a:IsParameterControlledByCurve(7) == false)

-- Triggers by both forms; the last one set is left for the frame loop.
local jump = Animator.StringToHash("Jump")
a:SetTrigger(jump)
assert(a:GetBool("Jump"))
a:ResetTrigger("Jump")
assert(not a:GetBool(jump))
a:SetTrigger("Jump")
a:ResetTrigger(jump)
a:SetTrigger("Jump")
assert(a:GetBool("Jump") and not a:IsInTransition(0))
