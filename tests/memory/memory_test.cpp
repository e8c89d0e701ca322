// Sub-allocation, thread-local memory and DosBeep, as the roles of MEMORY.EXE meet them.

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace {

// These tests run MEMORY.EXE in a sandbox with a role name as its argument. A role reports only
// differences, so a pass is empty output and exit code 0.
const fs::path program = TestModule("memory/MEMORY.EXE");

// The parameter serves both as the role and as the test's name, so it must consist of letters,
// digits or underscores.
class Alone : public testing::TestWithParam<const char*> {};

// With its output going to a pipe, DosBeep rings no bell.
TEST_P(Alone, MeetsItsExpectations) {
    const Outcome outcome = Sandbox().Run(program, {GetParam()});
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(outcome.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Memory, Alone,
                         testing::Values("Errors", "AgainstAModel", "Growth", "Sparse", "Anywhere",
                                         "Serialized", "Segments", "Beep", "ThreadLocal",
                                         "SystemObjects", "GuardPages", "TimerOnTakenMemory"),
                         [](const auto& test) { return test.param; });

TEST(SubAllocation, APoolInSharedMemoryIsOneHeapForEveryProcess) {
    Sandbox system;
    Process owner = system.Start(program, {"Owner"});
    ASSERT_TRUE(owner.WaitForOutput("ready\n")) << owner.Output();
    // The attacher must run while the owner waits for input, since the owner holds the shared
    // memory. The byte sent afterwards lets the owner go on.
    const Outcome attacher = system.Run(program, {"Attacher"});
    EXPECT_EQ(attacher.out + attacher.err, "");
    owner.Send(".");
    const Outcome outcome = owner.Finish();
    EXPECT_EQ(outcome.out, "ready\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

} // namespace
