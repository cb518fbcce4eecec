#include "profiles/folded_name_index.h"

#include <cstring>

namespace vantrosel {
namespace {

// Eight bytes at a time with a multiply-xorshift mix: names are short, and a byte-wise hash
// or a call into the library's costs more than the look-up itself.
std::uint32_t HashName(std::string_view name) {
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

}  // namespace

FoldedNameIndex::Result FoldedNameIndex::TryEmplace(std::string_view name, std::size_t value) {
  if ((used_ + 1) * 4 > slots_.size() * 3) Grow();  // at most three quarters full
  const std::uint32_t hash = HashName(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.length == kEmpty) {
      slot.hash = hash;
      slot.offset = static_cast<std::uint32_t>(names_.size());
      slot.length = static_cast<std::uint32_t>(name.size());
      slot.value = static_cast<std::uint32_t>(value);
      names_.append(name);
      ++used_;
      return {value, true};
    }
    if (slot.hash == hash && std::string_view(names_).substr(slot.offset, slot.length) == name) {
      return {slot.value, false};
    }
  }
}

void FoldedNameIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == kEmpty) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].length != kEmpty) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace vantrosel
