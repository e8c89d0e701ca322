// An exception that is the program's reaches the program's handlers, even when it comes in the
// middle of a record: a guard page of the thread's own stack, which the system must grow, and then
// a fault that the program's handler causes and handles itself while the record is still open.
#include <regex>

#include "tests/console/console.h"
#include "tests/support/trace.h"

using Handlers = Console;

TEST_F(Handlers, SeeTheProgramsOwnExceptionsInARecord) {
    Install(TestModule("faults/HANDED.EXE"));
    Varnok("-ON -DOSCALLS HANDED.EXE");
    Varnok("-L 3");
    const std::regex counts("guard pages ([0-9]+), own faults ([0-9]+)\n");
    for (const std::string how : {"raise", "fault"}) {
        SCOPED_TRACE(how);
        unsigned long guardPages = 0;
        for (int run = 0; run < 20 && guardPages == 0; ++run) {
            fs::remove(Folder() / "HANDED.TRC");
            const Outcome outcome = Sandbox::Run(Folder() / "HANDED.EXE", {"3000", how});
            ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
            std::smatch match;
            ASSERT_TRUE(std::regex_match(outcome.out, match, counts)) << outcome.out;
            EXPECT_EQ(match[1], match[2]);
            guardPages = std::stoul(match[1]);

            // Each of the handler's calls is traced whole.
            const std::string trace = ReadTrace(*this, Folder() / "HANDED.EXE");
            EXPECT_EQ(Occurrences(trace, "Dos32RaiseException Exit"),
                      how == "raise" ? guardPages : 0);
        }
        EXPECT_GT(guardPages, 0u);
    }
}
