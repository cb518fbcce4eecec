// Any clock text must parse to -1 or a minute of the day, and that minute written as a
// clock time must read back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/calendar_text.h"
#include "core/clock_time.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::int32_t minutes = vantrosel::ParseClockTime(text);
  Check(minutes == -1 || (minutes >= 0 && minutes <= 1439));
  if (minutes >= 0) {
    Check(vantrosel::ParseClockTime(vantrosel::FormatClockTime(minutes / 60, minutes % 60)) ==
          minutes);
  }
  return 0;
}
