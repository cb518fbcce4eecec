#pragma once
// The names of a replacement's temporary files, over the character type of the system's file
// names: char (UTF-8) on POSIX, wchar_t (UTF-16) on Windows. One rule for both, so that a
// temporary a killed write left behind is found again by the same rule that named it.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantrosel {

inline constexpr std::size_t kTemporarySuffixLength = 12;
inline constexpr std::size_t kNameHashLength = 16;
// Ends every temporary's name after its hex digits, so that no name a person gives a copy of the
// file (".vantrosel.INI.202601021530", a time stamp of twelve digits) is taken for one.
inline constexpr std::string_view kTemporaryMark = "~tmp";

namespace temporary_names_detail {

template <typename Char>
constexpr Char kHexDigits[] = {'0', '1', '2', '3', '4', '5', '6', '7',
                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

template <typename Char>
bool EndsWithMark(std::basic_string_view<Char> text) {
  return text.size() >= kTemporaryMark.size() &&
         std::equal(kTemporaryMark.begin(), kTemporaryMark.end(),
                    text.end() - static_cast<std::ptrdiff_t>(kTemporaryMark.size()));
}

template <typename Char>
bool IsHex(std::basic_string_view<Char> text) {
  return std::all_of(text.begin(), text.end(),
                     [](Char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace temporary_names_detail

// The random end of a temporary's name: lowercase hex digits from the clock, the process and
// the attempt, so that two writers, or two attempts of one, rarely pick the same name, then
// the mark.
template <typename Char>
std::basic_string<Char> TemporarySuffix(unsigned long long processId, unsigned attempt) {
  auto value =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  value ^= processId << 32;
  value += attempt * 0x9E3779B97F4A7C15ULL;
  std::basic_string<Char> suffix;
  for (std::size_t i = 0; i < kTemporarySuffixLength; ++i, value >>= 4) {
    suffix += temporary_names_detail::kHexDigits<Char>[value & 0xF];
  }
  suffix.append(kTemporaryMark.begin(), kTemporaryMark.end());
  return suffix;
}

// FNV-1a over the name's code units: the same for every run and build, so that a later run
// knows an earlier one's names.
template <typename Char>
std::basic_string<Char> NameHash(std::basic_string_view<Char> name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const Char c : name) {
    hash ^= static_cast<std::make_unsigned_t<Char>>(c);
    hash *= 0x100000001b3ULL;
  }
  std::basic_string<Char> text;
  for (std::size_t i = 0; i < kNameHashLength; ++i, hash >>= 4) {
    text += temporary_names_detail::kHexDigits<Char>[hash & 0xF];
  }
  return text;
}

// The start of `name` in at most `room` code units, not cutting a character apart (a UTF-8
// sequence, or a UTF-16 surrogate pair), so that the name still shows as text.
template <typename Char>
std::basic_string_view<Char> NameStart(std::basic_string_view<Char> name, std::size_t room) {
  std::size_t cut = std::min(room, name.size());
  if constexpr (sizeof(Char) == 1) {
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
      --cut;
    }
  } else {
    if (cut > 0 && cut < name.size() && name[cut] >= 0xDC00 && name[cut] <= 0xDFFF) --cut;
  }
  return name.substr(0, cut);
}

// The temporary's name without its random suffix: ".<name>." where that leaves room for the
// suffix, else ".<start of name>~<hash of name>~", as long as the longest name allowed. The
// two forms end differently, so no temporary of one file looks like one of another.
template <typename Char>
std::basic_string<Char> TemporaryStem(std::basic_string_view<Char> name, std::size_t nameMax) {
  std::basic_string<Char> stem(1, Char('.'));
  constexpr std::size_t kEnd = kTemporarySuffixLength + kTemporaryMark.size();
  if (name.size() + 2 + kEnd <= nameMax) {
    stem += name;
    stem += Char('.');
    return stem;
  }
  constexpr std::size_t kFixed = 3 + kNameHashLength + kEnd;
  stem += NameStart(name, nameMax > kFixed ? nameMax - kFixed : 0);
  stem += Char('~');
  stem += NameHash(name);
  stem += Char('~');
  return stem;
}

// Whether `entry` is a name TemporaryStem + suffix gives for the file `name`, in either form.
// `same` compares two names as the system does (exactly on POSIX, in any case on Windows).
template <typename Char, typename Same = std::equal_to<>>
bool IsTemporaryOf(std::basic_string_view<Char> entry, std::basic_string_view<Char> name,
                   Same same = {}) {
  constexpr std::size_t kEnd = kTemporarySuffixLength + kTemporaryMark.size();
  if (entry.size() < 1 + kEnd + 1 || entry.front() != Char('.') ||
      !temporary_names_detail::EndsWithMark(entry)) {
    return false;
  }
  entry.remove_suffix(kTemporaryMark.size());
  if (!temporary_names_detail::IsHex(entry.substr(entry.size() - kTemporarySuffixLength))) {
    return false;
  }
  entry.remove_prefix(1);
  entry.remove_suffix(kTemporarySuffixLength);
  const Char separator = entry.back();
  entry.remove_suffix(1);
  if (separator == Char('.')) return same(entry, name);
  if (separator != Char('~')) return false;
  const std::basic_string<Char> hash = NameHash(name);
  if (entry.size() < hash.size() + 1 || !entry.ends_with(hash)) return false;
  entry.remove_suffix(hash.size());
  if (entry.back() != Char('~')) return false;
  entry.remove_suffix(1);
  return entry.size() <= name.size() && same(entry, name.substr(0, entry.size()));
}

}  // namespace vantrosel
