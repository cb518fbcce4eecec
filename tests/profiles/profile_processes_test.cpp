// The profile file under several processes: a writer killed at any moment leaves the old or
// the new file, and two writers at once lose no change.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::TempProfileDir;

// The names of the folder's temporary files (all begin with a dot).
std::vector<std::string> Temporaries(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.front() == '.') names.push_back(name);
  }
  return names;
}

const char* const kKeys[] = {"Normal",   "Min",   "Max",  "Von wo", "Offset", "Vorgabezeit",
                             "Von Zeit", "Jetzt", "Fest", "Datum",  "Zeit"};

// Forks a child that runs `work` and returns once the child has begun it, so that a kill
// timed from here falls into the work however long the fork took on a busy machine.
pid_t StartChild(const std::function<void()>& work) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    [[maybe_unused]] const ssize_t said = ::write(ready[1], "x", 1);
    work();
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  [[maybe_unused]] const ssize_t heard = ::read(ready[0], &byte, 1);
  ::close(ready[0]);
  return child;
}

// Runs `write` for every writer at once, each in a process of its own, and expects each to
// finish without a write error.
void RunWritersAtOnce(const std::vector<std::string>& writers,
                      const std::function<void(const std::string&)>& write) {
  std::vector<pid_t> children;
  for (const std::string& writer : writers) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        write(writer);
      } catch (const ProfileWriteError&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

// Generation g of the profile: every key holds g, the index names it.
void SaveGeneration(ProfileFile& file, long generation) {
  const std::string value = std::to_string(generation);
  file.Edit([&](ProfileEdit& edit) {
    edit.RemoveSection("Profile");
    edit.WriteValue("Profile", "Default", "1");
    edit.WriteValue("Profile", "Rhein", "1");
    for (const char* key : kKeys) edit.WriteValue("Rhein", key, value + " " + key);
  });
}

// The generation the file holds in full; -1 when it holds anything else.
long GenerationInFile(const ProfileFile& file) {
  std::vector<std::string> index;
  file.ListKeys("Profile", index);
  if (index != std::vector<std::string>{"Default", "Rhein"}) return -1;
  const std::string normal = file.ReadValue("Rhein", "Normal", "");
  const long generation = std::atol(normal.c_str());
  for (const char* key : kKeys) {
    if (file.ReadValue("Rhein", key, "") != std::to_string(generation) + " " + key) return -1;
  }
  return generation;
}

TEST(ProfileFileCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewProfileInFull) {
  TempProfileDir dir;
  ProfileFile file("v.INI", dir.Path());
  SaveGeneration(file, 0);
  // Kills spread over three saves' time as this machine takes them now (a sanitizer, a busy
  // machine), so that most rounds see writes.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) SaveGeneration(file, 0);
  const auto save = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start) /
                    5;
  std::mt19937 random(12345);
  std::uniform_int_distribution<long> delayMicroseconds(
      0, std::max(4000L, 3 * static_cast<long>(save.count())));
  long seen = 0;
  int roundsWithWrites = 0;
  for (int round = 0; round < 300; ++round) {
    const pid_t child = StartChild([&] {
      for (long generation = seen + 1;; ++generation) SaveGeneration(file, generation);
    });
    ASSERT_GE(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const long generation = GenerationInFile(file);
    ASSERT_GE(generation, seen) << "round " << round << ": torn or older file";
    if (generation > seen) ++roundsWithWrites;
    seen = generation;
  }
  // Otherwise the kills mostly came before the first write and proved little.
  EXPECT_GE(roundsWithWrites, 50) << seen << " writes";
  // A killed writer's lock does not keep the next one out, nor its temporary stay.
  EXPECT_NO_THROW(SaveGeneration(file, seen + 1));
  EXPECT_EQ(GenerationInFile(file), seen + 1);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

TEST(ProfileFileConcurrency, TwoProcessesWritingAtOnceLoseNoWrite) {
  TempProfileDir dir;
  constexpr int kWrites = 150;
  ASSERT_NO_FATAL_FAILURE(RunWritersAtOnce({"a", "b"}, [&](const std::string& writer) {
    ProfileFile file("v.INI", dir.Path());
    for (int i = 0; i < kWrites; ++i) file.WriteValue("Profile", writer + std::to_string(i), "1");
  }));
  std::vector<std::string> names;
  ProfileFile("v.INI", dir.Path()).ListKeys("Profile", names);
  EXPECT_EQ(names.size(), 2u * kWrites);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// One file, two names: writers through a link and through the file itself share one lock.
TEST(ProfileFileConcurrency, WritersThroughALinkAndThroughItsFileLoseNoWrite) {
  TempProfileDir dir;
  std::filesystem::create_symlink("echt.INI", dir / "vantrosel.INI");
  constexpr int kWrites = 60;
  ASSERT_NO_FATAL_FAILURE(RunWritersAtOnce({"a", "b", "c", "d"}, [&](const std::string& writer) {
    ProfileFile file(writer[0] < 'c' ? "vantrosel.INI" : "echt.INI", dir.Path());
    for (int i = 0; i < kWrites; ++i) file.WriteValue("Profile", writer + std::to_string(i), "1");
  }));
  std::vector<std::string> names;
  ProfileFile("echt.INI", dir.Path()).ListKeys("Profile", names);
  EXPECT_EQ(names.size(), 4u * kWrites);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "vantrosel.INI"));
  EXPECT_EQ(dir.Listing(), "echt.INI vantrosel.INI");
}

// Saves and deletions as the dialogs make them: the index read and rewritten inside the one
// locked replacement, together with the profile's eleven keys or the removal of its section.
void SaveProfile(ProfileFile& file, const std::string& name, const std::string& tag) {
  file.Edit([&](ProfileEdit& edit) {
    std::vector<std::string> index;
    edit.ListKeys("Profile", index);  // under the lock: the file as it is now
    if (std::find(index.begin(), index.end(), name) == index.end()) index.push_back(name);
    RewriteIndex(edit, index);
    for (const char* key : kKeys) edit.WriteValue(name, key, tag + " " + key);
  });
}

void DeleteProfile(ProfileFile& file, const std::string& name) {
  file.Edit([&](ProfileEdit& edit) {
    std::vector<std::string> index;
    edit.ListKeys("Profile", index);
    index.erase(std::remove(index.begin(), index.end(), name), index.end());
    edit.RemoveSection(name);
    RewriteIndex(edit, index);
  });
}

// Every name in the index has a section with all eleven keys of one save, every section is
// in the index; the names in index order. Empty when anything is amiss, with `problem` set.
std::vector<std::string> CheckedProfiles(const ProfileFile& file, std::string& problem) {
  std::vector<std::string> index;
  file.ListKeys("Profile", index);
  for (const std::string& name : index) {
    const std::string normal = file.ReadValue(name, "Normal", "");
    const std::string tag = normal.substr(0, normal.find(' '));
    for (const char* key : kKeys) {
      if (tag.empty() || file.ReadValue(name, key, "") != tag + " " + key) {
        problem = "profile " + name + " torn at " + key;
        return {};
      }
    }
  }
  const std::string text = testing::ReadFile(file.Path());
  for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
    const std::string section = text.substr(at + 1, text.find(']', at) - at - 1);
    if (section != "Profile" && std::find(index.begin(), index.end(), section) == index.end()) {
      problem = "section " + section + " not in the index";
      return {};
    }
  }
  return index;
}

TEST(ProfileFileCrash, SavesAndDeletionsKilledAtAnyMomentKeepIndexAndProfilesTogether) {
  TempProfileDir dir;
  ProfileFile file("v.INI", dir.Path());
  SaveProfile(file, "Default", "0");
  // Kills spread over three saves' time as this machine takes them now (a sanitizer, a busy
  // machine), so that most rounds see writes and about half of the kills fall into one.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) SaveProfile(file, "Default", "0");
  const auto save = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start) /
                    5;
  std::mt19937 random(4242);
  std::uniform_int_distribution<long> delayMicroseconds(
      0, std::max(4000L, 3 * static_cast<long>(save.count())));
  int next = 0;
  int roundsWithWrites = 0;
  int roundsWithTemporaries = 0;
  for (int round = 0; round < 150; ++round) {
    const std::string before = testing::ReadFile(file.Path());
    // Saves new profiles and deletes every other one again, from where the last round ended.
    const pid_t child = StartChild([&] {
      for (int n = next;; ++n) {
        SaveProfile(file, "P" + std::to_string(n), std::to_string(n));
        if (n % 2 == 1) DeleteProfile(file, "P" + std::to_string(n - 1));
      }
    });
    ASSERT_GE(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    std::string problem;
    const std::vector<std::string> profiles = CheckedProfiles(file, problem);
    ASSERT_FALSE(profiles.empty()) << "round " << round << ": " << problem;
    ASSERT_EQ(profiles.front(), "Default");
    for (const std::string& name : profiles) next = std::max(next, std::atoi(name.c_str() + 1) + 1);
    // A killed write leaves its temporary file; the next write removes it, so there is never
    // more than the last one.
    const std::vector<std::string> temporaries = Temporaries(dir.Path());
    ASSERT_LE(temporaries.size(), 1u) << "round " << round << ": " << temporaries.front();
    if (!temporaries.empty()) ++roundsWithTemporaries;
    if (testing::ReadFile(file.Path()) != before) ++roundsWithWrites;
  }
  EXPECT_GE(roundsWithWrites, 30) << "the kills mostly came before the first write";
  EXPECT_GE(roundsWithTemporaries, 5) << "no kill came during a write";
  EXPECT_NO_THROW(SaveProfile(file, "Rhein", "9"));
  EXPECT_EQ(dir.Listing(), "v.INI") << "a temporary is left once the next write has run";
}

// Writers through a link and through the file, each saving profiles of its own and deleting
// every other one again: what each wrote survives the others.
TEST(ProfileFileConcurrency, SavesAndDeletionsOfSeveralCopiesAllSurvive) {
  TempProfileDir dir;
  std::filesystem::create_symlink("echt.INI", dir / "v.INI");
  constexpr int kSaves = 30;
  const std::vector<std::string> writers = {"a", "b", "c"};
  ASSERT_NO_FATAL_FAILURE(RunWritersAtOnce(writers, [&](const std::string& writer) {
    ProfileFile file(writer == "a" ? "echt.INI" : "v.INI", dir.Path());
    for (int n = 0; n < kSaves; ++n) {
      SaveProfile(file, writer + std::to_string(n), writer + std::to_string(n));
      if (n % 2 == 1) DeleteProfile(file, writer + std::to_string(n - 1));
    }
  }));
  std::string problem;
  std::vector<std::string> profiles = CheckedProfiles(ProfileFile("v.INI", dir.Path()), problem);
  EXPECT_EQ(problem, "");
  std::sort(profiles.begin(), profiles.end());
  std::vector<std::string> expected;
  for (const std::string& writer : writers) {
    for (int n = 1; n < kSaves; n += 2) expected.push_back(writer + std::to_string(n));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(profiles, expected);
  EXPECT_EQ(dir.Listing(), "echt.INI v.INI");
}

}  // namespace
}  // namespace vantrosel
