#pragma once
// Where a document's bytes go when it is written out: straight into the new file, so that a
// large file is not built in memory a second time.

#include <string_view>

namespace vantrosel {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Append(std::string_view bytes) = 0;
};

}  // namespace vantrosel
