// Ctrl+C and SIGTERM end a traced program as any other, with its trace whole.
#include "tests/faults/faults.h"
#include "tests/support/trace.h"

using Signals = Faults;

TEST_F(Signals, EndAProgramWhoseFirstThreadIsSuspended) {
    for (const auto& [signal, exitCode] : {std::pair{SIGTERM, 143}, {SIGINT, 130}}) {
        SCOPED_TRACE(signal);
        fs::remove(Folder() / "WORKER.TRC");
        Process worker = Start("WORKER.EXE", {"suspended"});
        ASSERT_TRUE(worker.WaitForOutput("suspended\n"));
        worker.Signal(signal);
        const Outcome outcome = worker.Finish();
        EXPECT_EQ(outcome.exitCode, exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, "ready\nsuspended\n") << outcome.err;
        EXPECT_THAT(Records(ReadTrace(*this, Folder() / "WORKER.EXE")),
                    testing::HasSubstr("| Dos32SuspendThread Exit\n     PASS |"));
    }
}
