#pragma once

#include "Runtime/Object.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <ratio>
#include <string>

namespace Orrin {

// Ticks of 100 ns, as the platform's date-time counts them.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// A calendar date and time of day without time zone, proleptic Gregorian.
using DateTime = std::chrono::local_time<Ticks>;

// A mutable date for scripts, years 1 to 9999. Every failure (a component out of range, an addition
// leaving the years 1 to 9999) raises an argument-out-of-range exception and leaves the value unchanged.
class Date : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Date)
public:
    Date(int year, int month, int day, int hour, int minute, int second);
    Date(const Date& date) = default;
    explicit Date(DateTime dateTime);
    Date& operator=(const Date&) = default;

    static std::shared_ptr<Date> FromYmdhms(int year, int month, int day, int hour, int minute, int second);

    // a - b as whole days and the remaining hours, minutes and seconds; for a negative difference all
    // four carry the minus sign; fractions of a second are dropped.
    static void Duration(const Date& a, const Date& b, int& days, int& hours, int& minutes, int& seconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime GetDateTime() const noexcept { return dateTime_; }

    Date& AddDays(int days);
    Date& AddHours(int hours);
    Date& AddMinutes(int minutes);
    Date& AddSeconds(int seconds);
    // Days, then hours, minutes and seconds; a failing step keeps the steps made before it.
    Date& AddSpan(int days, int hours, int minutes, int seconds);

    void ToYmdhms(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    std::shared_ptr<Date> Clone() const;

    // "[ 2024.1.5 9:3:7 ]": plain numbers without leading zeros.
    std::string ToString() const override;

private:
    Date& AddSeconds64(int64_t seconds);

    DateTime dateTime_;
};

} // namespace Orrin
