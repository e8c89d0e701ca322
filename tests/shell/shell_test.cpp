// The switch list and the print queues, as a program without a printer sees them.
#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace {

TEST(Shell, SwitchEntriesAreKeptAndThereIsNoPrintQueue) {
    Sandbox sandbox;
    const Outcome outcome = sandbox.Run(TestModule("shell/SWITCHES.EXE"));
    EXPECT_EQ(outcome.out, "found 1\n"
                           "change 0\n"
                           "title Wirst, task Wirst, session 1\n"
                           "remove 0, again 1202\n"
                           "error 1202\n"
                           "queues 0: 0 0 0\n"
                           "queue 2150, level 124\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

} // namespace
