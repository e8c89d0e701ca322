// The file that a process gets, its first and last lines, and what goes wrong at the start.
#include <sys/resource.h>

#include "common/version.h"
#include "tests/runtime/counted_calls.h"

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

// Runs CALLS.EXE in a sandbox and checks what the runtime leaves in the trace file, on the output
// and in VARNOK.ERR. The arguments are steps that the program carries out: "await" prints a word
// and holds the process, so that a test can act while it is alive. Options are set before the
// process starts. Masked replaces process ids and times with fixed letters, which lets whole texts
// be compared.
std::string ErrorFile(const Sandbox& box) {
    return Masked(WithoutCarriageReturns(ReadFile(box.Home() / "drive_c/VARNOK.ERR")));
}

} // namespace

TEST(RuntimeStart, ASecondRunAppendsUnderItsOwnBanner) {
    // Neither run is given a step, so only the banner, the options and the start and stop lines
    // are expected. The OS/2 version in the banner follows the environment, the product's own does
    // not.
    const auto run = [](const std::string& system, const std::string& options) {
        return "Varnock Version 2.45.22 (01 Mar 2000), OS/2 Version " + system + "\n" +
               ProductNotice + "\n\nVarnock Customization Options:\n  " + options +
               "\n\nCALLS.EXE (PPPP) starting at hh:mm:ss.cc on mm/dd/yyyy\n"
               "\nCALLS.EXE (PPPP) stopping at hh:mm:ss.cc on mm/dd/yyyy\n\n";
    };
    Sandbox box;
    RunTraced(box, CallsProgram);
    box.environment["OS2RUN_VERSION"] = "2.30";
    // These values show how numbers turn into text: length 0 is ALL, 0xDFFFF lacks only bit
    // 0x20000 of its 20 bits and gives ALL,NOSIG, 3 gives the two groups BIT,CORR, and 0 leaves -W
    // empty.
    SetOptions(box, {{BufferLengthOption, 0},
                     {DosGroupsOption, 0xDFFFF},
                     {GpiGroupsOption, 3},
                     {WinGroupsOption, 0},
                     {LevelOption, 3},
                     {TraceFlagsOption, AllTraceFlags}});
    RunTraced(box, CallsProgram);

    EXPECT_EQ(
        Masked(ReadTrace(box, CallsProgram)),
        run("2.45", "-B 256 -C OFF -D ALL -E OFF -F ALL -G ALL -I OFF -L 1 -T OFF -W ALL") +
            run("2.30", "-B ALL -C ON -D ALL,NOSIG -E ON -F ALL -G BIT,CORR -I ON -L 3 -T ON -W "));
}

TEST(RuntimeStart, ASecondInstanceGetsAFileNamedAfterItsProcess) {
    Sandbox box;
    SetOptions(box, {{LevelOption, 2}});
    const fs::path program = box.Install(CallsProgram);
    // The first instance must still be alive when the second starts. Waiting for its word makes
    // sure that it is past its own start.
    Process first = box.Start(program, {"await", "ready"});
    ASSERT_TRUE(first.WaitForOutput("ready"));
    const Outcome second = box.Run(program, {"repeat", "1"});
    first.Finish();

    const std::string warning =
        "CALLS.EXE instance already running, log file name changed to PROCPPPP.TRC\n";
    ASSERT_EQ(Masked(second.out), "\nVARNOK: " + warning);
    EXPECT_EQ(ErrorFile(box),
              "VARNOK process CALLS.EXE (PID PPPP) warning at hh:mm:ss.cc on mm/dd/yyyy:\n  " +
                  warning);
    // The name comes from the unmasked output, because its real digits are needed to open the
    // file. It has 8 characters; sizeof also counts the closing zero, hence the - 1.
    const std::string name = second.out.substr(second.out.find("PROC"), sizeof "PROC0000" - 1);
    const std::string trace = ReadTrace(box, name);
    EXPECT_THAT(trace, HasSubstr("CALLS.EXE (" + name.substr(4) + ") starting"));
    EXPECT_EQ(Masked(Records(trace)), CallRecords("Counted"));
    // The first instance made no calls, so a record here would be one of the second's in the wrong
    // file.
    EXPECT_EQ(Records(ReadTrace(box, program)), "");
}

TEST(RuntimeStart, FatalReportsReachBothChannelsAndEndTheProcess) {
    const std::string named = "process CALLS.EXE \\(PID PPPP\\)";
    // The subject is what the error file puts before "error": a failure to read the options gives
    // only the PID, the others the program's name as well. Subjects and messages are regular
    // expressions, hence the escaped parentheses.
    const struct {
        std::function<void(Sandbox&)> prepare;
        std::string name;
        std::string subject;
        std::string message;
    } cases[] = {
        {[](Sandbox& box) { SetOptionText(box, LevelOption, "0x100"); }, "CALLS.EXE", "PID PPPP",
         "Unable to obtain trace customization options"},
        {[](Sandbox& box) { SetOptionText(box, ControlFlagsOption, "0x0000010000"); }, "CALLS.EXE",
         "PID PPPP", "Unable to obtain trace control option"},
        {[](Sandbox&) {}, "CALLS.BIN", "process CALLS.BIN \\(PID PPPP\\)",
         "Invalid executable file name: Z:.*CALLS.BIN"},
        {[](Sandbox& box) { fs::create_directory(box.Folder() / "CALLS.TRC"); }, "CALLS.EXE", named,
         "Unable to open log file: Z:.*CALLS.TRC"},
        {[](Sandbox&) {}, "CALLS.EXE", named,
         "Unable to obtain 32-bit OS/2 2.30 procedure address \\(PMDRAG.68\\)"},
    };
    for (const auto& [prepare, name, subject, message] : cases) {
        Sandbox box;
        prepare(box);
        // All cases get the same steps. The first four fail before a step runs, the last one in
        // "report". The pattern below covers the whole output, so the word "on" of the next step
        // must not appear in it.
        const Outcome outcome = box.Run(box.Install(CallsProgram, name), {"report", "await", "on"});
        EXPECT_EQ(outcome.exitCode, 1) << message;
        EXPECT_THAT(outcome.out, MatchesRegex("\nVARNOK: " + message + "\n"));
        EXPECT_THAT(ErrorFile(box),
                    MatchesRegex("VARNOK " + subject + " error at hh:mm:ss.cc on mm/dd/yyyy:\n  " +
                                 message + "\n"));
    }
}

// Someone who watches the file grow sees records that come slowly after a few pages of them, not
// once the many that fill a block have come.
TEST(RuntimeStart, RecordsThatComeSlowlyReachTheFileInSmallSteps) {
    constexpr size_t Step = 0x8000;
    Sandbox box;
    SetOptions(box, {{LevelOption, 2}});
    Process process = box.Start(box.Install(CallsProgram), {"slowly", "400", "await", "written"});
    ASSERT_TRUE(process.WaitForOutput("written"));
    // The size is taken while the process still waits for input, so that nothing written at its
    // end can count.
    EXPECT_GE(fs::file_size(box.Folder() / "CALLS.TRC"), Step);
    process.CloseInput();
    EXPECT_EQ(process.Finish().exitCode, 0);
}

TEST(RuntimeStart, AFullDiskGivesOneWarningAndWholeRecords) {
    // A limit on the file size plays the full disk. Its 50000 bytes are fewer than the wrapping
    // length of 65536, so in both rounds the limit is met before the file could wrap.
    constexpr rlimit Room{50000, 50000};
    for (const ULONG wrappingLength : {0, 0x10000}) {
        Sandbox box;
        SetOptions(box, {{LevelOption, 2}, {WrappingOption, wrappingLength}});
        Process process =
            box.Start(box.Install(CallsProgram), {"await", "ready", "repeat", "2000"});
        ASSERT_TRUE(process.WaitForOutput("ready"));
        ASSERT_EQ(prlimit(process.Id(), RLIMIT_FSIZE, &Room, nullptr), 0);
        const Outcome outcome = process.Finish();

        // The program has to run to its end without its trace. A write past RLIMIT_FSIZE raises
        // SIGXFSZ, which by default would kill it.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_THAT(outcome.out,
                    MatchesRegex("ready\n\nVARNOK: Unable to write log file: [^\n]*CALLS.TRC\n"));
        const std::string trace = ReadTrace(box, CallsProgram);
        // A blank line opens each record, so the text from the last one on is the last record. It
        // must be complete, an entry with its parameter or an exit with its return code, and no
        // stop line follows it.
        EXPECT_THAT(trace.substr(trace.rfind("\n\n")),
                    MatchesRegex("\n\n.*(Entry\n.* = 0x.{8}|Exit\n.*code: 0)\n"));

        // All records that fit, not only whole blocks.
        constexpr size_t LongestRecord = 1000;
        EXPECT_GT(fs::file_size(box.Folder() / "CALLS.TRC"), Room.rlim_cur - LongestRecord);
    }
}
