/*
 * Checks Date against the chrono calendar and against fixed values: arithmetic, range checks,
 * differences, text and copying. Parts and Expected bring a Date and a chrono instant into the
 * same six-number form, so one comparison covers a whole timestamp. The adding methods change the
 * object in place, so the tests build a fresh Date for each case or compare with a copy taken
 * earlier.
 */
#include "Foundation/Date.h"

#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <array>

using Orrin::Date;
using namespace std::chrono;

namespace {

std::array<int, 6> Parts(const Date& d) {
    std::array<int, 6> p{};
    d.ToYmdhms(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p;
}

// The same instant computed independently on the chrono calendar.
std::array<int, 6> Expected(int y, int m, int d, int64_t addSeconds) {
    auto t = sys_days(year(y) / m / d) + seconds(addSeconds);
    // floor rounds towards the past, so the time of day stays non-negative even for instants
    // before 1970, where a plain cast would round towards zero.
    auto day = floor<days>(t);
    year_month_day ymd(day);
    hh_mm_ss hms(t - day);
    return {int(ymd.year()),          int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

} // namespace

TEST(Date, CalendarArithmeticMatchesChrono) {
    struct Case {
        int y, m, d;
        int days, hours, minutes, seconds;
    };
    // The cases gather around leap days and carries. 2020-02-29 plus 366 days is 2021-03-01, 1900
    // has no leap day, and 23 h 59 min 60 s make one full day. With mixed negative parts,
    // 2024-01-01 goes back 366 days to 2022-12-31 and then 1:01:01 further, to 2022-12-30
    // 22:58:59.
    const Case cases[] = {
        {2020, 2, 29, 365, 0, 0, 0}, {2020, 2, 29, 366, 0, 0, 0},    {2020, 2, 28, 1, 0, 0, 0},
        {2019, 2, 28, 1, 0, 0, 0},   {2020, 1, 31, 30, 0, 0, 0},     {2020, 3, 1, -1, 0, 0, 0},
        {2021, 3, 1, -1, 0, 0, 0},   {2000, 12, 31, 0, 24, 0, 0},    {2000, 1, 1, 0, 0, 0, -1},
        {1900, 2, 28, 1, 0, 0, 0},   {2024, 12, 31, 0, 23, 59, 60},  {2024, 1, 1, -366, -1, -1, -1},
        {1999, 6, 15, 0, -48, 0, 0}, {2023, 1, 1, 0, 0, -525600, 0}, {2000, 2, 29, 0, 0, 0, 86400 * 365},
    };
    for (const auto& c : cases) {
        Date date(c.y, c.m, c.d, 0, 0, 0);
        Date& same = date.AddSpan(c.days, c.hours, c.minutes, c.seconds);
        // AddSpan returns the object itself, not a copy, so calls can be chained.
        EXPECT_EQ(&same, &date);
        // Widened before multiplying, since more than 24855 days in seconds would overflow 32
        // bits.
        int64_t total =
            int64_t{c.days} * 86400 + int64_t{c.hours} * 3600 + int64_t{c.minutes} * 60 + c.seconds;
        EXPECT_EQ(Parts(date), Expected(c.y, c.m, c.d, total))
            << c.y << "-" << c.m << "-" << c.d << " " << total;
    }
    EXPECT_EQ(Parts(Date(2020, 2, 29, 0, 0, 0).AddDays(365)), (std::array<int, 6>{2021, 2, 28, 0, 0, 0}));
}

TEST(Date, InvalidComponentsRaise) {
    // Each row breaks one component. Years run from 1 to 9999, a second of 60 is refused, and the
    // day is checked against its month and year: 2021-02-29 and 2020-04-31 both fail.
    const std::array<int, 6> bad[] = {
        {2021, 2, 29, 0, 0, 0}, {2020, 13, 1, 0, 0, 0}, {2020, 0, 1, 0, 0, 0},  {2020, 4, 31, 0, 0, 0},
        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2020, 1, 1, 24, 0, 0}, {2020, 1, 1, 0, 60, 0},
        {2020, 1, 1, 0, 0, 60}, {2020, 1, 1, -1, 0, 0}, {2020, 1, 0, 0, 0, 0},
    };
    for (const auto& p : bad) {
        try {
            Date(p[0], p[1], p[2], p[3], p[4], p[5]);
            // Reached only when the constructor accepted the values. It records a failure without
            // throwing, so the remaining rows still run.
            ADD_FAILURE() << p[0] << "-" << p[1] << "-" << p[2] << " " << p[3] << ":" << p[4] << ":" << p[5];
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::ArgumentOutOfRange);
        }
    }
}

TEST(Date, AdditionsLeavingTheCalendarFailAndKeepTheValue) {
    Date end(9999, 12, 31, 23, 59, 59);
    EXPECT_THROW(end.AddSeconds(1), Runtime::Exception);
    // The extreme counts here and below must end in the same exception, not in a wrapped-around
    // date.
    EXPECT_THROW(end.AddDays(INT32_MAX), Runtime::Exception);
    // The text is built without zero padding, and here it proves that neither failed call moved
    // the value.
    EXPECT_EQ(end.ToString(), "[ 9999.12.31 23:59:59 ]");

    Date start(1, 1, 1, 0, 0, 0);
    EXPECT_THROW(start.AddMinutes(-1), Runtime::Exception);
    EXPECT_THROW(start.AddHours(INT32_MIN), Runtime::Exception);
    EXPECT_EQ(start.ToString(), "[ 1.1.1 0:0:0 ]");

    // AddSpan keeps the steps made before the failing one.
    Date near(9999, 12, 31, 0, 0, 0);
    // Days, hours, minutes and seconds are applied in that order: 23 hours and 59 minutes reach
    // 23:59:00, then 60 seconds would enter year 10000 and throw.
    EXPECT_THROW(near.AddSpan(0, 23, 59, 60), Runtime::Exception);
    EXPECT_EQ(near.ToString(), "[ 9999.12.31 23:59:0 ]");
}

TEST(Date, DurationCarriesTheSignInEveryPart) {
    struct Case {
        Date a, b;
        std::array<int, 4> expected;
    };
    // The result is the first date minus the second. In the first row that is -90123 seconds,
    // which splits into -1 day, -1 hour, -2 minutes and -3 seconds. In the fourth, 2020-02-29
    // 23:59:59 is one second before March 1, and 365 days follow.
    const Case cases[] = {
        {Date(2020, 1, 2, 0, 0, 0), Date(2020, 1, 3, 1, 2, 3), {-1, -1, -2, -3}},
        {Date(2020, 1, 3, 1, 2, 3), Date(2020, 1, 2, 0, 0, 0), {1, 1, 2, 3}},
        {Date(2020, 1, 1, 0, 0, 0), Date(2020, 1, 1, 0, 0, 0), {0, 0, 0, 0}},
        {Date(2021, 3, 1, 0, 0, 0), Date(2020, 2, 29, 23, 59, 59), {365, 0, 0, 1}},
        {Date(2020, 1, 1, 0, 0, 0), Date(2020, 1, 1, 0, 0, 59), {0, 0, 0, -59}},
    };
    for (const auto& c : cases) {
        std::array<int, 4> got{};
        Date::Duration(c.a, c.b, got[0], got[1], got[2], got[3]);
        EXPECT_EQ(got, c.expected) << c.a.ToString() << " - " << c.b.ToString();
    }
    // Fractions of a second are dropped.
    Date fine(Orrin::DateTime(local_days(year(2020) / 1 / 1) + milliseconds(1500)));
    std::array<int, 4> got{};
    // 1.5 seconds must come out as 1: the half is cut off, not rounded up.
    Date::Duration(fine, Date(2020, 1, 1, 0, 0, 0), got[0], got[1], got[2], got[3]);
    EXPECT_EQ(got, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST(Date, TextCopiesAndComponents) {
    Date d(2024, 1, 5, 9, 3, 7);
    EXPECT_EQ(d.ToString(), "[ 2024.1.5 9:3:7 ]");
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 5);
    EXPECT_EQ(d.Hour(), 9);
    EXPECT_EQ(d.Minute(), 3);
    EXPECT_EQ(d.Second(), 7);

    // Both copies are taken before AddDays, so their unchanged text shows that they share no state
    // with d.
    auto clone = d.Clone();
    Date copy(d);
    d.AddDays(1);
    EXPECT_EQ(clone->ToString(), "[ 2024.1.5 9:3:7 ]");
    EXPECT_EQ(copy.ToString(), "[ 2024.1.5 9:3:7 ]");
    // Built from the expected parts, this date must hold exactly the same time value as the
    // shifted d.
    EXPECT_EQ(Date::FromYmdhms(2024, 1, 6, 9, 3, 7)->GetDateTime(), d.GetDateTime());
    EXPECT_EQ(Date(d.GetDateTime()).ToString(), "[ 2024.1.6 9:3:7 ]");
    EXPECT_EQ(d.GetType().Name(), "Date");
}
