// A limit on the size of files stands in for a full disk, which only root could make.
#include "tests/faults/faults.h"
#include "tests/support/trace.h"

using testing::EndsWith;

namespace {

// Runs varnok and os2run under a limit on file size and checks that a failed write leaves files as
// they were, or with whole records only. The tests choose the room so that the write fails at a
// telling place, such as inside a name or a record. Preparation and later checks run without the
// limit, which holds only for the launched process.
struct FullDisk : Faults {
    // Writes fail from this offset on, in every file. The output escapes that through a pipe.
    Outcome RunWithRoom(size_t room, const std::string& launcher, Arguments arguments) {
        // With XFSZ ignored, which the launched program inherits, a write past the limit returns
        // an error instead of killing it. pipefail hands on its exit code, which that of cat would
        // hide. The second "bash" becomes $0, so "$@" starts with --fsize.
        const char script[] = R"(set -o pipefail; trap "" XFSZ; prlimit "$@" 2>&1 | cat)";
        arguments.insert(arguments.begin(),
                         {"bash", "-c", script, "bash", "--fsize=" + std::to_string(room),
                          Built("bin") / launcher});
        return StartCommand(arguments).Finish();
    }

    void ExpectVarnokToFail(size_t room, const Arguments& arguments, const std::string& message) {
        const Outcome outcome = RunWithRoom(room, "varnok", arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.out, EndsWith("VARNOK: " + message + "\n"));
    }
};

} // namespace

TEST_F(FullDisk, AnExecutableIsNotLeftWithHalfAName) {
    constexpr size_t HalfAName = 4;
    const std::string before = ReadFile(Install(Built("os2/PMVARNOK.EXE")));
    // The limit falls after "DOSC", four letters into the first DOSCALLS in the file.
    ExpectVarnokToFail(before.find("DOSCALLS") + HalfAName, {"-ON", "-ALL", "PMVARNOK.EXE"},
                       "Unable to write module name table: PMVARNOK.EXE");
    EXPECT_TRUE(File("PMVARNOK.EXE") == before);
}

TEST_F(FullDisk, TheProfileStaysAsItWas) {
    constexpr size_t Room = 2000;
    // The ballast alone is as long as the room, so no profile that holds it can be written whole.
    Store("Ballast", std::string(Room, 'x'));
    const std::string before = ReadFile(Home() / "profile");
    ExpectVarnokToFail(Room, {"-L", "3"}, "Unable to store trace customization options");
    ExpectVarnokToFail(Room, {"-PAUSE"}, "Unable to store trace control option");
    EXPECT_EQ(ReadFile(Home() / "profile"), before);
    EXPECT_FALSE(fs::exists(Home() / "profile.new"));
}

TEST_F(FullDisk, TheTraceAndTheErrorFileKeepWhatTheyHeld) {
    constexpr size_t Room = 4000;
    // 3980 dashes and a line end make 3982 bytes, which leaves 18: too few for a record or a
    // message.
    const std::string nearlyFull = std::string(Room - 20, '-') + "\r\n";
    const fs::path trace = Folder() / "WORKER.TRC", errors = DriveC() / "VARNOK.ERR";
    WriteFile(trace, nearlyFull);
    WriteFile(errors, nearlyFull);
    const auto expectOneWarning = [&] {
        const Outcome outcome = RunWithRoom(Room, "os2run", {"WORKER.EXE", "frantic"});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.out,
                    testing::MatchesRegex("\nVARNOK: Unable to write log file: [^\n]*\nready\n"));
        EXPECT_EQ(ReadFile(errors), nearlyFull);
    };
    expectOneWarning();
    EXPECT_EQ(ReadFile(trace), nearlyFull);

    fs::remove(trace);
    // /dev/full can be opened but fails every write, so even the first byte of the trace is
    // refused.
    fs::create_symlink("/dev/full", trace);
    Varnok("-F 4096 -C ON");
    expectOneWarning();
}

// The file is written in blocks of many records; a disk that fills up in the middle of one still
// gets each record that fits whole, and no part of the next.
TEST_F(FullDisk, TheTraceKeepsEveryRecordThatFits) {
    const fs::path program = Install(TestModule("runtime/THREADS.EXE"));
    const Arguments arguments{program.filename().string(), "1", "8000"};
    const fs::path trace = Folder() / "THREADS.TRC";
    ASSERT_EQ(Sandbox::Run(program, {"1", "8000"}).exitCode, 0);
    const std::string whole = ReadFile(trace);
    for (const size_t room : {whole.size() / 3 + 1, whole.size() * 5 / 6 + 7}) {
        SCOPED_TRACE(room);
        fs::remove(trace);
        const Outcome outcome = RunWithRoom(room, "os2run", arguments);
        EXPECT_THAT(outcome.out, testing::HasSubstr("VARNOK: Unable to write log file"));
        // Every record begins with an empty line.
        const size_t fits = whole.rfind("\r\n\r\n", room - 2) + 2;
        const std::string kept = ReadFile(trace);
        // The line end that closes the last record must fit too: with a room of 100, a break found
        // at 98 gives 100.
        EXPECT_EQ(kept.size(), fits);
        EXPECT_TRUE(Masked(kept) == Masked(whole.substr(0, fits)));
    }
}

TEST_F(FullDisk, ANewHomeIsRefusedAndWorksOnceThereIsRoom) {
    for (const size_t room : {0, 100, 5000}) {
        SCOPED_TRACE(room);
        // Each round starts without a home. Nothing is cleaned up after the refusal, so remains of
        // the failed attempt must not stop the unlimited run.
        fs::remove_all(Home());
        const Outcome outcome = RunWithRoom(room, "os2run", {"WORKER.EXE", "idle"});
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_THAT(outcome.out,
                    testing::MatchesRegex("os2run: (no room in|cannot use) [^\n]*/home[^\n]*\n"));
        ExpectQuietRun();
    }
}
