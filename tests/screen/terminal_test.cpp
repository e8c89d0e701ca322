// A program of our own on a terminal of tmux's, and the same calls without a terminal.
#include <gmock/gmock.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "tests/support/sandbox.h"

namespace {

TEST(Screen, CallsBehaveAsDocumentedWithoutATerminal) {
    Sandbox sandbox;
    const Outcome outcome = sandbox.Run(TestModule("screen/SCREEN.EXE"), {"calls"});
    // VioWrtTTY goes out plain, and nothing else is drawn.
    EXPECT_EQ(outcome.out, "ab\x1b[1;32mc\x1b[12;3Hdchecked\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST(Screen, SixteenBitCodeCallsTheSameEntries) {
    Sandbox sandbox;
    Process process = sandbox.Start(TestModule("screen/SCREEN16.EXE"));
    process.Send("q");
    const Outcome outcome = process.Finish();
    EXPECT_EQ(outcome.out, "from 16-bi"); // the rest fell off the end of the screen
    EXPECT_EQ(outcome.exitCode, 'q');
}

TEST(Screen, KeyboardReadsLinesAndPeeksWithoutATerminal) {
    Sandbox sandbox;
    Process process = sandbox.Start(TestModule("screen/SCREEN.EXE"), {"input"});
    process.Send("hello\nabcz");
    const Outcome outcome = process.Finish();
    EXPECT_EQ(outcome.out, "checked\n"); // and no echo
    EXPECT_EQ(outcome.exitCode, 0);
}

// The trace libraries of the three pass every call on as it came.
TEST(Screen, CallsBehaveTheSameTraced) {
    Sandbox sandbox;
    sandbox.Install(TestModule("screen/SCREEN.EXE"));
    ASSERT_EQ(sandbox.RunTool("varnok", {"-ON", "-ALL", "SCREEN.EXE"}).exitCode, 0);
    for (const char* level : {"1", "2", "3"}) {
        ASSERT_EQ(sandbox.RunTool("varnok", {"-L", level}).exitCode, 0);
        const Outcome outcome = sandbox.Run("SCREEN.EXE", {"calls"});
        EXPECT_EQ(outcome.out, "ab\x1b[1;32mc\x1b[12;3Hdchecked\n") << level;
        EXPECT_EQ(outcome.exitCode, 0);
        const std::string trace = ReadFile(sandbox.Folder() / "SCREEN.TRC");
        for (const char* call :
             {"Vio16ScrollRt Exit", "Kbd16GetStatus Exit", "Mou16ReadEventQue Exit"})
            EXPECT_THAT(trace, testing::HasSubstr(call)) << level;
        fs::remove(sandbox.Folder() / "SCREEN.TRC");
    }
}

TEST(Screen, KeysComeFromStandardInputWithoutATerminal) {
    Sandbox sandbox;
    Process process = sandbox.Start(TestModule("screen/SCREEN.EXE"), {"draw"});
    process.Send("aE\n\x1b");
    ASSERT_TRUE(process.WaitForOutput("name? ")); // else the escape would be an Alt
    process.Send("hi\n");
    const Outcome outcome = process.Finish();
    EXPECT_EQ(outcome.out, "\x1b[1;33mkeys:\x1b[0m\n61 1E 0000\n45 12 0002\n0D 1C 0000\n"
                           "1B 01 0000\nname? [hi\n]bye");
    EXPECT_EQ(outcome.exitCode, 0);
}

// Once the keyboard has read the input, reading the console still ends where the input does.
TEST(Screen, ConsoleReadEndsWithRedirectedInput) {
    Sandbox sandbox;
    Process process = sandbox.Start(TestModule("screen/SCREEN.EXE"), {"draw"});
    process.Send("a");
    ASSERT_TRUE(process.WaitForOutput("61 1E"));
    process.Send("\x1b");
    ASSERT_TRUE(process.WaitForOutput("name? "));
    process.Send("last");
    const Outcome outcome = process.Finish();
    EXPECT_THAT(outcome.out, testing::EndsWith("name? [last]bye"));
    EXPECT_EQ(outcome.exitCode, 0);
}

// A tmux server of its own, with one window of 80 by 25 unless it is given another size.
class Terminal {
public:
    Terminal(Sandbox& sandbox, const std::string& command, const std::string& columns = "80",
             const std::string& rows = "25")
        : sandbox(sandbox), socket((sandbox.Folder() / "tmux.socket").string()) {
        Tmux({"new-session", "-d", "-x", columns, "-y", rows, command});
    }
    ~Terminal() { Tmux({"kill-server"}); }

    void Keys(const std::string& keys) { Tmux({"send-keys", keys}); }

    std::string Pane() { return Tmux({"capture-pane", "-p"}).out; }
    std::string PaneWithColours() { return Tmux({"capture-pane", "-p", "-e"}).out; }
    void Type(const std::string& bytes) { Tmux({"send-keys", "-l", bytes}); }
    bool ReportsMouse() {
        return Tmux({"display-message", "-p", "#{mouse_any_flag}"}).out == "1\n";
    }
    bool IsCursorVisible() {
        return Tmux({"display-message", "-p", "#{cursor_flag}"}).out == "1\n";
    }

    // The host process that the window's shell started.
    pid_t Child() {
        const std::string shell = Tmux({"display-message", "-p", "#{pane_pid}"}).out;
        const std::string id = shell.substr(0, shell.size() - 1);
        return std::atoi(ReadFile("/proc/" + id + "/task/" + id + "/children").c_str());
    }

    // Waits for the text to show.
    [[nodiscard]] bool Shows(const std::string& text) {
        return WaitUntil([&] { return Pane().find(text) != std::string::npos; });
    }

private:
    Outcome Tmux(Sandbox::Arguments arguments) {
        arguments.insert(arguments.begin(), {"tmux", "-S", socket});
        if (arguments[3] != "new-session" && arguments[3] != "kill-server")
            arguments.insert(arguments.begin() + 4, {"-t", "0"});
        return sandbox.StartCommand(arguments).Finish();
    }

    Sandbox& sandbox;
    std::string socket;
};

std::string Command(const Sandbox& sandbox, const std::string& arguments = "draw") {
    return "OS2RUN_HOME='" + sandbox.Home().string() + "' '" + Built("bin/os2run").string() +
           "' '" + TestModule("screen/SCREEN.EXE").string() + "' " + arguments +
           "; echo rc=$?; stty -a | grep -o ' icanon'; sleep 60";
}

// A mode as large as the terminal is taken, up to what one segment of cells holds, whose size a
// 16-bit length must still give.
TEST(Screen, ModesGrowWithTheTerminalUpToOneSegment) {
    Sandbox sandbox;
    Terminal terminal(sandbox, Command(sandbox, "modes 132 50 256 128 256 127 257 25 80 25"), "256",
                      "128");
    ASSERT_TRUE(terminal.Shows("rc=0"));
    EXPECT_THAT(terminal.Pane(), testing::StartsWith("132x50:0,13200 256x128:355,13200 "
                                                     "256x127:0,65024 257x25:355,65024 "
                                                     "80x25:0,4000\n"));
}

// The system draws the pointer in text mode as its cell with the colours turned round, or as the
// program's masks make it, once the program lets it, and outside the area that it is kept from.
TEST(Screen, ThePointerShowsWhereItIsAllowedTo) {
    Sandbox sandbox;
    Terminal terminal(sandbox, Command(sandbox, "pointer"));
    const std::string normal = "\x1b[37m\x1b[40m", turned = "\x1b[30m\x1b[47m";
    const struct {
        std::string key, row;
    } steps[] = {
        {"-", normal + "abcdef"},                               // hidden since MouOpen
        {"d", normal + "a" + turned + "b" + normal + "cdef"},   // drawn, and put on b
        {"r", normal + "abcdef"},                               // kept out of abcd
        {"m", normal + "abcd" + turned + "e" + normal + "f"},   // moved out of that
        {"s", normal + "abcd\x1b[93m\x1b[44me" + normal + "f"}, // in a shape of its own
        {"h", normal + "abcdef"},                               // the program draws its own
    };
    for (const auto& [key, row] : steps) {
        if (key != "-")
            terminal.Keys(key);
        ASSERT_TRUE(terminal.Shows("key " + key));
        EXPECT_THAT(terminal.PaneWithColours(), testing::StartsWith(row + "\n")) << key;
    }
}

TEST(Screen, DrawsOnATerminalAndReadsItsKeys) {
    Sandbox sandbox;
    Terminal terminal(sandbox, Command(sandbox));
    ASSERT_TRUE(terminal.Shows("keys:"));
    EXPECT_FALSE(terminal.IsCursorVisible());
    EXPECT_TRUE(terminal.ReportsMouse());
    // Bright yellow on blue for the box, and the same through ANSI for the TTY's text.
    EXPECT_THAT(terminal.PaneWithColours(),
                testing::StartsWith("\x1b[93m\x1b[44m╔════════╗\x1b[37m\x1b[40m\n"));
    EXPECT_THAT(terminal.PaneWithColours(), testing::HasSubstr("\n\x1b[93mkeys:\x1b[37m"));
    terminal.Keys("a");
    ASSERT_TRUE(terminal.Shows("61 1E"));
    terminal.Type("\x1b[<2;7;3M"); // the right button
    terminal.Keys("m");
    ASSERT_TRUE(terminal.Shows("mouse 1:"));
    terminal.Keys("M"); // only the left button from here on
    terminal.Type("\x1b[<2;7;3M");
    terminal.Keys("m");
    ASSERT_TRUE(terminal.Shows("mouse 0:"));
    for (const char* key : {"Enter", "F1", "Up", "BSpace", "Tab", "Escape"})
        terminal.Keys(key);
    ASSERT_TRUE(terminal.Shows("name?"));
    for (const char* key : {"h", "x", "BSpace", "i", "Enter"})
        terminal.Keys(key);
    ASSERT_TRUE(terminal.Shows(" icanon"));
    EXPECT_EQ(terminal.Pane(), "╔════════╗\n"
                               "║ screen ║\n"
                               "╚════════╝\n"
                               "***\n"
                               "up\n"
                               "\n"
                               "keys:\n"
                               "61 1E 0000\n"
                               "6D 32 0000\n"
                               "mouse 1: 2 6 0010 at 2 6\n"
                               "4D 32 0002\n"
                               "6D 32 0000\n"
                               "mouse 0: 0 0 0000 at 2 6\n"
                               "0D 1C 0000\n"
                               "00 3B 0000\n"
                               "E0 48 0000\n"
                               "08 0E 0000\n"
                               "09 0F 0000\n"
                               "1B 01 0000\n"
                               "name? hi\n"
                               "[hi\n"
                               "]bye\n"
                               "rc=0\n"
                               " icanon\n"
                               "\n");
    EXPECT_TRUE(terminal.IsCursorVisible());
    EXPECT_FALSE(terminal.ReportsMouse());
}

// The mouse takes the terminal out of its line mode, but the console's lines are still edited.
TEST(Screen, ConsoleReadsEditedLinesOnceTheMouseIsOpen) {
    Sandbox sandbox;
    Terminal terminal(sandbox, Command(sandbox, "line"));
    ASSERT_TRUE(terminal.Shows("name?"));
    ASSERT_TRUE(terminal.ReportsMouse());
    terminal.Type("\x1b[<0;7;3M\x1b[<0;7;3m"); // a click, which is no text
    for (const char* key : {"h", "x", "BSpace", "i", "Enter"})
        terminal.Keys(key);
    ASSERT_TRUE(terminal.Shows(" icanon"));
    EXPECT_THAT(terminal.Pane(), testing::StartsWith("name? hi\n[hi\n]byerc=0\n icanon\n"));
}

// Binary mode reads Ctrl+C as a key, and leaves Ctrl+\ to interrupt.
TEST(Screen, BinaryModeTakesControlCAsAKey) {
    Sandbox sandbox;
    Terminal terminal(sandbox, Command(sandbox, "draw binary"));
    ASSERT_TRUE(terminal.Shows("keys:"));
    terminal.Keys("C-c");
    ASSERT_TRUE(terminal.Shows("03 2E 0104"));
    terminal.Keys("C-\\");
    ASSERT_TRUE(terminal.Shows(" icanon"));
    EXPECT_THAT(terminal.Pane(), testing::HasSubstr("\nrc=130\n icanon\n"));
}

// The screen stays as the program left it; the modes of the terminal are put back.
TEST(Screen, EveryEndPutsTheTerminalBack) {
    const struct {
        std::vector<const char*> keys; // or none for SIGTERM
        const char* end;
    } endings[] = {
        {{"Escape", "Enter"}, "]bye\nrc=0\n icanon\n"},
        {{"C-c"}, "\nrc=130\n icanon\n"},
        {{"!"}, "\nos2run: access violation writing 00000000 in SCREEN.EXE"},
        {{}, "\nrc=143\n icanon\n"},
    };
    for (const auto& [keys, end] : endings) {
        SCOPED_TRACE(keys.empty() ? "SIGTERM" : keys[0]);
        Sandbox sandbox;
        Terminal terminal(sandbox, Command(sandbox));
        ASSERT_TRUE(terminal.Shows("keys:"));
        for (const std::string key : keys) {
            terminal.Keys(key);
            if (key == "Escape") { // which a key that comes at once would make an Alt
                ASSERT_TRUE(terminal.Shows("name?"));
            }
        }
        if (keys.empty())
            kill(terminal.Child(), SIGTERM);
        ASSERT_TRUE(terminal.Shows("icanon"));
        EXPECT_THAT(terminal.Pane(), testing::HasSubstr(end));
        EXPECT_TRUE(terminal.IsCursorVisible());
        EXPECT_FALSE(terminal.ReportsMouse());
    }
}

} // namespace
