/*
 * Gives scripts a date object that they build from another date or from six numbers and then
 * change in place. Answers made of several parts are written to Out parameters, which reach the
 * script as separate results. Since the shifting members alter their receiver, a script that still
 * needs the earlier value should first build a second Date from it.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Date.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Foundation/Date.h"

#include <memory>

namespace Core {

int32_t O_Date::ID = -1;

void O_Date::Bind() {
    using namespace Binder;
    using Orrin::Date;
    using Part = Out<int32_t>;

    // The "Add…" members return their receiver, the script's own object, not a copy.
    ObjectClass<Date>(NAME, O_Object::NAME, ID)
        .Factory([](const Date& date) { return std::make_shared<Date>(date); },
                 [](int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
                     // The parts run from the largest to the smallest, year to second. Six
                     // arguments against one tell this form from the copying one.
                     return std::make_shared<Date>(year, month, day, hour, minute, second);
                 })
        .StaticFunction("FromYmdhms", Fn<&Date::FromYmdhms>{})
        .StaticFunction(
            "Duration",
            [](const Date& a, const Date& b, Part& days, Part& hours, Part& minutes, Part& seconds) {
                // The lambda itself returns nothing, so the four parts are all the script gets:
                // two dates go in, and days, hours, minutes and seconds come out in that order.
                Date::Duration(a, b, days.Value, hours.Value, minutes.Value, seconds.Value);
            })
        .Property("Year", Fn<&Date::Year>{})
        .Property("Month", Fn<&Date::Month>{})
        .Property("Day", Fn<&Date::Day>{})
        .Property("Hour", Fn<&Date::Hour>{})
        .Property("Minute", Fn<&Date::Minute>{})
        .Property("Second", Fn<&Date::Second>{})
        .Method("AddDays", [](Date& self, int32_t days) { return &self.AddDays(days); })
        .Method("AddHours", [](Date& self, int32_t hours) { return &self.AddHours(hours); })
        .Method("AddMinutes", [](Date& self, int32_t minutes) { return &self.AddMinutes(minutes); })
        .Method("AddSeconds", [](Date& self, int32_t seconds) { return &self.AddSeconds(seconds); })
        .Method("AddSpan", [](Date& self, int32_t days, int32_t hours, int32_t minutes,
                              int32_t seconds) { return &self.AddSpan(days, hours, minutes, seconds); })
        .Method(
            "ToYmdhms",
            [](const Date& self, Part& year, Part& month, Part& day, Part& hour, Part& minute, Part& second) {
                // Gives six results in the order the six-number factory takes them.
                self.ToYmdhms(year.Value, month.Value, day.Value, hour.Value, minute.Value, second.Value);
            })
        .Method("Clone", Fn<&Date::Clone>{})
        .Method("ToString", Fn<&Date::ToString>{})
        .End();
}

} // namespace Core
