#include "profiles/folded_name_index.h"

#include <cstring>

namespace vantrosel {

// Eight bytes at a time with a multiply-xorshift mix: names are short, and a byte-wise hash
// or a call into the library's costs more than the look-up itself.
std::uint32_t FoldedNameIndex::Hash(std::string_view name) {
  constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdULL;
  std::uint64_t hash = name.size() * 0x9E3779B97F4A7C15ULL;
  const char* data = name.data();
  std::size_t left = name.size();
  while (left > 0) {
    std::uint64_t word = 0;
    const std::size_t take = left < 8 ? left : 8;
    std::memcpy(&word, data, take);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 32;
    data += take;
    left -= take;
  }
  hash *= kMultiplier;
  return static_cast<std::uint32_t>(hash ^ (hash >> 29));
}

void FoldedNameIndex::Reserve(std::size_t names) {
  std::size_t slotCount = slots_.empty() ? 64 : slots_.size();
  while (names * 4 > slotCount * 3) slotCount *= 2;
  if (slotCount > slots_.size()) Rehash(slotCount);
}

void FoldedNameIndex::Grow() { Rehash(slots_.empty() ? 64 : slots_.size() * 2); }

void FoldedNameIndex::Rehash(std::size_t slotCount) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slotCount, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.valuePlusOne == 0) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].valuePlusOne != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace vantrosel
