#pragma once
// Folded names mapped to line numbers: the look-up behind writing a key and listing keys
// once each. Open addressing over one buffer of names, since an index of ten thousand
// profiles would otherwise cost a heap node per name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrosel {

class FoldedNameIndex {
 public:
  // The value stored under `name`, inserting `value` when the name is new; `added` tells.
  struct Result {
    std::size_t value;
    bool added;
  };
  Result TryEmplace(std::string_view name, std::size_t value);

 private:
  // 16 bytes a slot: line numbers and the names' buffer stay far below 4 GiB.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = kEmpty;
    std::uint32_t value = 0;
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

  void Grow();

  std::vector<Slot> slots_;
  std::string names_;
  std::size_t used_ = 0;
};

}  // namespace vantrosel
