// A program of our own on a terminal of tmux's, and the same calls without a terminal.
#include <gmock/gmock.h>

#include <unistd.h>

#include <chrono>
#include <thread>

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

TEST(Screen, KeysComeFromStandardInputWithoutATerminal) {
    Sandbox sandbox;
    Process process = sandbox.Start(TestModule("screen/SCREEN.EXE"), {"draw"});
    process.Send("aE\n\x1b");
    const Outcome outcome = process.Finish();
    EXPECT_EQ(outcome.out, "\x1b[1;33mkeys:\x1b[0m\n61 1E 0000\n45 12 0002\n0D 1C 0000\n"
                           "1B 01 0000\nbye");
    EXPECT_EQ(outcome.exitCode, 0);
}

// A tmux server of its own, with one window of 80 by 25.
class Terminal {
public:
    Terminal(Sandbox& sandbox, const std::string& command)
        : sandbox(sandbox), socket((sandbox.Folder() / "tmux.socket").string()) {
        Tmux({"new-session", "-d", "-x", "80", "-y", "25", command});
    }
    ~Terminal() { Tmux({"kill-server"}); }

    void Keys(const std::string& keys) { Tmux({"send-keys", keys}); }

    std::string Pane() { return Tmux({"capture-pane", "-p"}).out; }

    // Waits for the text to show.
    [[nodiscard]] bool Shows(const std::string& text) {
        return WaitUntil([&] { return Pane().find(text) != std::string::npos; });
    }

private:
    Outcome Tmux(Sandbox::Arguments arguments) {
        arguments.insert(arguments.begin(), {"tmux", "-S", socket});
        if (arguments[3] == "send-keys" || arguments[3] == "capture-pane")
            arguments.insert(arguments.begin() + 4, {"-t", "0"});
        return sandbox.StartCommand(arguments).Finish();
    }

    Sandbox& sandbox;
    std::string socket;
};

TEST(Screen, DrawsOnATerminalReadsItsKeysAndPutsItBack) {
    Sandbox sandbox;
    const std::string program = TestModule("screen/SCREEN.EXE");
    const std::string command = "OS2RUN_HOME='" + sandbox.Home().string() + "' '" +
                                Built("bin/os2run").string() + "' '" + program +
                                "' draw; echo rc=$?; stty -a | grep -o ' icanon'; sleep 60";
    Terminal terminal(sandbox, command);
    ASSERT_TRUE(terminal.Shows("keys:"));
    terminal.Keys("a");
    ASSERT_TRUE(terminal.Shows("61 1E"));
    for (const char* key : {"Enter", "F1", "Up", "BSpace", "Tab", "Escape"})
        terminal.Keys(key);
    ASSERT_TRUE(terminal.Shows("rc=0"));
    EXPECT_EQ(terminal.Pane(), "╔════════╗\n"
                               "║ screen ║\n"
                               "╚════════╝\n"
                               "***\n"
                               "up\n"
                               "\n"
                               "keys:\n"
                               "61 1E 0000\n"
                               "0D 1C 0000\n"
                               "00 3B 0000\n"
                               "E0 48 0000\n"
                               "08 0E 0000\n"
                               "09 0F 0000\n"
                               "1B 01 0000\n"
                               "bye\n"
                               "rc=0\n"
                               " icanon\n"
                               "\n\n\n\n\n\n\n\n");
}

} // namespace
