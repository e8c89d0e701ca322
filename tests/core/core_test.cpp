#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/sandbox.h"

using testing::MatchesRegex;

namespace {

TEST(Core, EntriesBehaveAsDocumented) {
    Sandbox sandbox;
    for (const char* topic : {"memory", "gates", "threads", "exceptions"}) {
        const Outcome outcome = sandbox.Run(TestModule("core/CALLS.EXE"), {topic});
        EXPECT_EQ(outcome.out + outcome.err, "checked\n") << topic;
        EXPECT_EQ(outcome.exitCode, 0) << topic;
    }
}

struct Ending {
    std::string how;
    int exitCode;
    std::string out;
    std::string err = "";
    int signal = 0;
    std::string variable = "";
};

void Check(const Ending& ending) {
    SCOPED_TRACE(ending.how + " " + ending.variable);
    Sandbox sandbox;
    if (!ending.variable.empty())
        sandbox.environment[ending.variable] = "1";
    Process process = sandbox.Start(TestModule("core/ENDING.EXE"), {ending.how});
    if (ending.signal) {
        ASSERT_TRUE(process.WaitForOutput("ready\n"));
        process.Signal(ending.signal);
    }
    const Outcome outcome = process.Finish();
    EXPECT_EQ(outcome.exitCode, ending.exitCode);
    EXPECT_EQ(outcome.out, (ending.signal ? "ready\n" : "") + ending.out + "terminated\n");
    EXPECT_THAT(outcome.err,
                MatchesRegex(ending.err.empty() ? "" : "os2run: " + ending.err + "\n"));
}

TEST(Core, EveryEndStopsThreadsThenRunsExitListAndTermination) {
    const std::string inProgram = " in ENDING.EXE [^\n]*, thread ";
    const std::string nullWrite = "access violation writing 00000000" + inProgram + "1";
    const Ending endings[] = {
        {"return", 3, "reason 0\n"},
        {"order", 3, "a\nb\nc\n16-bit\nreason 0\n"},
        {"exit-256", 255, "reason 0\n"},
        {"exit-thread-1", 4, "reason 0\n"},
        {"exit-in-thread", 5, "reason 0\n"},
        {"exit-with-handler", 6, "handler C0010001 0\nhandler C0010001 6\nreason 0\n"},
        {"fault", 255, "reason 4\n", nullWrite},
        {"fault-declined", 255, "handler C0000005 0\nreason 4\n", nullWrite},
        {"fault-16", 255, "reason 4\n", "division by zero" + inProgram + "1"},
        {"overflow", 255, "reason 4\n", "stack overflow" + inProgram + "5"},
        {"return", 9, "reason 0\n", "", 0, "EXIT_IN_INITIALISATION"},
        {"return", 3, "reason 0\n", "illegal instruction in WITNESS.DLL [^\n]*", 0,
         "FAULT_IN_EXIT_LIST"},
    };
    for (const Ending& ending : endings)
        Check(ending);
}

TEST(Core, SignalsReachAProgramWhereverItIs) {
    const Ending endings[] = {
        {"spin", 130, "reason 3\n", "", SIGINT},
        {"spin-16", 143, "reason 3\n", "", SIGTERM},
        {"allocate", 130, "reason 3\n", "", SIGINT},
        {"sleep", 143, "reason 3\n", "", SIGTERM},
        {"hold", 130, "completed\nreason 3\n", "", SIGINT},
        {"catch", 3, "handler C0010003 0\nreason 0\n", "", SIGINT},
        {"catch-16", 41, "reason 0\n", "", SIGINT},
    };
    for (const Ending& ending : endings)
        Check(ending);
}

TEST(Core, ProcessIdsWrapAroundAndSkipOnlyTheLiving) {
    Sandbox sandbox;
    const auto startAfterWrapping = [&] {
        Process process = sandbox.Start(TestModule("core/CALLS.EXE"), {"id"});
        EXPECT_TRUE(process.WaitForOutput("\n"));
        WriteFile(sandbox.Home() / "processes", "\xFF\xFF");
        return process;
    };
    Process first = startAfterWrapping();
    EXPECT_EQ(first.Output(), "process 1\n");
    const Process second = startAfterWrapping();
    EXPECT_EQ(second.Output(), "process 2\n");
    first.Signal(SIGKILL);
    first.Finish();
    EXPECT_EQ(startAfterWrapping().Output(), "process 1\n");
    EXPECT_EQ(fs::status(sandbox.Home()).permissions(), fs::perms::owner_all);
}

} // namespace
