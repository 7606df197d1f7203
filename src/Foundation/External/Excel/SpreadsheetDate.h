#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orrin {

// Workbooks store dates and times as serial numbers of days; only the cell's number format says that a
// number is a date. These helpers tell date formats apart and give the text a spreadsheet shows for them,
// in ISO 8601 order: "2024-01-05 09:03:07", "2024-01-05" for a date-only format, "09:03:07" for a time-only
// one.
class SpreadsheetDate {
public:
    enum class Kind : uint8_t { None, Date, Time, DateTime };

    // The kind of a number format, by its id and, for ids the workbook defines, its format code.
    static Kind KindOf(uint32_t formatId, std::string_view formatCode);
    static Kind KindOfCode(std::string_view formatCode);

    // The text of a serial number under a date kind; none when the serial is no day a spreadsheet shows
    // (negative, past the year 9999, not a number) or the kind is None.
    static std::optional<std::string> Text(double serial, Kind kind, bool date1904);
};

} // namespace Orrin
