// A traced call that freezes the program's other threads, while they trace calls of their own.
#include "tests/console/console.h"
#include "tests/support/trace.h"

namespace {

struct Freezing : Console {};

} // namespace

// More calls inside each freeze than a thread's buffer holds records: none of them waits for a
// frozen thread, and every call keeps both its records.
TEST_F(Freezing, CallsWhileOtherThreadsAreFrozenDoNotWaitForThem) {
    Install(TestModule("faults/FREEZER.EXE"));
    Varnok("-ON -DOSCALLS FREEZER.EXE");
    Varnok("-L 1");
    const Outcome outcome = Sandbox::Run(Folder() / "FREEZER.EXE", {"3000"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "done\n");

    constexpr size_t Rounds = 20; // as programs/freezer.cpp has it
    const std::string records = Records(ReadTrace(*this, Folder() / "FREEZER.EXE"));
    EXPECT_GT(Occurrences(records, "Dos32Write Entry\n"), 2 * Rounds * 3000);
    EXPECT_EQ(Occurrences(records, "Dos32Write Entry\n"),
              Occurrences(records, "Dos32Write Exit\n"));
    EXPECT_EQ(Occurrences(records, "Dos32EnterCritSec Exit\n"), Rounds);
    EXPECT_EQ(Occurrences(records, "Dos32SuspendThread Exit\n"), Rounds);
}
