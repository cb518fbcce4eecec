#pragma once
// The five numeric inputs of the main window: what each field feeds, how it is stepped, and
// where a profile keeps it. The change and spin handlers, loading, saving and the viewer all
// walk this one table.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

#include "core/decimal.h"
#include "core/drift.h"
#include "profiles/profile_words.h"
#include "ui/common/program_state.h"

namespace vantrosel {

struct NumericInput {
  int tag;               // the edit's Tag
  int spinTag;           // its spin button's Tag
  std::string_view key;  // the profile key
  // What the input starts from: the edit's text in the layout, the bounded value's start and
  // limits (in the smallest unit), and the text a profile without the key gives.
  const char* layoutText;
  std::int32_t start, lower, upper;
  const char* fallback;
  // An empty stored text loads as the fallback too (only the expected speed does so, and only
  // when loading: the viewer shows the empty text).
  bool emptyLoadsAsFallback;
  std::uint8_t decimals;
  std::int32_t step;  // one spin click, in the smallest unit
  std::int32_t DriftInputs::*input;
  std::unique_ptr<TWerte> ProgramState::*werte;
  const char* caption;      // what the save's error box calls the field
  const char* viewerLabel;  // the viewer's label that shows the stored text
  const char* viewerUnit;   // appended there
};

// In the order a profile stores them.
inline constexpr NumericInput kNumericInputs[] = {
    {2, 1, kSpeedNormalKey, "6", 60, 0, 200, "5", true, 1, 5, &DriftInputs::SpeedNormal,
     &ProgramState::NormWerte, "erwartete Strömungsgeschwindigkeit", "Label6", ""},
    {3, 2, kSpeedMinKey, "3", 30, 0, 200, "2", false, 1, 5, &DriftInputs::SpeedMin,
     &ProgramState::MinWerte, "mindeste Strömungsgeschwindigkeit", "Label8", ""},
    {4, 3, kSpeedMaxKey, "7", 70, 0, 200, "6", false, 1, 5, &DriftInputs::SpeedMax,
     &ProgramState::MaxWerte, "maximale Strömungsgeschwindigkeit", "Label9", ""},
    {1, 4, kStartPlaceKey, "716,4", 7164, 0, 10000, "716,5", false, 1, 1, &DriftInputs::StartPlace,
     &ProgramState::WoWerte, "von wo", "Label7", ""},
    {5, 5, kAddedMinutesKey, "0", 0, 0, 200, "0", false, 0, 1, &DriftInputs::AddedMinutes,
     &ProgramState::OffsetWerte, "+ Minuten", "Label11", " min"},
};

// The row of the input that feeds that member of DriftInputs; no such row fails to build.
consteval std::size_t NumericInputIndex(std::int32_t DriftInputs::*input) {
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    if (kNumericInputs[i].input == input) return i;
  }
  throw "no numeric input feeds this member";
}

// The row of the edit with that Tag, or of the spin button with that Tag; nullptr for none.
inline const NumericInput* NumericInputOfTag(int tag) {
  for (const NumericInput& row : kNumericInputs) {
    if (row.tag == tag) return &row;
  }
  return nullptr;
}
inline const NumericInput* NumericInputOfSpinTag(int spinTag) {
  for (const NumericInput& row : kNumericInputs) {
    if (row.spinTag == spinTag) return &row;
  }
  return nullptr;
}

}  // namespace vantrosel
