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
        EXPECT_EQ(worker.Finish().exitCode, exitCode);
        EXPECT_THAT(Records(ReadTrace(*this, Folder() / "WORKER.EXE")),
                    testing::HasSubstr("| Dos32SuspendThread Exit\n     PASS |"));
    }
}
