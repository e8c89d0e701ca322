// ZZDOSZZZ and the base trace libraries: each kind of row, the special wrappers, and start-up.
#include <gmock/gmock.h>

#include "common/api_group_bits.h"
#include "tests/tracelibs/stand_in.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Each scene gets a sandbox of its own, so two calls in one test, as for levels 3 and 2, share
// neither options nor trace.
std::string Play(const std::string& scene, ULONG level = 3) {
    Sandbox box;
    UseStandIns(box, level, {"DOSCALLS", "QUECALLS", "MSG"});
    return WithoutReturnAddresses(RunTraced(box, TestModule("ROWS.EXE"), {scene}));
}

struct Traced {
    Outcome outcome;
    std::string records;
};

// The sandbox comes from the caller, who can set options and environment first. The exit code is
// left to the test, since some scenes are meant to end with 1. Records still demands a start and a
// stop line, so even a program that is refused at start has to leave both in its trace.
Traced RunEnabled(Sandbox& box, const std::string& scene) {
    const fs::path program = Enable(box, TestModule("ENABLED.EXE"));
    const Outcome outcome = box.Run(program, {scene});
    return {outcome, Masked(Records(ReadTrace(box, program)))};
}

} // namespace

TEST(BaseRows, BuffersAreDumpedByCountsThatCanBeRead) {
    // The first read asks for 0x64 bytes, but the count at 0x05000000 says 4, so four bytes are
    // dumped even though the call failed. In the second read the count's own address, 0x05020000,
    // cannot be read: it gets no value in brackets, and the buffer no dump. The write is the other
    // way round, with its buffer dumped on entry, by parameter 3. 0x280F:FFFA is the 16-bit form
    // of 0x0501FFFA, six bytes before the same boundary.
    EXPECT_EQ(Play("transfers"), R"(
PPPP 0001 | Dos32Read Entry
          | Parameter 1: HFILE = 0x00000003
          | Parameter 2: PVOID = 0x0501FFFA
          | Parameter 3: ULONG = 0x00000064
          | Parameter 4: PULONG = 0x05000000

PPPP 0001 | Dos32Read Exit
     FAIL | Return code: 234 (ERROR_MORE_DATA)
          | Parameter 2: PVOID = 0x0501FFFA
          |   0x0501FFFA:  61 62 63 64                                      abcd
          | Parameter 4: PULONG = 0x05000000 [0x00000004]

PPPP 0001 | Dos32Read Entry
          | Parameter 1: HFILE = 0x00000003
          | Parameter 2: PVOID = 0x0501FFFA
          | Parameter 3: ULONG = 0x00000064
          | Parameter 4: PULONG = 0x05020000

PPPP 0001 | Dos32Read Exit
     PASS | Return code: 0 (NO_ERROR)
          | Parameter 2: PVOID = 0x0501FFFA
          | Parameter 4: PULONG = 0x05020000

PPPP 0001 | Dos16Write Entry
          | Parameter 1: HFILE = 0x0003
          | Parameter 2: PVOID = 0x280F:FFFA
          |   0x280F:FFFA:  61 62                                            ab
          | Parameter 3: USHORT = 0x0002
          | Parameter 4: PUSHORT = 0x2807:0100

PPPP 0001 | Dos16Write Exit
     FAIL | Return code: 5 (ERROR_ACCESS_DENIED)
          | Parameter 4: PUSHORT = 0x2807:0100 [0x0000]

PPPP 0001 | Dos32SetFilePtrL Entry
          | Parameter 1: HFILE = 0x00000003
          | Parameter 2: LONGLONG = 0x1122334455667788
          | Parameter 3: ULONG = 0x00000000
          | Parameter 4: PLONGLONG = NULL

PPPP 0001 | Dos32SetFilePtrL Exit
     PASS | Return code: 0 (NO_ERROR)
          | Parameter 4: PLONGLONG = NULL
)");
}

TEST(BaseRows, TheResultChoosesHowAnOutputIsShown) {
    const std::string records = Play("choices");
    // The same parameter is a string after return code 0 and a bare address after 111, when the
    // buffer holds no complete answer.
    EXPECT_THAT(records, HasSubstr(R"(0 (NO_ERROR)
          | Parameter 2: PBYTE = 0x05000000 ["DIR"]
)"));
    EXPECT_THAT(records, HasSubstr(R"(111 (ERROR_BUFFER_OVERFLOW)
          | Parameter 2: PBYTE = 0x05000000
)"));
    // The end of the text matters here: the Exit record of Dos16Callback stops at its heading,
    // with no verdict and no return code.
    EXPECT_THAT(records, testing::EndsWith(R"(0 (NO_ERROR)
          | Parameter 3: PVOID = 0x05000100
          |   0x05000100:  0x00000007 0x00000008

PPPP 0001 | Dos16Callback Entry
          | Parameter 1: PFN = NULL

PPPP 0001 | Dos16Callback Exit
)"));
}

TEST(BaseRows, OnlyACallThatWaitsIsTimedAndOnlyAtLevel3) {
    const std::string records = Play("waits");
    // The second Dos32WaitThread has 1, DCWW_NOWAIT, as parameter 2. It returns at once, so its
    // Exit record lacks the line with the two times that the record before it has.
    EXPECT_THAT(records, HasSubstr(R"(
     PASS | Return code: 0 (NO_ERROR)
          | API entry at hh:mm:ss.cc, exit at hh:mm:ss.cc
          | Parameter 1: PTID = NULL

PPPP 0001 | Dos32WaitThread Entry
          | Parameter 1: PTID = NULL
          | Parameter 2: ULONG = 0x00000001

PPPP 0001 | Dos32WaitThread Exit
     PASS | Return code: 0 (NO_ERROR)
          | Parameter 1: PTID = NULL
)"));
    EXPECT_THAT(records, HasSubstr("Parameter 6: UCHAR = 0x00\n"));
    // Parameter 4 is followed twice: 0x2807:0200 holds the pointer 0x2807:0000, and there the two
    // bytes that parameter 3 reports are dumped.
    EXPECT_THAT(records, testing::EndsWith(R"(
          | API entry at hh:mm:ss.cc, exit at hh:mm:ss.cc
          | Parameter 2: PULONG = NULL
          | Parameter 3: PUSHORT = 0x2807:0100 [0x0002]
          | Parameter 4: PPVOID = 0x2807:0200 [0x28070000]
          |   0x2807:0000:  68 69                                            hi
          | Parameter 7: PBYTE = NULL
)"));
    // The scene is played again in a new sandbox, because the level is fixed before the program
    // starts.
    EXPECT_THAT(Play("waits", 2), Not(HasSubstr("API entry at")));
}

TEST(BaseRows, TheMessageSegmentIsNotAParameter) {
    const std::string records = Play("messages");
    EXPECT_THAT(records, Not(HasSubstr("BAD")));
    // The values 4 and 5 in places 4 and 5 show that the numbering has not shifted, and the empty
    // line after parameter 7 leaves no room for an eighth.
    EXPECT_THAT(records, HasSubstr(R"(Dos32GetMessage Entry
          | Parameter 1: PCHAR * = NULL
          | Parameter 2: ULONG = 0x00000000
          | Parameter 3: PCHAR = NULL
          | Parameter 4: ULONG = 0x00000004
          | Parameter 5: ULONG = 0x00000005
          | Parameter 6: PSZ = NULL
          | Parameter 7: PULONG = NULL

)"));
}

TEST(BaseRows, ACellIsAsLongAsTheVideoModeSays) {
    Sandbox box;
    SetOptions(box, {{LevelOption, 3}});
    box.environment["OS2RUN_LIBPATH"] = TestModule("video-mode");
    const std::string records = RunEnabled(box, "cell").records;
    // Four bytes make up the cell; the blanks after 63 rule out a fifth.
    EXPECT_THAT(records, HasSubstr("0x2807:0000:  41 61 62 63    "));
    // Asking for the video mode is the tracer's own business and must not look like a call of the
    // program.
    EXPECT_THAT(records, Not(HasSubstr("Vio16GetMode")));
}

TEST(DosWrappers, AnEntryThatTheSystemLacksIsNeverCalled) {
    // All bits are set except that of the SMP group.
    const ULONG withoutSmp = ~GroupBit(DosGroup::SMP);
    const struct {
        const char* version;
        ULONG groups;
        const char* results;
        bool hasNote;
    } cases[]{
        {"2.00", ~0u, "1 1 1 77 ", true},          {"2.30", ~0u, "77 77 1 77 ", true},
        {"2.45", ~0u, "77 77 77 77 ", false},      {"2.45", withoutSmp, "77 77 77 1 ", false},
        {"2.30", withoutSmp, "77 77 1 1 ", false},
    };
    // The program prints four results, where 1 is ERROR_INVALID_FUNCTION and 77 comes from an
    // entry that was reached. The third belongs to Dos32PerfSysCall: at 2.30 it is 1, and the
    // trace has the note. With the SMP group off it is still 1 at 2.30, but no record tells of it.
    // The fourth is 77 with the group on and 1 with it off, at either version.
    for (const auto& [version, groups, results, hasNote] : cases) {
        Sandbox box;
        SetOptions(box, {{DosGroupsOption, groups}});
        UseStandIns(box, 1, {"DOSCALLS"});
        box.environment["OS2RUN_VERSION"] = version;
        EXPECT_EQ(box.Run(box.Install(TestModule("ROWS.EXE")), {"gates"}).out, results) << version;

        const std::string records = Masked(ReadTrace(box, "ROWS.EXE"));
        EXPECT_EQ(records.find(R"(Dos32PerfSysCall Entry

< VARNOK: Returning ERROR_INVALID_FUNCTION for API (Dos32PerfSysCall) not present on this version of OS/2 >

PPPP 0001 | Dos32PerfSysCall Exit
     FAIL | Return code: 1
)") != records.npos,
                  hasNote)
            << records;
        // Records that mention SpinLock vanish exactly when the SMP group is off.
        EXPECT_EQ(records.find("SpinLock") == records.npos, groups == withoutSmp);
    }
}

TEST(DosWrappers, ASearchKeepsItsLevelUntilItIsClosed) {
    const std::string records = Play("searches");
    for (const char handle : {'1', '2', '3'}) {
        const size_t entry = records.find(
            std::string("FindNext Entry\n          | Parameter 1: HDIR = 0x0000000") + handle);
        ASSERT_NE(entry, records.npos);
        // Only the search with handle 3 shows the text between Entry and Exit. A text that is not
        // found gives npos, the largest position, and so counts as not being before Exit.
        EXPECT_EQ(records.find("oError", entry) < records.find(" Exit", entry), handle == '3');
    }
}

TEST(DosWrappers, The513thOpenSearchIsFatal) {
    Sandbox box;
    UseStandIns(box, 1, {"DOSCALLS"});
    const Outcome outcome = box.Run(box.Install(TestModule("ROWS.EXE")), {"too-many-searches"});
    // The whole output is compared, so the program gets as far as "full" and prints nothing of its
    // own after the message.
    EXPECT_EQ(outcome.out, "full\nVARNOK: Too many outstanding DosFindFirst calls: 512\n");
    EXPECT_EQ(outcome.exitCode, 1);
    // Even this sudden end has to close the trace with its stop line.
    EXPECT_THAT(ReadTrace(box, "ROWS.EXE"), HasSubstr(") stopping at "));
}

TEST(DosWrappers, InterceptionTracesEntriesThatAreLookedUp) {
    for (const ULONG groups : {~0u, GroupBit(DosGroup::PROC)}) {
        for (const bool isOn : {true, false}) {
            Sandbox box;
            // Multiplying by the bool gives either the flag or 0. Groups and flag vary
            // independently, which makes four runs.
            SetOptions(box,
                       {{DosGroupsOption, groups}, {TraceFlagsOption, isOn * ApiInterception}});
            const auto [outcome, records] = RunEnabled(box, "look-up");
            EXPECT_EQ(outcome.out, "182"); // the lookup that fails gets no note
            const auto has = [&](const char* text) { return records.find(text) != records.npos; };
            // 0xE5 is 229, the ordinal of Dos32Sleep, and 0x20 is 32, that of Dos16Sleep. Their
            // notes and records have to appear with either choice of groups, as long as
            // interception is on.
            EXPECT_EQ(has("< VARNOK: Intercepting ordinal 0x000000E5 in module DOSCALL1 >"), isOn);
            EXPECT_EQ(has("< VARNOK: Intercepting ordinal 0x0020 in module DOSCALL1 >"), isOn);
            EXPECT_EQ(has("Dos32Sleep Exit"), isOn);
            EXPECT_EQ(has("Dos16Sleep Exit"), isOn);
            // The lookup itself is recorded only when all groups are on; PROC alone does not cover
            // it.
            EXPECT_EQ(has("Dos32QueryProcAddr"), groups == ~0u);
            EXPECT_FALSE(has("0x000007D0"));
        }
    }
}

TEST(DosWrappers, UnwindingLeavesTheWrapperBehind) {
    Sandbox box;
    const auto [outcome, records] = RunEnabled(box, "unwind");
    EXPECT_EQ(outcome.out + outcome.err, "handler arrived");
    // Control goes on at the target of the unwinding and never returns to the wrapper, so the
    // Entry record stays without its Exit.
    EXPECT_THAT(records, HasSubstr("Dos32UnwindException Entry"));
    EXPECT_THAT(records, Not(HasSubstr("Dos32UnwindException Exit")));
}

// While a record is written the tracer's own handler heads the chain; the record shows the
// program's.
TEST(DosWrappers, ARecordShowsTheProgramsOwnHandlerChain) {
    Sandbox box;
    SetOptions(box, {{LevelOption, 3}});
    const auto [outcome, records] = RunEnabled(box, "chain");
    // An address is ten characters long, 0x and eight digits. The program has to print the same
    // one twice, and the record has to name it as the head of the chain.
    const std::string registration = outcome.out.substr(0, 10);
    ASSERT_EQ(outcome.out, registration + " " + registration);
    EXPECT_THAT(records, HasSubstr("tib_pexchain = " + registration + "\n"));
    // A head of 0x00001000 is shown just as it stands, and without a complaint that something
    // could not be read.
    EXPECT_THAT(records, HasSubstr("tib_pexchain = 0x00001000\n"));
    EXPECT_THAT(records, Not(HasSubstr("could not be read")));
}

// A thread's first call gets the thread its wrapper stack, and a thread that ended inside a traced
// call leaves its stack to the next thread of its id; either way no wrapper runs on the caller's.
TEST(DosWrappers, ThreadsRunWrappersApartFromTheirFirstCallAndAfterOneThatEndedInACall) {
    for (const ULONG level : {1, 3}) {
        Sandbox box;
        SetOptions(box, {{LevelOption, level}});
        const auto [outcome, records] = RunEnabled(box, "thread-end");
        EXPECT_EQ(outcome.out + outcome.err, "shallow 2 shallow 2 ") << level;
        EXPECT_EQ(outcome.exitCode, 0) << level;
        // This record proves that a thread did end inside a traced call, without which the scene
        // would show nothing about the stack left behind.
        EXPECT_THAT(records, HasSubstr("Dos16Exit Entry"));
    }
}

TEST(DosWrappers, NoThreadIsFrozenInTheMiddleOfARecord) {
    for (const ULONG groups : {~0u, GroupBit(DosGroup::FILE)}) {
        Sandbox box;
        SetOptions(box, {{DosGroupsOption, groups}, {WrappingOption, 0x10000}});
        // A program that hangs never gets to print "done", and Finish fails the test when the end
        // does not come.
        EXPECT_EQ(box.Run(Enable(box, TestModule("ENABLED.EXE")), {"freeze"}).out, "done");
    }
}

TEST(DosWrappers, ExitDumpsTheCallersStackOnRequest) {
    const auto dump = [](const char* scene, ULONG flags) {
        Sandbox box;
        SetOptions(box, {{LevelOption, 3}, {TraceFlagsOption, flags}});
        const std::string records = RunEnabled(box, scene).records;
        // Without a dump, find gives npos, which substr would answer with an exception. The
        // smaller of the two positions is then the size, and the result is empty.
        return records.substr(std::min(records.find("Stack Dump:"), records.size()));
    };
    EXPECT_EQ(dump("exit32", 0), "");
    // The saved frame pointer and the return address, then the two arguments.
    EXPECT_THAT(
        dump("exit32", DumpStack),
        testing::ContainsRegex(
            "Stack Dump:\n[^\n]*:  0x[0-9A-F]{8} 0x0001[0-9A-F]{4} 0x00000001 0x00000000\n"));
    // The two arguments, the last one first.
    EXPECT_THAT(dump("exit16", DumpStack),
                testing::ContainsRegex("Stack Dump:\n[^\n]*:  0x0007 0x0001 "));
}

TEST(TraceLibraryStart, NamesTheFirstEntryThatTheSystemShouldHave) {
    Sandbox box;
    box.environment["OS2RUN_LIBPATH"] = TestModule("incomplete");
    const Outcome outcome = RunEnabled(box, "nothing").outcome;
    // Nothing but the message may be printed, so the program has to end before its scene begins.
    EXPECT_EQ(outcome.out,
              "\nVARNOK: Unable to obtain 16-bit OS/2 2.10 procedure address (DOSCALLS.359)\n");
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST(TraceLibraryStart, RefusesARuntimeOfAnotherRelease) {
    Sandbox box;
    std::string library = ReadFile(Built("os2/ZZDOSZZZ.DLL"));
    // The bytes run from the lowest part up: 0x16, 0x2D, 2 are 22, 45, 2, which reads 2.45.22. The
    // length has to be given, because the last byte is a null and would otherwise be lost. The
    // replacement 0x0A, 0x2C, 2 reads 2.44.10 and is just as long, so nothing behind it in the
    // library moves.
    const std::string version("\x16\x2D\x02\x00", 4);
    library.replace(library.find(version), version.size(), "\x0A\x2C\x02\x00", 4);
    // The changed copy goes into the working folder, and the message with 2.44.10 shows that this
    // copy was loaded.
    WriteFile(box.Folder() / "ZZDOSZZZ.DLL", library);

    const Outcome outcome = RunEnabled(box, "nothing").outcome;
    EXPECT_EQ(outcome.out, "\nVARNOK: ZZDOSZZZ.DLL version (2.44.10) does not match VARNOKRT.DLL "
                           "version (2.45.22)\n");
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST(EndToEnd, ATracedProgramPrintsWhatItPrintsUntraced) {
    const struct {
        fs::path program;
        Sandbox::Arguments arguments;
        std::vector<const char*> calls;
    } cases[]{
        {Built("os2/VNKCHECK.EXE"), {"-S", "-D", "tree"}, {"Dos32FindNext", "Dos32Read"}},
        {TestModule("loader/NEPROG.EXE"),
         {"a", "b"},
         {"Dos16Read", "Vio16WrtTTY", "Dos16PutMessage"}},
    };
    for (const auto& [program, arguments, calls] : cases) {
        Sandbox box;
        SetOptions(box, {{LevelOption, 3}});
        // The first program is given the folder tree, so there has to be something in it, here two
        // levels down.
        box.Install(Enable(box, TestModule("ENABLED.EXE")), "tree/deep/ENABLED.EXE");
        const Outcome untraced = box.Run(program, arguments);
        // Both runs have to start from the same state, so a file left by the untraced run goes.
        // For the program that leaves none, remove does nothing.
        fs::remove(box.Folder() / "NEPROG.TXT");
        const Outcome traced = box.Run(Enable(box, program), arguments);

        // Two empty outputs would also be equal and prove nothing.
        EXPECT_NE(untraced.out, "");
        EXPECT_EQ(traced.out, untraced.out);
        EXPECT_EQ(traced.err, "");
        EXPECT_EQ(traced.exitCode, untraced.exitCode);
        for (const std::string call : calls)
            EXPECT_THAT(ReadTrace(box, program), HasSubstr(call + " Exit\n     PASS"));
    }
}
