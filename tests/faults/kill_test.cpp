// kill -9 at any moment. With --gtest_repeat, every repetition tries other moments.
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "tests/faults/faults.h"
#include "tests/support/screen.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

using Duration = std::chrono::steady_clock::duration;

struct Kills : Faults {
    static void KillWithin(Duration span, Process& process) {
        static std::mt19937 random;
        std::this_thread::sleep_for(span * std::uniform_real_distribution()(random));
        process.Signal(SIGKILL);
        EXPECT_EQ(process.Finish().err, "");
    }

    static Duration TimeOf(const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::steady_clock::now() - start;
    }

    // Most of a short run goes on starting, so the moment is taken from its banner on.
    void KillVarnokWithin(Duration span, const Arguments& arguments) {
        Process varnok = StartVarnok(arguments);
        ASSERT_TRUE(varnok.WaitForOutput("Version"));
        KillWithin(span, varnok);
    }

    void KillWorkers(const std::function<void()>& afterwards) {
        enum Stage { Starting, Working, Ending };
        const Duration wholeRun = TimeOf([&] { ExpectQuietRun(); });
        for (const Stage stage : {Starting, Working, Ending}) {
            fs::remove(Folder() / "WORKER.TRC");
            Process worker = Start("WORKER.EXE", {"frantic"});
            ASSERT_TRUE(stage == Starting || worker.WaitForOutput("ready"));
            if (stage == Ending)
                worker.CloseInput();
            KillWithin(stage == Starting ? wholeRun : 10ms, worker);

            ExpectQuietRun();
            afterwards();
        }
    }

    // A thread's records alternate between entry and exit, whatever the other threads write
    // between them. A record lost in the middle of the file, or copied into it twice, breaks that
    // where the summary's counts may not show it.
    static void ExpectEachRecordOnce(const std::string& trace) {
        std::map<std::string, std::string> lastKinds; // by process and thread
        std::istringstream lines(WithoutCarriageReturns(trace));
        size_t number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.find(" starting at ") != line.npos)
                lastKinds.clear(); // a process id may come again in a later run
            if (line.size() < 12 || line.compare(9, 3, " | ") != 0 || line[0] == ' ')
                continue;
            std::istringstream words(line.substr(12));
            std::string label, kind;
            words >> label >> kind;
            std::string& last = lastKinds[line.substr(0, 9)];
            EXPECT_NE(kind, last) << "line " << number << ": " << line;
            last = kind;
        }
    }

    // Commands are served in order, so the monitor's queue exists once the dialog has shown.
    Process StartMonitor(Screen& screen) {
        Process monitor = StartCommand({Built("bin/pmvarnok")});
        screen.Await("Varnock");
        screen.Press("ctrl+m ctrl+l");
        screen.Await("Logging Level");
        screen.Press("Escape");
        screen.Await("Varnock");
        return monitor;
    }
};

} // namespace

TEST_F(Kills, OfATracedProgram) {
    for (const char* options : {"-L 1", "-L 3 -C ON", "-F 4096"}) {
        SCOPED_TRACE(options);
        Varnok(options);
        KillWorkers([&] {
            EXPECT_THAT(Varnok("-S WORKER.TRC"),
                        testing::MatchesRegex("Used APIs:\n(  Dos32[A-Za-z]+ \\(([0-9]+ Pass)?"
                                              "(, )?([12] No Return)?\\)\n)+"));
        });
    }
}

// The end of the process stops its other threads wherever they are, perhaps one that is copying
// the records of all to the file. What it had finished there stays, once.
TEST_F(Kills, OfThreadsBusyAtTheProcessEnd) {
    Varnok("-L 1");
    for (int round = 0; round < 40; ++round) {
        Process worker = Start("WORKER.EXE", {"frantic"});
        ASSERT_TRUE(worker.WaitForOutput("ready"));
        std::this_thread::sleep_for(5ms);
        ExpectQuietEnd(worker);
    }
    ExpectEachRecordOnce(File("WORKER.TRC"));
}

TEST_F(Kills, TheNextRunStartsAfterABlankLine) {
    for (int round = 0; round < 3; ++round) {
        Process worker = Start("WORKER.EXE", {"frantic"});
        ASSERT_TRUE(worker.WaitForOutput("ready"));
        KillWithin(20ms, worker);
    }
    ExpectQuietRun();
    const std::string trace = File("WORKER.TRC");
    size_t runs = 0;
    for (size_t start = trace.find("Varnock Version"); start != trace.npos;
         start = trace.find("Varnock Version", start + 1), ++runs)
        EXPECT_TRUE(start == 0 || trace.compare(start - 4, 4, "\r\n\r\n") == 0)
            << trace.substr(start - std::min<size_t>(start, 80), 100);
    EXPECT_EQ(runs, 4);
}

// The host may give up a write between two pages. The next run still starts after a blank line.
TEST_F(Kills, InTheMiddleOfALine) {
    ExpectQuietRun();
    const std::string whole = File("WORKER.TRC");
    const std::string cut = whole.substr(0, whole.find("Dos32Read Exit") + sizeof "Dos32");
    WriteFile(Folder() / "WORKER.TRC", cut);
    ExpectQuietRun();
    EXPECT_THAT(File("WORKER.TRC"), testing::StartsWith(cut + "\r\n\r\nVarnock Version "));
    EXPECT_THAT(Varnok("-S WORKER.TRC"), HasSubstr("  Dos32Read (1 Pass, 1 No Return)\n"));
}

TEST_F(Kills, OfVarnok) {
    const std::string plain = ReadFile(TestModule("faults/WORKER.EXE"));
    const std::string enabled = File("WORKER.EXE");
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        KillVarnokWithin(10ms, {"-OFF", "-ALL", "-P", "WORKER.EXE"});
        EXPECT_TRUE(File("WORKER.EXE") == plain || File("WORKER.EXE") == enabled);
        Varnok("-ON -DOSCALLS WORKER.EXE");
        EXPECT_TRUE(File("WORKER.EXE") == enabled);

        KillVarnokWithin(20ms, {"-B", "512", "-L", "3", "-T", "ON"});
        EXPECT_THAT(Varnok("-B 64 -L 2 -T OFF -C ON"),
                    testing::ContainsRegex(round == 0 ? "-B (256|512) -C OFF .* -L [13] "
                                                      : "-B (64|512) -C ON .* -L [23] "));

        Process worker = StartWorker("PAUSED", "steady");
        KillVarnokWithin(round % 2 ? 10ms : 400ms, {"-PAUSE"});
        Varnok("-PAUSE");
        EXPECT_THAT(Varnok("-RESUME"), HasSubstr("PAUSED.EXE (PID "));
        ExpectQuietEnd(worker);
    }
}

TEST_F(Kills, OfMonitoredProgramsAndOfTheirMonitor) {
    Screen screen(*this);
    Varnok("-C ON -F 65536");
    for (int round = 0; round < 2 && !HasFailure(); ++round) {
        Process starting = StartCommand({Built("bin/pmvarnok")});
        KillWithin(500ms, starting);

        Process monitor = StartMonitor(screen);
        Process worker = StartWorker("WATCHED", "frantic");
        screen.Press(round % 2 ? "alt+n p" : "ctrl+t Up alt+o");
        KillWithin(100ms, monitor);

        Varnok("-PAUSE");
        EXPECT_THAT(Varnok("-RESUME"), HasSubstr("WATCHED.EXE (PID "));
        ExpectQuietEnd(worker);
    }

    Process monitor = StartMonitor(screen);
    KillWorkers([&] { screen.Await("Varnock"); });
    screen.Press("F3");
    EXPECT_EQ(monitor.Finish().exitCode, 0);
    EXPECT_FALSE(fs::exists(Folder() / "PMVARNOK.ERR"));
    for (const auto& entry : fs::directory_iterator(Home()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("shared-")));
}
