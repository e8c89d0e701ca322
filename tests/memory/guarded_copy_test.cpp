// The guarded copies of os2run, natively where the kernel runs i386 programs and under the
// emulator where it is installed: the two report a fault's place in their own ways.
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

extern char** environ;

namespace {

// The exit status, or -1 when the command could not be started at all.
int RunCheck(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const std::string check = Built("tests/memory/guarded_copy_check");

TEST(GuardedCopy, StopsAtTheFirstByteThatCannotBeReachedNatively) {
    const int status = RunCheck({check});
    if (status == -1 || status == 127)
        GTEST_SKIP() << "this kernel runs no i386 programs";
    EXPECT_EQ(status, 0);
}

TEST(GuardedCopy, StopsAtTheFirstByteThatCannotBeReachedUnderTheEmulator) {
    const int status = RunCheck({"qemu-i386", check});
    if (status == -1 || status == 127)
        GTEST_SKIP() << "qemu-i386 is not installed";
    EXPECT_EQ(status, 0);
}

} // namespace
