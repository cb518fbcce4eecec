/*
 * Splits Qt dates and times into plain numbers and leaves their wording to the core formatters.
 */
#include "ui/common/clock_text.h"

#include <chrono>

#include "core/calendar_text.h"

namespace vantrosel {

// An invalid QDate yields 0 for year, month and day, so the formatter then receives a date that is
// not ok().
std::string LongDateText(const QDate& date) {
  return FormatLongDate(std::chrono::year_month_day{
      std::chrono::year{date.year()}, std::chrono::month{static_cast<unsigned>(date.month())},
      std::chrono::day{static_cast<unsigned>(date.day())}});
}

std::string ClockTimeText(const QTime& time) { return FormatClockTime(time.hour(), time.minute()); }

std::string TodayText(const Clock& clock) { return LongDateText(clock.Now().date()); }

std::string NowText(const Clock& clock) { return ClockTimeText(clock.Now().time()); }

}  // namespace vantrosel
