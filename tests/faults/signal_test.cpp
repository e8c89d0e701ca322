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

// A handler that calls an API may interrupt a traced call at any point of the wrapper's way in or
// out, 32-bit or 16-bit, and both calls go on as untraced. Signals come so often that some fall
// between any two instructions of the way.
TEST_F(Signals, ComeToAHandlerThatCallsAnApiInTheMiddleOfTracedCalls) {
    Install(TestModule("faults/SIGNALLED.EXE"));
    Varnok("-ON -DOSCALLS SIGNALLED.EXE");
    constexpr int Signals = 20000;
    for (const char* calls : {"32", "16"}) {
        SCOPED_TRACE(calls);
        fs::remove(Folder() / "SIGNALLED.TRC");
        const Outcome outcome =
            Sandbox::Run(Folder() / "SIGNALLED.EXE", {std::to_string(Signals), calls});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.out, "taken " + std::to_string(Signals) + "\n");
        EXPECT_EQ(Occurrences(ReadTrace(*this, Folder() / "SIGNALLED.EXE"),
                              "| Dos32AcknowledgeSignalException Exit\n     PASS |"),
                  size_t(Signals));
    }
}
