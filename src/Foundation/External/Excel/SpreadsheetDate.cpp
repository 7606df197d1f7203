#include "Foundation/External/Excel/SpreadsheetDate.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace Orrin {

namespace {

constexpr int64_t MS_PER_DAY = 86400000;
// 9999-12-31, the last day a spreadsheet shows.
constexpr double LAST_SERIAL = 2958465.0 + 1.0;

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    auto doe = static_cast<unsigned>(days - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
}

// 1899-12-30 and 1904-01-01 as days from 1970-01-01.
constexpr int64_t EPOCH_1900 = -25569;
constexpr int64_t EPOCH_1904 = -24107;

} // namespace

SpreadsheetDate::Kind SpreadsheetDate::KindOf(uint32_t formatId, std::string_view formatCode) {
    // The built-in formats a workbook names by id alone; 27 to 36 and 50 to 58 are the East Asian ones.
    switch (formatId) {
    case 14:
    case 15:
    case 16:
    case 17:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 34:
    case 35:
    case 36:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 57:
    case 58:
        return Kind::Date;
    case 18:
    case 19:
    case 20:
    case 21:
    case 32:
    case 33:
    case 45:
    case 46:
    case 47:
    case 55:
    case 56:
        return Kind::Time;
    case 22:
        return Kind::DateTime;
    default:
        return formatId < 164 ? Kind::None : KindOfCode(formatCode);
    }
}

SpreadsheetDate::Kind SpreadsheetDate::KindOfCode(std::string_view code) {
    bool date = false;
    bool time = false;
    bool month = false;
    for (size_t i = 0; i < code.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
        if (c == ';') {
            break; // the first section is the one for positive numbers
        } else if (c == '"') {
            size_t close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // an escaped character, a space as wide as one, a fill character
        } else if (c == '[') {
            size_t close = code.find(']', i + 1);
            std::string_view inner = code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // Elapsed hours, minutes or seconds ("[h]:mm"); colours and locales say nothing of dates.
            if (!inner.empty() && inner.find_first_not_of("hHmMsS") == std::string_view::npos)
                time = true;
            i = close == std::string_view::npos ? code.size() : close;
        } else if (code.substr(i, 5) == "AM/PM" || code.substr(i, 5) == "am/pm") {
            time = true;
            i += 4;
        } else if (code.substr(i, 3) == "A/P" || code.substr(i, 3) == "a/p") {
            time = true;
            i += 2;
        } else if (c == 'y' || c == 'd') {
            date = true;
        } else if (c == 'h' || c == 's') {
            time = true;
        } else if (c == 'm') {
            month = true;
        } else if (c == '0' || c == '#' || c == '?' || c == '@' || c == 'e') {
            // Digits or text placeholders make a number format, whatever letters surround them; "0" after
            // seconds ("ss.0") is a fraction of a second.
            if (!time && !date && c != 'e')
                return Kind::None;
        }
    }
    // "m" is minutes beside hours or seconds and months otherwise.
    if (month && !time)
        date = true;
    if (date && time)
        return Kind::DateTime;
    if (date)
        return Kind::Date;
    return time ? Kind::Time : Kind::None;
}

std::optional<std::string> SpreadsheetDate::Text(double serial, Kind kind, bool date1904) {
    if (kind == Kind::None || !(serial >= 0) || serial >= LAST_SERIAL)
        return std::nullopt;
    auto ms = static_cast<int64_t>(std::llround(serial * static_cast<double>(MS_PER_DAY)));
    int64_t days = ms / MS_PER_DAY;
    int64_t msOfDay = ms % MS_PER_DAY;
    // The 1900 system counts a 29 February 1900 that never was; days before it are one off.
    if (!date1904 && serial > 0 && serial < 60)
        days += 1;
    int64_t year = 0;
    unsigned month = 0, day = 0;
    CivilFromDays(days + (date1904 ? EPOCH_1904 : EPOCH_1900), year, month, day);

    char buffer[48];
    int n = 0;
    if (kind != Kind::Time)
        n += std::snprintf(buffer + n, sizeof buffer - n, "%04lld-%02u-%02u", static_cast<long long>(year),
                           month, day);
    if (kind != Kind::Date) {
        if (n > 0)
            buffer[n++] = ' ';
        int64_t seconds = msOfDay / 1000;
        n += std::snprintf(buffer + n, sizeof buffer - n, "%02lld:%02lld:%02lld",
                           static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                           static_cast<long long>(seconds % 60));
        if (msOfDay % 1000 != 0)
            n += std::snprintf(buffer + n, sizeof buffer - n, ".%03lld",
                               static_cast<long long>(msOfDay % 1000));
    }
    return std::string(buffer, static_cast<size_t>(n));
}

} // namespace Orrin
