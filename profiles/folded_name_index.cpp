#include "profiles/folded_name_index.h"

namespace vantrosel {
namespace {

// FNV-1a: names are short, and a call into the library's hash costs more than the hashing.
std::uint32_t HashName(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  // Spreads the bits, so that names differing only in their last digit do not crowd together.
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  return static_cast<std::uint32_t>(hash);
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
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == kEmpty) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].length != kEmpty) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace vantrosel
