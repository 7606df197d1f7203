/*
 * Keeps a calendar date as one count of 100 ns ticks and does all arithmetic on that count. Values
 * enter through Compose or CheckRange, and the Add methods funnel into AddSeconds64, which checks
 * the result before storing it. The calendar parts are not cached: each getter works them out from
 * the tick count through DatePart or TimePart.
 */
#include "Foundation/Date.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(Date, "Date", Runtime::Object)

namespace {

using namespace std::chrono;

const DateTime MIN_VALUE = local_days(year(1) / January / 1);
// The last tick before year 10000, 9999-12-31 23:59:59.9999999; both limits are themselves valid.
const DateTime MAX_VALUE = local_days(year(9999) / December / 31) + days(1) - Ticks(1);

[[noreturn]] void ThrowOutOfRange(const char* message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::ArgumentOutOfRange);
}

void CheckRange(DateTime value) {
    if (value < MIN_VALUE || value > MAX_VALUE)
        ThrowOutOfRange("The added or subtracted value results in an un-representable DateTime.");
}

DateTime Compose(int y, int m, int d, int hour, int minute, int second) {
    // Negative numbers must be refused before the casts to unsigned below, where they would wrap
    // to large values.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        ThrowOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    year_month_day ymd{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // Catches days that the month lacks: 2023-2-29 fails, 2024-2-29 passes.
    if (!ymd.ok())
        ThrowOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        ThrowOutOfRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return local_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
}

// Ticks count from 1970, so earlier times are negative. floor moves them back to the start of
// their own day, where truncation would put noon of 1969-12-31 on 1970-1-1.
year_month_day DatePart(DateTime t) {
    return year_month_day(floor<days>(t));
}

// Subtracting the floored day leaves a remainder from zero up to just under 24 hours, even before
// 1970: minus one hour becomes day -1 plus 23 hours.
hh_mm_ss<Ticks> TimePart(DateTime t) {
    return hh_mm_ss<Ticks>(t - floor<days>(t));
}

} // namespace

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : dateTime_(Compose(year, month, day, hour, minute, second)) {}

Date::Date(DateTime dateTime) : dateTime_(dateTime) {
    CheckRange(dateTime);
}

std::shared_ptr<Date> Date::FromYmdhms(int year, int month, int day, int hour, int minute, int second) {
    return std::make_shared<Date>(year, month, day, hour, minute, second);
}

void Date::Duration(const Date& a, const Date& b, int& days, int& hours, int& minutes, int& seconds) {
    // Both lie within years 1 to 9999, so the difference in seconds fits easily; duration_cast truncates
    // toward zero, which gives every part the sign of the difference.
    int64_t total = duration_cast<std::chrono::seconds>(a.dateTime_ - b.dateTime_).count();
    // Each part is the remainder of the next larger unit. A total of -90061 gives -1 day, -1 hour,
    // -1 minute and -1 second.
    days = static_cast<int>(total / 86400);
    hours = static_cast<int>(total % 86400 / 3600);
    minutes = static_cast<int>(total % 3600 / 60);
    seconds = static_cast<int>(total % 60);
}

int Date::Year() const {
    return static_cast<int>(DatePart(dateTime_).year());
}
int Date::Month() const {
    return static_cast<int>(static_cast<unsigned>(DatePart(dateTime_).month()));
}
int Date::Day() const {
    return static_cast<int>(static_cast<unsigned>(DatePart(dateTime_).day()));
}
int Date::Hour() const {
    return static_cast<int>(TimePart(dateTime_).hours().count());
}
int Date::Minute() const {
    return static_cast<int>(TimePart(dateTime_).minutes().count());
}
// hh_mm_ss holds the fraction separately, so the second is cut, not rounded.
int Date::Second() const {
    return static_cast<int>(TimePart(dateTime_).seconds().count());
}

Date& Date::AddSeconds64(int64_t seconds) {
    // The whole calendar spans about 3.2e11 seconds; a larger step fails before it can overflow ticks.
    constexpr int64_t SPAN = 315'537'897'600;
    if (seconds > SPAN || seconds < -SPAN)
        ThrowOutOfRange("The added or subtracted value results in an un-representable DateTime.");
    // The bound keeps this sum within int64: at most about 2.5e18 ticks from 1970 plus 3.2e18 is
    // below 9.2e18. Storing only after CheckRange leaves the date untouched on failure.
    DateTime next = dateTime_ + std::chrono::seconds(seconds);
    CheckRange(next);
    dateTime_ = next;
    return *this;
}

Date& Date::AddDays(int days) {
    // Widened before multiplying, since an int product would overflow beyond 24855 days.
    return AddSeconds64(int64_t{days} * 86400);
}
Date& Date::AddHours(int hours) {
    return AddSeconds64(int64_t{hours} * 3600);
}
Date& Date::AddMinutes(int minutes) {
    return AddSeconds64(int64_t{minutes} * 60);
}
Date& Date::AddSeconds(int seconds) {
    return AddSeconds64(seconds);
}

// Each step is range-checked by itself, so on 9999-12-31 adding 1 day and -48 hours throws,
// although the total would fit.
Date& Date::AddSpan(int days, int hours, int minutes, int seconds) {
    AddDays(days);
    AddHours(hours);
    AddMinutes(minutes);
    return AddSeconds(seconds);
}

void Date::ToYmdhms(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
    year = Year();
    month = Month();
    day = Day();
    hour = Hour();
    minute = Minute();
    second = Second();
}

std::shared_ptr<Date> Date::Clone() const {
    return std::make_shared<Date>(*this);
}

std::string Date::ToString() const {
    return Runtime::Format("[ {0}.{1}.{2} {3}:{4}:{5} ]", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace Orrin
