#pragma once
// The clock seam's date and time as the program writes them: "Montag, 8. Januar 1996", "9:05".

#include <string>

#include "ui/common/seams.h"

namespace vantrosel {

std::string LongDateText(const QDate& date);
std::string ClockTimeText(const QTime& time);
// Each reads the clock once.
std::string TodayText(const Clock& clock);
std::string NowText(const Clock& clock);

}  // namespace vantrosel
