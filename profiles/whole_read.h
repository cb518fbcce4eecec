#pragma once
// Reading a file whole, shared by the POSIX and the Windows file access: one buffer of the
// size the system reports, grown while the file grows, never beyond kLargestProfileFile.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "profiles/file_access.h"

namespace vantrosel {

// `read(into, most)` reads at most `most` bytes and returns how many, 0 at the end of the
// file, or a negative number when reading failed.
template <class Read>
ReadStatus ReadGrowing(std::uint64_t reportedSize, Read read, FileBytes& bytes) {
  bytes = FileBytes{};
  if (reportedSize > kLargestProfileFile) return ReadStatus::kFailed;
  try {
    // One byte more than the size, so that a file that grew meanwhile is noticed.
    std::size_t capacity = static_cast<std::size_t>(reportedSize) + 1;
    bytes.data = std::make_unique_for_overwrite<char[]>(capacity);
    for (;;) {
      if (bytes.size == capacity) {
        if (capacity > kLargestProfileFile) break;
        const std::size_t larger = std::min<std::size_t>(capacity * 2, kLargestProfileFile + 1);
        auto grown = std::make_unique_for_overwrite<char[]>(larger);
        std::copy(bytes.data.get(), bytes.data.get() + bytes.size, grown.get());
        bytes.data = std::move(grown);
        capacity = larger;
      }
      const auto got = read(bytes.data.get() + bytes.size, capacity - bytes.size);
      if (got < 0) break;
      if (got == 0) return ReadStatus::kRead;
      bytes.size += static_cast<std::size_t>(got);
    }
  } catch (const std::bad_alloc&) {
    // Not enough memory for this file is a file that cannot be read, not the program's end.
  }
  bytes = FileBytes{};
  return ReadStatus::kFailed;
}

}  // namespace vantrosel
