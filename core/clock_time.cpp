/*
 * Converts clock text to minutes and minutes to text. The parser works through one shrinking view:
 * hours, colon, then minutes; anything after the minute digits is ignored.
 */
#include "core/clock_time.h"

#include "core/text.h"

namespace vantrosel {

std::int32_t ParseClockTime(std::string_view text) {
  const std::string cut = CutToCharacters(text, kMaxTextCharacters);
  std::string_view rest = TrimBlanks(cut);
  // Missing hours count as 0, so ":30" gives 30 and empty text gives 0.
  const std::int32_t hours = DigitsToInt32OrZero(TakeDigits(rest));
  if (hours > 23) return -1;
  if (!rest.empty() && rest.front() != ':') return -1;
  if (!rest.empty()) rest.remove_prefix(1);
  std::string minuteDigits(TakeDigits(rest));
  // A single minute digit is tens of minutes: "7:5" is 7:50.
  if (minuteDigits.size() == 1) minuteDigits += '0';
  const std::int32_t minutes = DigitsToInt32OrZero(minuteDigits);
  if (minutes > 59) return -1;
  return hours * 60 + minutes;
}

std::string FormatElapsed(std::int64_t minutes) {
  // Division truncates toward zero, so -65 splits into -1 and -5 and reads "-1:-5".
  return FormatHoursMinutes(minutes / 60, minutes % 60);
}

std::string FormatHoursMinutes(std::int64_t hours, std::int64_t minutes) {
  std::string text = std::to_string(hours) + ':';
  if (minutes >= 0 && minutes <= 9) text += '0';
  text += std::to_string(minutes);
  return text;
}

}  // namespace vantrosel
