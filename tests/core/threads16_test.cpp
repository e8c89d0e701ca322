// 16-bit threads as the runtimes of 16-bit compilers start and use them, plain and traced.
#include <gmock/gmock.h>

#include "tests/tracelibs/stand_in.h"

namespace {

// Runs the program plain and then traced at each level; each run must end with `exitCode` and
// print `out`.
void RunPlainAndTraced(const char* name, const std::string& out, int exitCode = 0) {
    Sandbox box;
    const fs::path plain = box.Install(TestModule(name), "PLAIN.EXE");
    const Outcome outcome = box.Run(plain);
    EXPECT_EQ(outcome.out + outcome.err, out) << "plain";
    EXPECT_EQ(outcome.exitCode, exitCode) << "plain";

    const fs::path traced = Enable(box, TestModule(name));
    for (const ULONG level : {1, 2, 3}) {
        SetOptions(box, {{LevelOption, level}});
        const Outcome outcome = box.Run(traced);
        EXPECT_EQ(outcome.out + outcome.err, out) << "level " << level;
        EXPECT_EQ(outcome.exitCode, exitCode) << "level " << level;
    }
    EXPECT_THAT(ReadTrace(box, traced), testing::HasSubstr("Dos16CreateThread Exit"));
}

// The start routine comes in CX:DX and its argument in SI:DI; the other registers and the
// direction flag must be the creator's too.
TEST(Threads16, AThreadStartsWithItsCreatorsRegisters) {
    RunPlainAndTraced("core/THREGS.EXE", "");
}

// Each thread finds its own id and priority through the one selector of the segment, loaded by
// MOV, POP, LES and LFS, while the others do the same.
TEST(Threads16, EachThreadReadsItsOwnLocalInformation) {
    RunPlainAndTraced("core/THINFO.EXE", "");
}

// 32-bit code that loads the selector, as thunks do, or converts it, gets each thread's own too,
// and so does the trace of a call that is given a pointer into it; also a thread that ran before
// the program asked for the segment.
TEST(Threads16, EachThreadReadsItsOwnLocalInformationFrom32BitCode) {
    Sandbox box;
    const Outcome plain = box.Run(box.Install(TestModule("core/THINFO32.EXE"), "PLAIN.EXE"));
    EXPECT_EQ(plain.out + plain.err, "checked\n");
    SetOptions(box, {{LevelOption, 3}});
    const fs::path program = Enable(box, TestModule("core/THINFO32.EXE"));
    const Outcome traced = box.Run(program);
    EXPECT_EQ(traced.out + traced.err, "checked\n");
    const std::string trace = ReadTrace(box, program);
    EXPECT_THAT(trace, testing::HasSubstr("|   tidCurrent = 0x0001\n"));
    for (const char* thread : {"1", "2", "3", "4"})
        EXPECT_THAT(trace, testing::ContainsRegex(std::string("000") + thread +
                                                  " \\| Dos16Write Entry[^\n]*\n[^\n]*\n[^\n]*"
                                                  ":0006\n[^\n]*:0006:  0" +
                                                  thread + " 00 "))
            << "thread " << thread;
}

} // namespace
