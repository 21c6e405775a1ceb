/*
 * Runs a GoogleTest test again as an unprivileged user. The root process copies the needed
 * programs to a staging folder, forks, and starts its own executable filtered to the current test;
 * the environment tells that child where staged() finds the copies.
 */
#include "run_as_nobody.h"

#include "support/temp_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

constexpr const char* kStageVariable = "TARVOLIS_NOBODY_STAGE";

}  // namespace

std::string staged(const char* program) {
  const char* stage = getenv(kStageVariable);
  if (!stage || !*stage) return program;
  return (fs::path(stage) / fs::path(program).filename()).string();
}

// Gives false in the child, whose user is no longer root, so the test body runs there and the
// recursion ends.
bool reranAsNobody(std::initializer_list<const char*> programs) {
  if (geteuid() != 0) return false;
  const fs::path stage = makeTempFolder("tarvolis-stage");
  if (stage.empty()) {
    ADD_FAILURE() << "cannot make a staging folder";
    return true;
  }
  fs::permissions(stage, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  for (const char* program : programs) fs::copy_file(program, stage / fs::path(program).filename());

  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  const pid_t child = fork();
  if (child == 0) {
    setenv(kStageVariable, stage.c_str(), 1);
    // Groups go first, because after setuid the process may no longer change them. Exit codes 97
    // and 98 tell a failed change of user from a failed start.
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(97);
    execl("/proc/self/exe", "updater_test", filter.c_str(), static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::error_code ec;
  fs::remove_all(stage, ec);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run as nobody failed, status " << status;
  return true;
}

}  // namespace testsupport
