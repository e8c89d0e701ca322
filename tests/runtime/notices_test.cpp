// Pausing and resuming, and the notices to a monitor.

#include "tests/runtime/counted_calls.h"

using testing::EndsWith;

namespace {

const fs::path PeerProgram = TestModule("runtime/PEER.EXE");
const std::string PauseNote = "\n< VARNOK: Pausing trace at hh:mm:ss.cc >\n";
const std::string ResumeNote = "\n< VARNOK: Resuming trace at hh:mm:ss.cc >\n";

// The line feed lets a program go on from its stop. A failed ASSERT leaves only this function, not
// the test that called it.
void GoOnTo(Process& process, const std::string& word) {
    process.Send("\n");
    ASSERT_TRUE(process.WaitForOutput(word));
}

// The monitor must be listening before the program runs, or the notice of the start could be
// missed. The program makes 250 calls.
std::string Monitor(const Settings& settings, Sandbox& box) {
    SetOptions(box, settings);
    Process monitor = box.Start(PeerProgram, {"monitor"});
    EXPECT_TRUE(monitor.WaitForOutput("listening"));
    box.Run(box.Install(CallsProgram), {"repeat", "250"});
    return monitor.Finish().out;
}

} // namespace

TEST(RuntimeNotices, OnePostReachesEveryProcessWithControlOnce) {
    const Sandbox::Arguments steps = {"repeat", "1",     "await",  "first",  "repeat",
                                      "2",      "await", "second", "repeat", "1"};
    Sandbox box;
    // All three programs take their options from the same sandbox. Waiting until this one has made
    // its first call keeps the next SetOptions from changing them before they are read.
    const auto start = [&](const std::string& name, ULONG flags, ULONG controlFlags) {
        SetOptions(
            box, {{LevelOption, 2}, {TraceFlagsOption, flags}, {ControlFlagsOption, controlFlags}});
        Process process = box.Start(box.Install(CallsProgram, name), steps);
        EXPECT_TRUE(process.WaitForOutput("first"));
        return process;
    };
    // DEAF.EXE has the Paused flag but not TracingControl, so neither the flag nor a post may have
    // an effect on it.
    Process processes[] = {start("RUNNING.EXE", TracingControl, 0),
                           start("PAUSED.EXE", TracingControl, Paused),
                           start("DEAF.EXE", 0, Paused)};

    // The semaphore stays posted for as long as the programs take to reach their next stop.
    Process pauser = box.Start(PeerProgram, {"pause", "2"});
    ASSERT_TRUE(pauser.WaitForOutput("answered"));
    // The program still waits at its first stop, so the note must have been written on the post
    // itself and not at the next traced call.
    EXPECT_THAT(Masked(ReadTrace(box, "RUNNING.EXE")), EndsWith(PauseNote));
    for (Process& process : processes)
        GoOnTo(process, "second");
    // Either process may answer first. "0 more" shows that neither answers again while the
    // semaphore stays posted.
    EXPECT_THAT(pauser.Finish().out,
                testing::AnyOf("1 from RUNNING.EXE\n1 from PAUSED.EXE\nanswered\n0 more\n",
                               "1 from PAUSED.EXE\n1 from RUNNING.EXE\nanswered\n0 more\n"));

    const std::string replies = box.Run(PeerProgram, {"resume", "2"}).out;
    EXPECT_EQ(Occurrences(replies, "2 from "), 2u) << replies;
    for (Process& process : processes)
        EXPECT_EQ(process.Finish().exitCode, 0);

    const auto records = [&](PCSZ name) { return Masked(Records(ReadTrace(box, name))); };
    const std::string call = CallRecords("Counted");
    // The two calls between the stops fall into the pause and leave nothing; the call after the
    // resume is traced again.
    EXPECT_EQ(records("RUNNING.EXE"), call + PauseNote + ResumeNote + call);
    EXPECT_EQ(records("PAUSED.EXE"),
              "\n< VARNOK: Tracing initially paused >\n" + PauseNote + ResumeNote + call);
    // Nothing is left out, and each repeat step counts from 0 again: 0, then 0 and 1, then 0.
    EXPECT_EQ(records("DEAF.EXE"), call + call + CallRecords("Counted", 1) + call);
}

// With its semaphore taken, the process could not be resumed, so the Paused flag must not hold
// back its records.
TEST(RuntimeNotices, WithoutItsSemaphoreAProcessWarnsAndIsTracedUnpaused) {
    Sandbox box;
    SetOptions(
        box, {{LevelOption, 2}, {TraceFlagsOption, TracingControl}, {ControlFlagsOption, Paused}});
    Process squatter = box.Start(PeerProgram, {"squat"});
    ASSERT_TRUE(squatter.WaitForOutput("taken"));
    EXPECT_EQ(box.Run(box.Install(CallsProgram), {"repeat", "1"}).out,
              "\nVARNOK: Unable to create/open resume semaphore, tracing control disabled\n");
    EXPECT_EQ(Masked(Records(ReadTrace(box, CallsProgram))), CallRecords("Counted"));
}

TEST(RuntimeNotices, TheMonitorHearsTheStartTheCountsAndTheEnd) {
    Sandbox box;
    // A file length step of 0 turns the length notices off. The 250 calls pass 100 and 200 but not
    // 300, which gives two counts.
    EXPECT_EQ(Monitor({{FileLengthOption, 0}}, box),
              "listening\n1 524 4000 CALLS.EXE CALLS.TRC\n2 4 100\n2 4 200\n4 0 0\n");
}

TEST(RuntimeNotices, TheMonitorHearsTheLengthAtTheFirstRecordEndPastEachStep) {
    constexpr size_t Step = 5000;
    Sandbox box;
    const std::string notices = Monitor({{ApiCountOption, 0}, {FileLengthOption, Step}}, box);

    const std::string trace = ReadFile(box.Folder() / "CALLS.TRC");
    std::string expected = "listening\n1 524 2000 CALLS.EXE CALLS.TRC\n";
    // The stop line comes after the last record and must not count towards a step.
    const size_t lastRecordEnd = trace.rfind("\r\nCALLS.EXE");
    for (size_t length = 0; length + Step <= lastRecordEnd;) {
        // Finds the first record end at or past the step; adding 2 takes in the record's own line
        // end. From 0 the search starts at 4998, so a record that ends at exactly 5000 counts. The
        // next step runs from the length reported: after 5030 it is due at 10030. The loop
        // condition keeps a record end ahead of every search.
        length = trace.find("\r\n\r\n", length + Step - 2) + 2;
        expected += "3 4 " + std::to_string(length) + "\n";
    }
    EXPECT_EQ(notices, expected + "4 0 0\n");
}
