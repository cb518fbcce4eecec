#pragma once
// The sink a replacement writes its new file through, the same on every system: only how a
// piece reaches the file, and the type of the system's error code, differ.

#include <cstddef>
#include <string>
#include <string_view>

#include "profiles/byte_sink.h"

namespace vantrosel {

// Buffers small pieces and hands large ones to `write` as they are. `write` returns 0 when
// everything reached the file, else the system's error; the first error is kept and every
// write after it is skipped.
template <typename Error, typename Write>
class BufferedSink final : public ByteSink {
 public:
  explicit BufferedSink(Write write) : write_(write) { buffer_.reserve(kBufferSize); }

  void Append(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() >= kBufferSize) {
      if (error_ == 0) error_ = write_(bytes);
    } else {
      buffer_.append(bytes);
    }
  }
  // 0 when everything reached the file, else the first error.
  Error Finish() {
    Flush();
    return error_;
  }

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;
  void Flush() {
    if (error_ == 0) error_ = write_(buffer_);
    buffer_.clear();
  }

  Write write_;
  Error error_ = 0;
  std::string buffer_;
};

}  // namespace vantrosel
