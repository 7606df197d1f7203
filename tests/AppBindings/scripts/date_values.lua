-- A date's text, parts and the span between two dates.
local d = Date.New(2024, 1, 5, 9, 3, 7)
assert(d:ToString() == "[ 2024.1.5 9:3:7 ]", d:ToString())
assert(tostring(d) == "[ 2024.1.5 9:3:7 ]", "the script's tostring is the same text")
local y, mo, day, h, mi, s = d:ToYmdhms()
assert(y == 2024 and mo == 1 and day == 5 and h == 9 and mi == 3 and s == 7, "ToYmdhms in order")
assert(select("#", d:ToYmdhms()) == 6)
assert(d.Year == 2024 and d.Month == 1 and d.Day == 5 and d.Hour == 9 and d.Minute == 3 and d.Second == 7)
assert(Date.FromYmdhms(1999, 12, 31, 23, 59, 59):ToString() == "[ 1999.12.31 23:59:59 ]")
assert(Date.FromYmdhms(1, 1, 1, 0, 0, 0):ToString() == "[ 1.1.1 0:0:0 ]")
assert(Date(2024, 2, 29, 0, 0, 0).Day == 29, "the class is callable as its factory")

-- The span a - b: whole days, then hours, minutes and seconds, each with the span's sign.
local cases = {
    {{2024, 3, 1, 10, 30, 0}, {2024, 3, 1, 9, 0, 0}, {0, 1, 30, 0}},
    {{2024, 3, 1, 9, 0, 0}, {2024, 3, 1, 10, 30, 0}, {0, -1, -30, 0}},
    {{2024, 3, 1, 0, 0, 0}, {2024, 2, 28, 23, 59, 59}, {1, 0, 0, 1}},
    {{2024, 2, 28, 23, 59, 59}, {2024, 3, 1, 0, 0, 0}, {-1, 0, 0, -1}},
    {{2025, 1, 1, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}, {366, 0, 0, 0}},
    {{2024, 5, 5, 5, 5, 5}, {2024, 5, 5, 5, 5, 5}, {0, 0, 0, 0}},
    {{9999, 12, 31, 23, 59, 59}, {1, 1, 1, 0, 0, 0}, {3652058, 23, 59, 59}},
}
for i, case in ipairs(cases) do
    local a = Date.New(table.unpack(case[1]))
    local b = Date.New(table.unpack(case[2]))
    local days, hours, minutes, seconds = Date.Duration(a, b)
    local want = case[3]
    assert(days == want[1] and hours == want[2] and minutes == want[3] and seconds == want[4],
        string.format("case %d: %d %d %d %d", i, days, hours, minutes, seconds))
    assert(select("#", Date.Duration(a, b)) == 4)
end
