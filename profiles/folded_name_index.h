#pragma once
// Folded names mapped to numbers (line numbers, positions in the file): the look-up behind
// writing a key and listing keys once each. Open addressing with small slots that keep no
// copy of the names: an index of ten thousand profiles would otherwise cost more memory
// than its section.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrosel {

class FoldedNameIndex {
 public:
  struct Result {
    std::size_t value;  // the value stored under the name
    bool added;         // whether the name was new and `value` was stored
  };
  // `sameName(storedValue)` tells whether the name stored under storedValue is `name`; it
  // is asked only when the hashes agree.
  // Room for `names` names without growing.
  void Reserve(std::size_t names);

  template <class SameName>
  Result TryEmplace(std::string_view name, std::size_t value, SameName&& sameName) {
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();  // at most three quarters full
    const std::uint32_t hash = Hash(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.valuePlusOne == 0) {
        slot = {hash, static_cast<std::uint32_t>(value + 1)};
        ++used_;
        return {value, true};
      }
      if (slot.hash == hash && sameName(std::size_t{slot.valuePlusOne - 1})) {
        return {slot.valuePlusOne - 1, false};
      }
    }
  }

 private:
  // Values stay far below 4 GiB: they count lines or bytes of a profile file.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t valuePlusOne = 0;  // 0: empty
  };

  static std::uint32_t Hash(std::string_view name);
  void Grow();
  void Rehash(std::size_t slotCount);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace vantrosel
