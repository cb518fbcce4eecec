// The profile file under several processes: a writer killed at any moment leaves the old or
// the new file, and two writers at once lose no change.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using test::TempProfileDir;

const char* const kKeys[] = {"Normal",   "Min",   "Max",  "Von wo", "Offset", "Vorgabezeit",
                             "Von Zeit", "Jetzt", "Fest", "Datum",  "Zeit"};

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
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  long seen = 0;
  int roundsWithWrites = 0;
  for (int round = 0; round < 300; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (long generation = seen + 1;; ++generation) SaveGeneration(file, generation);
    }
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
  // A killed writer's lock does not keep the next one out.
  EXPECT_NO_THROW(SaveGeneration(file, seen + 1));
  EXPECT_EQ(GenerationInFile(file), seen + 1);
}

TEST(ProfileFileConcurrency, TwoProcessesWritingAtOnceLoseNoWrite) {
  TempProfileDir dir;
  constexpr int kWrites = 150;
  std::vector<pid_t> children;
  for (const char* writer : {"a", "b"}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ProfileFile file("v.INI", dir.Path());
      try {
        for (int i = 0; i < kWrites; ++i) {
          file.WriteValue("Profile", writer + std::to_string(i), "1");
        }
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
  std::vector<std::string> names;
  ProfileFile("v.INI", dir.Path()).ListKeys("Profile", names);
  EXPECT_EQ(names.size(), 2u * kWrites);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

}  // namespace
}  // namespace vantrosel
