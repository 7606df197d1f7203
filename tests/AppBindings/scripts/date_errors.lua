-- What the calendar cannot hold fails with its range error; nothing is changed by a failed call.
local outOfRange = {
    {0, 1, 1, 0, 0, 0}, {10000, 1, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
    {2024, 1, 0, 0, 0, 0}, {2024, 1, 32, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
    {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, -1, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
    {2024, 1, 1, 0, 0, -1},
}
for _, parts in ipairs(outOfRange) do
    fails("ArgumentOutOfRangeException", Date.New, table.unpack(parts))
    fails("ArgumentOutOfRangeException", Date.FromYmdhms, table.unpack(parts))
end

local last = Date.New(9999, 12, 31, 23, 59, 59)
fails("ArgumentOutOfRangeException", last.AddSeconds, last, 1)
fails("ArgumentOutOfRangeException", last.AddDays, last, 2147483647)
assert(last:ToString() == "[ 9999.12.31 23:59:59 ]", "a failed shift leaves the date")
local first = Date.New(1, 1, 1, 0, 0, 0)
fails("ArgumentOutOfRangeException", first.AddMinutes, first, -1)
fails("ArgumentOutOfRangeException", first.AddHours, first, -2147483648)
assert(first:ToString() == "[ 1.1.1 0:0:0 ]")

-- The factory's forms: one date or six integers.
fails("NullReferenceException", Date.New, nil)
fails("Argument missmatch.", Date.New)
fails("Argument missmatch.", Date.New, 2024, 1, 5)
fails("Argument missmatch.", Date.New, 2024, 1, 5, 9, 3, 7, 0)
fails("Argument missmatch.", Date.New, "2024-01-05")
fails("Argument missmatch.", Date.New, 2024, 1, 5, 9, 3, 7.5)
fails("Bad type of argument 1", Date.New, 4294967296, 1, 1, 0, 0, 0)

-- The single forms check their count and read their arguments.
local d = Date.New(2024, 1, 5, 9, 3, 7)
fails("Argument missmatch, expect 2, got 1", Date.Duration, d)
fails("NullReferenceException", Date.Duration, d, nil)
fails("NullReferenceException", Date.Duration, nil, d)
fails("Argument missmatch, expect 5, got 4", d.AddSpan, d, 1, 2, 3)
fails("Bad type of argument 2", d.AddDays, d, "1")
fails("NullReferenceException", d.AddDays, nil, 1)
fails("NullReferenceException", d.ToYmdhms, nil)
fails("Argument missmatch, expect 6, got 5", Date.FromYmdhms, 2024, 1, 5, 9, 3)
assert(d:ToString() == "[ 2024.1.5 9:3:7 ]")
