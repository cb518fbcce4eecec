#pragma once
// The names the profile file itself gives meaning to.

#include <string_view>

namespace vantrosel {

// The profile the program starts with and falls back to; it cannot be deleted.
inline constexpr std::string_view kDefaultProfile = "Default";
// The section that lists the profiles, one key per name.
inline constexpr std::string_view kIndexSection = "Profile";

// A profile's keys: its five numbers (the expected, minimum and maximum speed, the place seen
// and the added minutes), the fixed and the start time, the two switches, and when it was
// saved.
inline constexpr std::string_view kSpeedNormalKey = "Normal";
inline constexpr std::string_view kSpeedMinKey = "Min";
inline constexpr std::string_view kSpeedMaxKey = "Max";
inline constexpr std::string_view kStartPlaceKey = "Von wo";
inline constexpr std::string_view kAddedMinutesKey = "Offset";
inline constexpr std::string_view kFixedTimeKey = "Vorgabezeit";
inline constexpr std::string_view kStartTimeKey = "Von Zeit";
inline constexpr std::string_view kNowSwitchKey = "Jetzt";
inline constexpr std::string_view kFixedSwitchKey = "Fest";
inline constexpr std::string_view kSavedDateKey = "Datum";
inline constexpr std::string_view kSavedTimeKey = "Zeit";

}  // namespace vantrosel
