// ReadValue, ListKeys, WriteValue and RewriteIndex on files of 10, 1000 and 10000 profiles of
// eleven keys each, with the anchors on the very same files: inih parsing the file, a plain
// read of it into memory (the floor), and one write of it, plain and as a replacement.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <ini.h>

#include "profiles/file_access.h"
#include "profiles/profile_file.h"

namespace vantrosel {
namespace {

std::string ProfileName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "W\xF6rth %05d", i);  // Windows-1252, as the original
  return name;
}

// A file as years of saves leave it: the profiles, then the index, which every save moves
// to the end; CR LF line ends.
std::string MakeFile(int profiles) {
  std::string file;
  for (int i = 0; i < profiles; ++i) {
    file += "[" + ProfileName(i) + "]\r\n";
    file += "Normal=6,5\r\nMin=3\r\nMax=7\r\nVon wo=716,4\r\nOffset=10\r\n";
    file += "Vorgabezeit=14:30\r\nVon Zeit=12:15\r\nJetzt=0\r\nFest=1\r\n";
    file += "Datum=Montag, 8. Januar 1996\r\nZeit=14:42\r\n\r\n";
  }
  file += "[Profile]\r\n";
  for (int i = 0; i < profiles; ++i) file += ProfileName(i) + "=1\r\n";
  return file;
}

class Files {
 public:
  Files() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrosel-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
  }
  ~Files() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // A fresh file of that many profiles; `copy` tells writers' files from readers'.
  std::filesystem::path Make(int profiles, const char* copy) {
    const auto path = dir_ / (std::string(copy) + std::to_string(profiles) + ".INI");
    std::ofstream(path, std::ios::binary) << MakeFile(profiles);
    return path;
  }

 private:
  std::filesystem::path dir_;
};

Files& TheFiles() {
  static Files files;
  return files;
}

void Label(benchmark::State& state, const std::filesystem::path& path) {
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
  state.SetBytesProcessed(state.iterations() * size);
  state.SetComplexityN(size);
  state.counters["file_kB"] = static_cast<double>(size) / 1024.0;
}

std::vector<std::string> AllNames(int profiles) {
  std::vector<std::string> names;
  for (int i = 0; i < profiles; ++i) {
    // UTF-8 in memory, as the program hands them over.
    std::string name = ProfileName(i);
    name.replace(1, 1, "ö");
    names.push_back(name);
  }
  return names;
}

void BM_ReadValue(benchmark::State& state) {
  const int profiles = static_cast<int>(state.range(0));
  const auto path = TheFiles().Make(profiles, "read");
  const ProfileFile file(path.string(), "");
  const std::string last = AllNames(profiles).back();  // the whole file lies before it
  for (auto _ : state) benchmark::DoNotOptimize(file.ReadValue(last, "Zeit", ""));
  Label(state, path);
}

void BM_ListKeys(benchmark::State& state) {
  const auto path = TheFiles().Make(static_cast<int>(state.range(0)), "list");
  const ProfileFile file(path.string(), "");
  for (auto _ : state) {
    std::vector<std::string> names;
    file.ListKeys("Profile", names);
    benchmark::DoNotOptimize(names.data());
  }
  Label(state, path);
}

void BM_WriteValue(benchmark::State& state) {
  const int profiles = static_cast<int>(state.range(0));
  const auto path = TheFiles().Make(profiles, "write");
  ProfileFile file(path.string(), "");
  const std::string middle = AllNames(profiles)[static_cast<std::size_t>(profiles / 2)];
  bool flip = false;
  for (auto _ : state) file.WriteValue(middle, "Normal", (flip = !flip) ? "7,5" : "6,5");
  Label(state, path);
}

void BM_RewriteIndex(benchmark::State& state) {
  const int profiles = static_cast<int>(state.range(0));
  const auto path = TheFiles().Make(profiles, "index");
  ProfileFile file(path.string(), "");
  const std::vector<std::string> names = AllNames(profiles);
  for (auto _ : state) RewriteIndex(file, names);
  Label(state, path);
}

int CountKey(void* user, const char*, const char*, const char*) {
  ++*static_cast<long*>(user);
  return 1;
}

void BM_AnchorInihParse(benchmark::State& state) {
  const auto path = TheFiles().Make(static_cast<int>(state.range(0)), "read");
  for (auto _ : state) {
    long keys = 0;
    if (ini_parse(path.c_str(), CountKey, &keys) != 0) state.SkipWithError("inih failed");
    benchmark::DoNotOptimize(keys);
  }
  Label(state, path);
}

void BM_AnchorPlainRead(benchmark::State& state) {
  const auto path = TheFiles().Make(static_cast<int>(state.range(0)), "read");
  for (auto _ : state) {
    FileBytes bytes;
    if (ReadWholeFile(path, bytes) != ReadStatus::kRead) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes.data.get());
  }
  Label(state, path);
}

void BM_AnchorPlainWrite(benchmark::State& state) {
  const auto path = TheFiles().Make(static_cast<int>(state.range(0)), "plain");
  const std::string bytes = MakeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      state.SkipWithError("write failed");
    }
    ::close(fd);
  }
  Label(state, path);
}

// What every change must at least cost: a new file, flushed to disk, renamed over the old.
void BM_AnchorReplaceWrite(benchmark::State& state) {
  const auto path = TheFiles().Make(static_cast<int>(state.range(0)), "replace");
  const std::string bytes = MakeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!ReplaceFile(path, [&bytes](ByteSink& sink) { sink.Append(bytes); })) {
      state.SkipWithError("replace failed");
    }
  }
  Label(state, path);
}

#define PROFILE_SIZES Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)
BENCHMARK(BM_AnchorPlainRead)->PROFILE_SIZES;
BENCHMARK(BM_AnchorInihParse)->PROFILE_SIZES;
BENCHMARK(BM_AnchorPlainWrite)->PROFILE_SIZES;
BENCHMARK(BM_AnchorReplaceWrite)->PROFILE_SIZES;
BENCHMARK(BM_ReadValue)->PROFILE_SIZES;
BENCHMARK(BM_ListKeys)->PROFILE_SIZES;
BENCHMARK(BM_WriteValue)->PROFILE_SIZES;
BENCHMARK(BM_RewriteIndex)->PROFILE_SIZES;

}  // namespace
}  // namespace vantrosel

BENCHMARK_MAIN();
