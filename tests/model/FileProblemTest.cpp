// What the game says about a path where it expects a file: each way a teacher's folder can go wrong
// is named, so the message says what to mend.
#include "FileProblem_u.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileProblemIn : public testing::Test {
protected:
  fs::path Root = fs::temp_directory_path() / ("orbivane_file_problem_" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(Root); }
  void TearDown() override { fs::remove_all(Root); }
  std::string At(const char* Name) const { return (Root / Name).string(); }
};

TEST_F(FileProblemIn, NamesEachWayAPathIsNotAReadableFile) {
  std::ofstream(Root / "part.txt") << "Mass: 1 t";
  fs::create_directory(Root / "folder.txt");
  const std::pair<const char*, std::string> Cases[] = {
      {"part.txt", ""},
      {"nothing.txt", "missing"},
      {"folder.txt", "a folder, not a file"},
      {"nothing/below.txt", "missing"},
  };
  for (const auto& [Name, Problem] : Cases) {
    EXPECT_EQ(FileProblem(At(Name)), Problem) << Name;
  }
}

// Links and pipes are what a teacher's folder on Linux holds; on Windows making a link needs
// rights a pupil's account lacks.
#ifndef _WIN32
TEST_F(FileProblemIn, NamesEachWayALinkOrPipeIsNotAReadableFile) {
  std::ofstream(Root / "part.txt") << "Mass: 1 t";
  fs::create_symlink(Root / "part.txt", Root / "link.txt");
  fs::create_symlink(Root / "gone.txt", Root / "dangling.txt");
  fs::create_symlink(Root / "loop_b.txt", Root / "loop_a.txt");
  fs::create_symlink(Root / "loop_a.txt", Root / "loop_b.txt");
  ASSERT_EQ(mkfifo(At("pipe.txt").c_str(), 0600), 0);
  const std::pair<const char*, std::string> Cases[] = {
      {"link.txt", ""},
      {"dangling.txt", "a link to " + At("gone.txt") + ", which is missing"},
      {"loop_a.txt", "a link that loops back on itself"},
      {"pipe.txt", "not a plain file"},
  };
  for (const auto& [Name, Problem] : Cases) {
    EXPECT_EQ(FileProblem(At(Name)), Problem) << Name;
  }
}

TEST_F(FileProblemIn, AFileThatMayNotBeReadSaysWhy) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "root may read any file";
  }
  std::ofstream(Root / "locked.txt") << "Mass: 1 t";
  fs::permissions(Root / "locked.txt", fs::perms::none);
  EXPECT_EQ(FileProblem(At("locked.txt")), "not readable (Permission denied)");
}
#endif

} // namespace
