// Pausing and resuming many programs, and with a controller that comes to grief.
#include <thread>

#include "tests/faults/faults.h"

using namespace std::chrono_literals;

namespace {

// Starts traced workers of several paces, sends them pause and resume requests through varnok, and
// compares the notes in their traces with the requests sent so far. Each request joins the shared
// history before the traces are read, so every check covers all of it, and a note that comes twice
// shows up at the latest in the next one. Workers must be added before the first request, since a
// later trace would lack the earlier notes.
struct ControlFaults : Faults {
    std::map<std::string, Process> workers;
    std::vector<std::string> wholeTraces; // those that do not wrap
    std::string requests;                 // 'P' and 'R', as every trace should have noted them

    void Add(const std::string& pace, int count) {
        for (int number = 0; number < count; ++number) {
            // The count of all workers keeps names unique across paces: after nine idle ones, the
            // first steady one is steady9.
            const std::string name = pace + std::to_string(workers.size());
            workers.emplace(name, StartWorker(name, pace));
            if (pace != "frantic")
                wholeTraces.push_back(name + ".TRC");
        }
    }

    std::string NotesIn(const std::string& name) const {
        const std::string trace = File(name), start = "< VARNOK: ";
        std::string initials;
        // Keeps the first letter after each marker, so a pause followed by a resume reads "PR".
        for (size_t at = trace.find(start); at != trace.npos; at = trace.find(start, at + 1))
            initials += trace[at + start.size()];
        return initials;
    }

    void ExpectNotes() const {
        for (const std::string& name : wholeTraces) {
            // Notes may still be on their way, so this waits until there are enough; the exact
            // comparison then catches extra or reordered ones.
            EXPECT_TRUE(WaitUntil([&] { return NotesIn(name).size() >= requests.size(); }));
            ASSERT_EQ(NotesIn(name), requests) << name;
        }
    }

    void ExpectAllToAnswer(const std::string& option) {
        const std::string answers = Varnok(option);
        for (const auto& [name, worker] : workers)
            EXPECT_EQ(Occurrences(answers, "\\" + name + ".EXE (PID "), 1u) << name << "\n"
                                                                            << answers;
        requests += option[1];
        ExpectNotes();
    }

    // VARNOK, between its post and its reset.
    Process StartStalled(const std::string& option) {
        environment["OS2RUN_LIBPATH"] = TestModule("faults-stalling");
        Process controller = StartVarnok({option});
        // The stalling module is for this controller alone, not for the varnok runs and workers
        // started later.
        environment.erase("OS2RUN_LIBPATH");
        EXPECT_TRUE(controller.WaitForOutput("posted"));
        requests += option[1];
        ExpectNotes();
        return controller;
    }

    void ExpectQuietEnds() {
        for (auto& [name, worker] : workers)
            ExpectQuietEnd(worker);
        ExpectNotes();
    }
};

// Longer than the system takes a post for the first half of a pulse.
constexpr auto LongStall = 700ms;

} // namespace

TEST_F(ControlFaults, TwentyProgramsAnswerEveryTime) {
    Varnok("-C ON");
    Add("idle", 9);
    Add("steady", 9);
    Varnok("-F 65536");
    Add("frantic", 2);
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        ExpectAllToAnswer("-PAUSE");
        ExpectAllToAnswer("-RESUME");
    }
    ExpectQuietEnds();
}

TEST_F(ControlFaults, AControllerStoppedAfterItsPostHasAskedOnce) {
    Varnok("-C ON");
    Add("idle", 1);
    Add("steady", 1);
    for (const int signal : {SIGKILL, SIGINT, SIGTERM}) {
        const std::string option = requests.ends_with('P') ? "-RESUME" : "-PAUSE";
        SCOPED_TRACE(option + " and " + strsignal(signal));
        Process controller = StartStalled(option);
        controller.Signal(signal);
        std::this_thread::sleep_for(LongStall);
        EXPECT_NE(controller.Finish().exitCode, 0);

        // The request was not for those who come later.
        fs::remove(Folder() / "LATE.TRC");
        // Not in workers, as its trace lacks the stalled request: after the first round the others
        // have "PP", this one "P".
        Process late = StartWorker("LATE", "idle");
        ExpectAllToAnswer(option);
        ExpectQuietEnd(late);
        ASSERT_EQ(NotesIn("LATE.TRC"), option == "-PAUSE" ? "P" : "TR"); // "Tracing initially..."
    }
    ExpectQuietEnds();
}
