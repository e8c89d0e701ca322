// However a process ends, its trace has every finished record, no torn line, and the stop line.
#include <csignal>
#include <fstream>

#include "tests/runtime/counted_calls.h"

namespace {

const fs::path EndsProgram = TestModule("runtime/ENDS.EXE");
// What is left of an entry record when the process faults inside it: the finished first line
// stays, and the parameter line is missing.
const std::string WholeLine = "\nPPPP 0001 | Unfinished Entry\n";

// Waits for the program to say it is ready, so that the signal meets the state that `how` asks
// for. The ids come back unmasked; the caller masks them or cuts them out.
std::string Interrupt(Sandbox& box, const std::string& how) {
    SetOptions(box, {{LevelOption, 2}});
    Process process = box.Start(box.Install(EndsProgram), {how});
    EXPECT_TRUE(process.WaitForOutput("ready"));
    process.Signal(SIGINT);
    process.Finish();
    return Records(ReadTrace(box, EndsProgram));
}

} // namespace

// Every case must start with the Before call and end with the one from the exit list, so `middle`
// holds all that differs.
TEST(RuntimeEnds, FaultsReportsAndStoppedThreads) {
    std::string manyAfter;
    for (int call = 0; call < 3000; ++call) // as programs/ends.cpp makes them
        manyAfter += CallRecords("After");
    const struct {
        std::string how;
        bool succeeds;
        std::string middle;
    } cases[] = {
        {"fault", false, ""},
        {"fault-in-record", false, WholeLine},
        {"report-in-record", false, EntryRecord("PPPP 0001", "Unfinished", 1)},
        {"other-in-record", true, ""},
        {"other-in-long-record", true, ""},
        {"other-ends-in-record", true, CallRecords("After")},
        {"other-ends-in-record-before-many", true, manyAfter},
        {"other-ends-in-long-record-before-many", true, manyAfter},
    };
    // Both wrapping lengths expect the same text. In the largest cases that is 3000 call pairs of
    // 120 characters, 360,000 in all, and none of it may be wrapped away.
    for (const ULONG wrappingLength : {0, 0x100000}) {
        Sandbox box;
        SetOptions(box, {{LevelOption, 2}, {WrappingOption, wrappingLength}});
        const fs::path program = box.Install(EndsProgram);
        for (const auto& [how, succeeds, middle] : cases) {
            SCOPED_TRACE(how);
            // A run adds to a trace that is already there, so the records of the case before would
            // otherwise come first.
            fs::remove(box.Folder() / "ENDS.TRC");
            EXPECT_EQ(box.Run(program, {how}).exitCode == 0, succeeds);
            const std::string trace = Masked(ReadTrace(box, program));
            EXPECT_EQ(Records(trace), CallRecords("Before") + middle + CallRecords("InExitList"));
            // Records leaves the stop line out, so it is looked for in the whole trace.
            EXPECT_THAT(trace, testing::EndsWith("stopping at hh:mm:ss.cc on mm/dd/yyyy\n\n"));
        }
    }
}

// The file is one hole, and takes no room. It ends inside a line, as kill -9 leaves it, and past
// 2 GB only the large-file calls reach that end: the new run starts after a blank line all the
// same. A system without them has the trace added to as it is.
TEST(RuntimeEnds, AFilePastThirtyOneBitsIsJoinedAtItsEnd) {
    constexpr uintmax_t TwoGigabytes = 0x80000000, FourGigabytes = 0x100000000;
    const std::string cut = "PPPP 0001 | Dos32Wri";
    // The lengths tell mistakes apart: 2 GB + 1000 is negative as a signed 32-bit number, and 4 GB
    // + 1000 is cut to 1000 in 32 bits. The older system still joins at 1000000, which its calls
    // can reach.
    const struct {
        bool isOlderSystem;
        uintmax_t length;
        bool isJoined;
    } cases[] = {
        {false, TwoGigabytes + 1000, true},  {false, FourGigabytes - 1000, true},
        {false, FourGigabytes + 1000, true}, {true, 1000000, true},
        {true, TwoGigabytes + 1000, false},  {true, FourGigabytes + 1000, false},
    };
    for (const auto& [isOlderSystem, length, isJoined] : cases) {
        for (const std::string how : {"other-in-record", "other-in-long-record"}) {
            SCOPED_TRACE(std::to_string(length) + (isOlderSystem ? " older " : " ") + how);
            Sandbox box;
            if (isOlderSystem)
                box.environment["OS2RUN_LIBPATH"] = TestModule("runtime-older-system");
            const fs::path trace = box.Folder() / "ENDS.TRC";
            WriteFile(trace, "");
            // Only an existing file can be resized, hence the empty one written first.
            fs::resize_file(trace, length);
            std::ofstream(trace, std::ios::app | std::ios::binary) << cut;
            box.Run(box.Install(EndsProgram), {how});

            std::string added;
            // Starts behind the hole and reads up to a zero byte or the end of the file, so line
            // feeds stay in the text. A zero byte among the added lines would cut it short.
            std::getline(std::ifstream(trace, std::ios::binary).seekg(length), added, '\0');
            EXPECT_THAT(added, testing::StartsWith(cut + (isJoined ? "\r\n\r\n" : "") +
                                                   "Varnock Version "));
            EXPECT_THAT(added, testing::HasSubstr(") stopping at "));
        }
    }
}

// The handler's records must follow the whole entry record, parameter line included, and not stand
// inside it.
TEST(RuntimeEnds, ASignalHandlerWaitsForTheEndOfTheRecord) {
    Sandbox box;
    EXPECT_EQ(Masked(Interrupt(box, "handled-signal")),
              CallRecords("Before") + EntryRecord("PPPP 0001", "Unfinished", 1) +
                  CallRecords("InHandler") + CallRecords("InExitList"));
}

TEST(RuntimeEnds, CtrlCInABusyProgram) {
    Sandbox box;
    const std::string records = Interrupt(box, "busy");
    // Skips the line feed that starts the first record and takes the nine characters of the ids.
    const std::string ids = records.substr(1, sizeof "PPPP TTTT" - 1);
    const size_t entries = Occurrences(records, "Counted Entry");
    const size_t exits = Occurrences(records, "Counted Exit");
    EXPECT_GT(exits, 1000u);

    std::string expected = CallRecords("Before", 0, ids);
    // The signal may fall between an entry and its exit. With 1501 entries and 1500 exits, entry
    // 1500 stands alone at the end.
    for (unsigned i = 0; i < entries; ++i)
        expected += EntryRecord(ids, "Counted", i) + (i < exits ? ExitRecord(ids, "Counted") : "");
    // Compared inside EXPECT_TRUE so that a failure does not print and diff thousands of records.
    EXPECT_TRUE(records == expected + CallRecords("InExitList", 0, ids));
}

// The program must get past its calls and print both lines. A count of one, not zero, also shows
// that the trace was being written at all.
TEST(RuntimeEnds, ARecordAfterTheRuntimeHasEndedIsDropped) {
    Sandbox box;
    box.Install(TestModule("runtime/LATE.DLL"));
    const fs::path program = box.Install(TestModule("runtime/LATECALL.EXE"));
    const Outcome outcome = box.Run(program);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "survived\nsurvived\n");
    EXPECT_EQ(Occurrences(ReadTrace(box, program), "here"), 1u);
}
