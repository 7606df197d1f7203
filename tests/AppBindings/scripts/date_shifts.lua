-- The "Add" members change the date itself and return the same object.
local d = Date.New(2024, 1, 5, 9, 3, 7)
local same = d:AddDays(1)
assert(rawequal(same, d), "AddDays returns its receiver")
assert(d.Day == 6, "and the receiver changed")
assert(rawequal(d:AddHours(1), d) and rawequal(d:AddMinutes(1), d) and rawequal(d:AddSeconds(1), d))
assert(d:ToString() == "[ 2024.1.6 10:4:8 ]", d:ToString())
assert(rawequal(d:AddSpan(0, 0, 0, 0), d))

local copy = d:Clone()
assert(not rawequal(copy, d) and copy:ToString() == d:ToString(), "a clone is another object of the same value")
copy:AddDays(3)
assert(d.Day == 6, "changing the clone leaves the source")
local again = Date.New(d)
assert(not rawequal(again, d) and again:ToString() == d:ToString(), "New of a date copies it")

-- AddSpan adds days, hours, minutes and seconds: 25 hours carry into a second day.
local span = Date.New(2024, 1, 5, 9, 3, 7)
span:AddSpan(1, 25, 0, 0)
assert(span:ToString() == "[ 2024.1.7 10:3:7 ]", span:ToString())
span:AddSpan(-2, -1, 60, -3600)
assert(span:ToString() == "[ 2024.1.5 9:3:7 ]", span:ToString())

-- Shifts across months, years and leap days, and backwards.
local cases = {
    {{2020, 2, 29, 0, 0, 0}, "AddDays", 365, "[ 2021.2.28 0:0:0 ]"},
    {{2020, 2, 28, 12, 0, 0}, "AddDays", 1, "[ 2020.2.29 12:0:0 ]"},
    {{2021, 2, 28, 12, 0, 0}, "AddDays", 1, "[ 2021.3.1 12:0:0 ]"},
    {{2024, 12, 31, 23, 0, 0}, "AddHours", 1, "[ 2025.1.1 0:0:0 ]"},
    {{2024, 1, 1, 0, 0, 0}, "AddMinutes", -1, "[ 2023.12.31 23:59:0 ]"},
    {{2024, 3, 1, 0, 0, 0}, "AddSeconds", -1, "[ 2024.2.29 23:59:59 ]"},
    {{2024, 1, 1, 0, 0, 0}, "AddSeconds", 86400 * 31, "[ 2024.2.1 0:0:0 ]"},
}
for i, case in ipairs(cases) do
    local date = Date.New(table.unpack(case[1]))
    date[case[2]](date, case[3])
    assert(date:ToString() == case[4], string.format("case %d: %s", i, date:ToString()))
end
