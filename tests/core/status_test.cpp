// Process status: one process reports another, its threads and modules, plain and traced.
#include <gmock/gmock.h>

#include <csignal>

#include "tests/tracelibs/stand_in.h"

namespace {

std::string Expected(const std::string& holderState) {
    // MIDDLE.DLL and BASE.DLL say when they start and end.
    return "start BASE\nstart MIDDLE\n"
           "32-bit: 0\n"
           "  holder: type 2 program STATUS.EXE threads 1:2 2:2 3:2, the program among its "
           "modules\n"
           "  self: type 2 program STATUS.EXE threads 1:5, the program among its modules\n"
           "  threads counted: all\n"
           "  MIDDLE.DLL imports BASE.DLL\n"
           "  semaphore \\SEM\\STATUS, held by self\n"
           "  memory \\SHAREMEM\\STATUS, held by self\n"
           "only the holder: " +
           holderState +
           "\n"
           "nothing asked: 87\n"
           "unknown bit: 87\n"
           "no such process: 303\n"
           "small buffer: 111\n"
           "open files: 87\n"
           "module versions: 87\n"
           "16-bit: 0\n"
           "  holder threads 3, self threads 1, the program among the modules, all counted\n"
           "  MIDDLE.DLL imports BASE.DLL\n"
           "  semaphore \\SEM\\STATUS, held by self\n"
           "  memory \\SHAREMEM\\STATUS, held by self\n"
           "small buffer: 111\n"
           "end MIDDLE\nend BASE\n";
}

class Status : public testing::Test {
protected:
    Status() {
        box.Install(TestModule("loader/MIDDLE.DLL"));
        box.Install(TestModule("loader/BASE.DLL"));
    }

    // Starts a holder and returns its id.
    std::string Hold(Process& holder) {
        EXPECT_TRUE(holder.WaitForOutput("\n"));
        std::string id = holder.Output().substr(sizeof "holding");
        id.pop_back();
        return id;
    }

    Sandbox box;
};

TEST_F(Status, OneProcessSeesAnotherAndItsThreadsPlainAndTraced) {
    const fs::path program = box.Install(TestModule("core/STATUS.EXE"));
    Process holder = box.Start(program, {"hold"});
    const std::string id = Hold(holder);
    // The holder's threads may still be on their way to sleep.
    Outcome plain;
    EXPECT_TRUE(WaitUntil([&] {
        plain = box.Run(program, {"show", id});
        return plain.out == Expected("0, alone");
    })) << plain.out
        << plain.err;

    SetOptions(box, {{LevelOption, 3}});
    const fs::path traced = Enable(box, TestModule("core/STATUS.EXE"));
    EXPECT_EQ(box.Run(traced, {"show", id}).out, plain.out);
    EXPECT_THAT(ReadTrace(box, traced), testing::HasSubstr("Dos32QuerySysState Exit\n     PASS"));
}

TEST_F(Status, AProcessThatWasKilledIsGone) {
    const fs::path program = box.Install(TestModule("core/STATUS.EXE"));
    Process holder = box.Start(program, {"hold"});
    const std::string id = Hold(holder);
    holder.Signal(SIGKILL);
    holder.Finish();
    const Outcome outcome = box.Run(program, {"show", id});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, testing::StartsWith("start BASE\nstart MIDDLE\n32-bit: 0\n  self:"));
    EXPECT_THAT(outcome.out, testing::HasSubstr("only the holder: 303\n"));
    EXPECT_FALSE(fs::exists(box.Home() / "status" / id));
}

} // namespace
