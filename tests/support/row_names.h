#pragma once
// Names for the rows of parameterised tests, made from what a row says about itself.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantrosel::testing {

// The parts joined by "_", every character a test name cannot hold written as "_", an empty
// part as "empty": RowName({"editnorm", "6,5"}) is "editnorm_6_5".
std::string RowName(std::initializer_list<std::string_view> parts);
// A row's description as one UpperCamelCase word, everything but letters and digits left out:
// "a missing file is created" becomes "AMissingFileIsCreated".
std::string SentenceName(std::string_view description);

}  // namespace vantrosel::testing
