// PMVARNOK, used with the keyboard and the mouse.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <regex>

#include "tests/support/import_images.h"
#include "tests/support/screen.h"

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

constexpr char Main[] = "Varnock";
constexpr char Error[] = "Varnock Error";
constexpr char Warning[] = "Varnock Warning";

// How the window system shows CLR_BLUE, which nothing else uses.
constexpr uint32_t CounterColor = 0x1747B8;

constexpr char OneCallTrace[] = "\r\n0001 0001 | Dos32Beep Entry\r\n"
                                "\r\n0001 0001 | Dos32Beep Exit\r\n     PASS | Return code: 0\r\n";

// The text columns of all the dumps of a trace, joined.
std::string DumpedText(const std::string& trace) {
    const std::regex line(R"(\|   0x[0-9A-F]{8}:  .{49}(.*)\r)");
    std::string text;
    for (std::sregex_iterator match(trace.begin(), trace.end(), line), end; match != end; ++match)
        text += match->str(1);
    return text;
}

// The texts that were given to Gpi32CharStringAt, in order.
std::vector<std::string> DrawnTexts(const std::string& trace) {
    constexpr std::string_view entry = "Gpi32CharStringAt Entry";
    std::vector<std::string> texts;
    for (size_t at = trace.find(entry); at != trace.npos; at = trace.find(entry, at + 1))
        texts.push_back(DumpedText(trace.substr(at, trace.find(" Exit\r", at) - at)));
    return texts;
}

// A window that is expected to have the keyboard, and what is then pressed.
struct Step {
    std::string title;
    std::string keys;
};

struct Pm : testing::Test {
    Sandbox sandbox;
    Screen screen{sandbox};
    std::optional<Process> program;

    void Start() { program.emplace(sandbox.StartCommand({Built("bin/pmvarnok")})); }

    void Use(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            screen.Await(step.title);
            screen.Press(step.keys);
        }
    }

    void Quit() {
        Use({{Main, "F3"}});
        const Outcome outcome = program->Finish();
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.err, "");
    }

    void Enter(const std::string& title, const std::string& text) {
        screen.Await(title);
        screen.Type(text);
        screen.Press("Return");
    }

    void OpenExecutable(const std::string& name) {
        Use({{Main, "ctrl+e"}});
        Enter("Open Executable File", name);
    }

    void OpenTrace(const std::string& name) {
        Use({{Main, "ctrl+s"}});
        Enter("Open Trace Information File", name);
    }

    std::string File(const std::string& name) const { return ReadFile(sandbox.Folder() / name); }

    std::string Stored(const std::string& key) const {
        const std::string profile = ReadFile(sandbox.Home() / "profile");
        const std::string start = "VARNOK\t" + key + "\t";
        const size_t line = profile.find(start);
        if (line == profile.npos)
            return "";
        const size_t value = line + start.size();
        return profile.substr(value, profile.find('%', value) - value);
    }

    // The pels that the counters of the monitor cover.
    std::vector<size_t> MonitorCounters() const {
        const std::vector<uint32_t> pels = screen.Pels();
        std::vector<size_t> places;
        for (size_t place = 0; place < pels.size(); ++place) {
            if (pels[place] == CounterColor)
                places.push_back(place);
        }
        return places;
    }

    void AwaitMonitorCounting() const {
        std::vector<size_t> last;
        for (int change = 0; change < 3; ++change) {
            ASSERT_TRUE(WaitUntil([&] {
                const std::vector<size_t> now = MonitorCounters();
                return !now.empty() && std::exchange(last, now) != now;
            }));
        }
    }

    void AwaitMonitorEmpty() const {
        ASSERT_TRUE(WaitUntil([&] { return MonitorCounters().empty(); }));
    }

    // Commands are served in order, so the queue exists once the dialog shows.
    void SwitchMonitorOn() { Use({{Main, "ctrl+m ctrl+l"}, {"Logging Level", "Escape"}}); }

    void AwaitInTrace(const std::string& text) const {
        ASSERT_TRUE(WaitUntil([&] { return File("POLLER.TRC").find(text) != std::string::npos; }));
    }

    void InstallEnabledPoller() {
        sandbox.Install(TestModule("pm/POLLER.EXE"));
        ASSERT_EQ(sandbox.RunTool("varnok", {"-ON", "-DOSCALLS", "POLLER.EXE"}).exitCode, 0);
    }
};

} // namespace

TEST(PmWithoutDisplay, AppendsToItsErrorFile) {
    Sandbox sandbox;
    EXPECT_EQ(sandbox.RunTool("pmvarnok").exitCode, 1);
    EXPECT_EQ(sandbox.RunTool("pmvarnok").exitCode, 1);
    const std::string line = "PMVARNOK: Unable to initialize Presentation Manager\r\n";
    EXPECT_EQ(ReadFile(sandbox.Folder() / "PMVARNOK.ERR"), line + line);
}

TEST_F(Pm, EachOptionDialogStoresWhatItShows) {
    struct Case {
        const char *open, *title, *keys, *key, *stored;
    };
    // clang-format off
    const Case cases[] = {
        // A larger unit rounds up; Default and Undo go back to the first unit.
        {"ctrl+b", "Buffer Length", "Tab Tab Up", "Maximum Buffer Length", "0x00000400"},
        {"ctrl+b", "Buffer Length", "Up", "Maximum Buffer Length", "0x00000000"},
        {"ctrl+b", "Buffer Length", "Down Tab Up Up", "Maximum Buffer Length", "0x00000120"},
        {"ctrl+f", "File Wrapping", "Down Tab Up Tab Down", "File Wrapping Length", "0x00100000"},
        {"ctrl+f", "File Wrapping", "Tab Tab Up alt+u shift+Tab Up",
         "File Wrapping Length", "0x00101000"},
        {"alt+o a", "API Monitoring", "Tab Down Down Down Down",
         "Number APIs Monitoring", "0x000F4240"},
        {"alt+o a", "API Monitoring", "Tab Up", "Number APIs Monitoring", "0x00000019"},
        {"alt+o f", "File Length Monitoring", "Tab Up", "File Length Monitoring", "0x00011000"},

        // Each flag leaves the others alone.
        {"ctrl+t", "Time Stamping", "Up", "Trace Flags", "0x00000001"},
        {"ctrl+i", "API Interception", "Up", "Trace Flags", "0x00000003"},
        {"ctrl+c", "Tracing Control", "Up", "Trace Flags", "0x00000013"},
        {"ctrl+t", "Time Stamping", "alt+d", "Trace Flags", "0x00000012"},
        {"alt+c e", "EBCDIC Translation", "Up", "Trace Flags", "0x0000001A"},
        {"ctrl+l", "Logging Level", "Down Down", "Trace Information Level", "0x00000003"},

        // The boxes are in the order of the alphabet: INFO is the third, and DEV the fifth.
        {"ctrl+d", "DOSCALLS APIs", "Down Down space", "DOSCALLS APIs Groups", "0x000EFFFF"},
        {"ctrl+g", "PMGPI APIs", "Down Down Down Down space", "PMGPI APIs Groups", "0x0000BFFF"},
        {"ctrl+w", "PMWIN APIs", "Up space", "PMWIN APIs Groups", "0x0EFFFFFF"},
    };
    // clang-format on
    Start();
    for (const auto& [open, title, keys, key, stored] : cases) {
        Use({{Main, open}, {title, keys + std::string(" alt+o")}});
        screen.Await(Main);
        EXPECT_EQ(Stored(key), stored) << title << ": " << keys;
    }
    Quit();
    EXPECT_THAT(sandbox.RunTool("varnok", {"-Q"}).out,
                HasSubstr(" -B 288 -C ON -D ALL,NOINFO -E ON -F 1052672 -G ALL,NODEV -I ON -L 3"
                          " -T OFF -W ALL,NOWIN\n"));
}

TEST_F(Pm, OptionDialogsAskBeforeLosingAChangeAndRefuseNoGroups) {
    Start();
    Use({{Main, "ctrl+l"}, {"Logging Level", "Down Up Escape"}, {Main, "ctrl+d"}});
    Use({{"DOSCALLS APIs", "alt+l alt+o"}, {Error, "Return"}});
    screen.Await("DOSCALLS APIs");
    screen.Click(240, 56); // INFO

    // The question has the title of its dialog.
    const std::string dialog = screen.Geometry();
    screen.Press("Escape");
    ASSERT_TRUE(WaitUntil([&] { return screen.Geometry() != dialog; }));
    Use({{"DOSCALLS APIs", "alt+n"}});
    ASSERT_TRUE(WaitUntil([&] { return screen.Geometry() == dialog; }));
    screen.Press("alt+o");
    Quit();
    EXPECT_EQ(Stored("DOSCALLS APIs Groups"), "0x00010000");
    EXPECT_EQ(Stored("Trace Information Level"), "");
}

TEST_F(Pm, EnablesLaunchesMonitorsPausesAndSummarizes) {
    sandbox.Install(TestModule("pm/POLLER.EXE"));
    ASSERT_EQ(sandbox.RunTool("varnok", {"-C", "ON"}).exitCode, 0);
    Start();
    SwitchMonitorOn();
    Use({{Main, "ctrl+r"}});
    OpenExecutable("POLLER.EXE");
    screen.Await("POLLER.EXE Enablement");
    screen.Click(88, 80); // DOSCALLS On
    screen.Press("Return");
    Enter("Launch POLLER.EXE", "STOP");
    AwaitMonitorCounting();

    Use({{Main, "alt+n p"}, {"Tracing paused", "Return"}});
    EXPECT_EQ(Stored("Trace Control Flags"), "0x00000001");
    AwaitInTrace("Pausing trace");
    Use({{Main, "alt+n r"}, {"Tracing resumed", "Return"}});
    EXPECT_EQ(Stored("Trace Control Flags"), "0x00000000");
    screen.Await(Main);
    AwaitMonitorCounting();

    WriteFile(sandbox.Folder() / "STOP", "");
    AwaitMonitorEmpty();
    AwaitInTrace("stopping at");
    EXPECT_THAT(File("POLLER.TRC"), ContainsRegex("Pausing trace[^|]*Resuming trace"));

    // The copy is certainly closed.
    WriteFile(sandbox.Folder() / "COPY.TRC", File("POLLER.TRC"));
    OpenTrace("COPY.TRC");
    Use({{Warning, "Return"},
         {"COPY.TRC Summarization", "alt+s"},
         {"Save Trace Information Summary File", "Return"},
         {"COPY.TRC Summarization", "alt+o"}});
    Quit();

    const std::string saved = WithoutCarriageReturns(File("COPY.SUM"));
    const std::string printed = sandbox.RunTool("varnok", {"-S", "COPY.TRC"}).out;
    EXPECT_THAT(saved, testing::StartsWith("Varnock\nVersion 2.45.22 (01 Mar 2000)\n"));
    EXPECT_THAT(saved, HasSubstr("\n  Dos32QueryPathInfo (1 Pass, "));
    EXPECT_THAT(saved, testing::EndsWith(printed.substr(printed.find("Used APIs:"))));
}

TEST_F(Pm, SwitchingTheMonitorOffEmptiesItAndASmallWindowIsGrown) {
    InstallEnabledPoller();
    Start();
    SwitchMonitorOn();
    const Process first = sandbox.Start("POLLER.EXE", {"STOP"});
    AwaitMonitorCounting();
    Use({{Main, "ctrl+m"}});
    AwaitMonitorEmpty();

    SwitchMonitorOn();
    Use({{Main, "alt+o t t"}});
    ASSERT_TRUE(WaitUntil([&] { return screen.Geometry().ends_with("x28"); }));
    const Process second = sandbox.Start("POLLER.EXE", {"STOP"});
    Use({{"Trace Monitoring", "alt+y"}});
    screen.Await(Main);
    AwaitMonitorCounting();
    Quit();
}

TEST_F(Pm, EnablementWritesOnlyWhatWasChosenAndAllowed) {
    // The first import is refused, with an error, whenever one of these files is opened.
    const Imports imports{{1, 2000}, {2, 1}, {3, 1}};
    const std::string original = LxImage({"DOSCALLS", "PMGPI", "ZZM"}, imports);
    for (const char* name : {"A.DLL", "B.DLL", "C.DLL"})
        WriteFile(sandbox.Folder() / name, original);
    WriteFile(sandbox.Folder() / "TEXT.EXE", std::string(100, 't'));

    const fs::path changed = sandbox.Folder() / "C.DLL";
    const auto stamp = std::chrono::floor<std::chrono::minutes>(fs::last_write_time(changed)) -
                       std::chrono::hours(48);
    fs::last_write_time(changed, stamp);
    Start();

    // A fatal error ends only its thread.
    OpenExecutable("TEXT.EXE");
    Use({{Error, "Return"}, {Main, "alt+e p"}});

    OpenExecutable("A.DLL");
    Use({{Error, "Return"}, {"A.DLL Enablement", "alt+f alt+n alt+u alt+o"}});
    OpenExecutable("B.DLL");
    Use({{Error, "Return"}, {"B.DLL Enablement", "alt+n Escape"}, {"B.DLL", "alt+y"}});
    OpenExecutable("C.DLL");
    Use({{Error, "Return"}, {"C.DLL Enablement", "alt+n Return"}});
    EXPECT_TRUE(WaitUntil([&] {
        return File("C.DLL") == LxImage({"DOSCALLS", "ZZGPI", "ZZM"}, imports) &&
               fs::last_write_time(changed) == stamp;
    }));
    Quit();
    EXPECT_EQ(File("A.DLL"), original);
    EXPECT_EQ(File("B.DLL"), original);
}

TEST_F(Pm, ASummaryThatCannotBeWrittenIsNotSaved) {
    WriteFile(sandbox.Folder() / "A.TRC", OneCallTrace);
    fs::create_symlink("/dev/full", sandbox.Folder() / "A.SUM");
    Start();
    OpenTrace("A.TRC");
    Use({{"A.TRC Summarization", "alt+s"},
         {"Save Trace Information Summary File", "Return"},
         {Error, "Return"},
         {"A.TRC Summarization", "alt+o"},
         {"A.TRC", "alt+n"},
         {"A.TRC Summarization", "alt+s"}});
    Enter("Save Trace Information Summary File", "B.SUM");
    Use({{"A.TRC Summarization", "alt+o"}});
    Quit();
    EXPECT_THAT(File("B.SUM"), testing::EndsWith("\r\n\r\nUsed APIs:\r\n  Dos32Beep (1 Pass)\r\n"));
}

TEST_F(Pm, SavingAsksBeforeReplacingAFileAndKeepsItsNameInAnotherFolder) {
    const char* const save = "Save Trace Information Summary File";
    WriteFile(sandbox.Folder() / "A.TRC", OneCallTrace);
    fs::create_directory(sandbox.Folder() / "SUMS");
    Start();
    OpenTrace("A.TRC");

    // In a list a letter picks a name, even the mnemonic of Save. The question is answered No.
    Use({{"A.TRC Summarization", "alt+s"},
         {save, "alt+f a Return Return alt+d s Return alt+s"},
         {"A.TRC Summarization", "Return"}});
    Quit();
    EXPECT_EQ(File("A.TRC"), OneCallTrace);
    EXPECT_THAT(File("SUMS/A.SUM"), HasSubstr("Dos32Beep"));
}

TEST_F(Pm, OpensWhereItWasSavedAndRunsOnlyOnce) {
    WriteFile(sandbox.Home() / "profile", "VARNOK\tWindow position\t100,68%00\n"
                                          "VARNOK\tWindow size\t600,300%00\n");
    fs::permissions(sandbox.Home(), fs::perms::owner_all);
    Start();
    screen.Await(Main);
    EXPECT_EQ(screen.Geometry(), "100,400 600x300");

    screen.Press("alt+o t b ctrl+p");
    ASSERT_TRUE(WaitUntil([&] { return Stored("Window size").ends_with(",28"); }));
    EXPECT_THAT(Stored("Window position"), testing::EndsWith(",0"));

    EXPECT_THAT(sandbox.RunTool("varnok", {"-Q"}).out, HasSubstr("Another instance of Varnock"));
    Process second = sandbox.StartCommand({Built("bin/pmvarnok")});
    Use({{Error, "Return"}});
    EXPECT_EQ(second.Finish().exitCode, 1);
}

TEST_F(Pm, EnablementRefusesANameThatTheTraceLibraryLacks) {
    // ZZDOSZZZ exports no names; ZZGPI exports this one.
    const Imports imports{{1, 0, "DOSSEMCLEAR"}, {2, 0, "GPIBOX"}};
    WriteFile(sandbox.Folder() / "OLD.EXE", NeImage({"DOSCALLS", "PMGPI"}, imports));
    Start();
    OpenExecutable("OLD.EXE");
    Use({{Error, "Return"}, {"OLD.EXE Enablement", "alt+n Return"}});
    EXPECT_TRUE(WaitUntil([&] {
        return File("OLD.EXE") == NeImage({"DOSCALLS", "ZZGPI"}, imports);
    }));
    Quit();
}

TEST_F(Pm, AnEnabledCopyTracesItself) {
    sandbox.Install(Built("os2/PMVARNOK.EXE"), "COPY.EXE");
    ASSERT_EQ(sandbox.RunTool("varnok", {"-ON", "-ALL", "COPY.EXE"}).exitCode, 0);
    ASSERT_EQ(sandbox.RunTool("varnok", {"-L", "3"}).exitCode, 0);
    InstallEnabledPoller();
    program.emplace(sandbox.Start("COPY.EXE"));
    SwitchMonitorOn();
    const Process poller = sandbox.Start("POLLER.EXE", {"STOP"});
    AwaitMonitorCounting();
    Use({{Main, "ctrl+t"}, {"Time Stamping", "F1"}, {"Varnock Help", "Escape"}});
    Use({{"Time Stamping", "Up Return"}});
    Quit();

    EXPECT_EQ(Stored("Trace Flags"), "0x00000001");
    const std::string summary = sandbox.RunTool("varnok", {"-S", "COPY.TRC"}).out;
    for (const char* line : {"Gpi32CreateLogFont (1 Pass)", "Prf32WriteProfileString (1 Pass)",
                             "Win32CreateHelpInstance (1 Pass)", "Dos32CreateMutexSem (2 Pass)"})
        EXPECT_THAT(summary, HasSubstr(line));

    // One drawing of the lettering is eleven pieces of the repeated name, two of them of 24
    // characters, which a name that is repeated too few times would end in other bytes.
    std::string names;
    for (int name = 0; name < 12; ++name)
        names += "Varnock ";
    std::map<size_t, int> pieces;
    for (const std::string& text : DrawnTexts(File("COPY.TRC")))
        pieces[text.size()] += names.find(text) != std::string::npos;
    EXPECT_GT(pieces[14], 0);
    EXPECT_EQ(pieces[24], 2 * pieces[14]);

    // The trace also shows what the monitor has painted.
    const std::string painted = DumpedText(File("COPY.TRC"));
    EXPECT_THAT(painted, ContainsRegex(R"(\\POLLER\.TRC \(POLLER\.EXE, PID [0-9A-F]{4}\))"
                                       "Number APIs  [0-9]+00File Length  [0-9]+KB"));
}
