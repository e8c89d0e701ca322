// The window system, driven by real key and mouse events.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <span>
#include <vector>

#include "tests/support/screen.h"

namespace {

// A pel that a test expects, counted from the bottom left of the screen as PM counts.
struct PelAt {
    int x, yFromBottom;
    uint32_t color;
};

// The desktop shows what was drawn a moment after the program drew it, so this waits for all the
// pels first; the checks then tell what is wrong, if anything.
void ExpectPels(Screen& screen, std::span<const PelAt> expected) {
    std::vector<uint32_t> pels;
    const auto pel = [&](const PelAt& place) {
        return pels[(Screen::Height - 1 - place.yFromBottom) * Screen::Width + place.x];
    };
    (void)WaitUntil([&] {
        pels = screen.Pels();
        return std::ranges::all_of(expected,
                                   [&](const PelAt& place) { return pel(place) == place.color; });
    });
    for (const PelAt& place : expected)
        EXPECT_EQ(pel(place), place.color) << place.x << "," << place.yFromBottom;
}

TEST(WindowSystem, WithoutADisplayOnlyTheLastErrorIsThere) {
    Sandbox sandbox;
    EXPECT_EQ(sandbox.Run(TestModule("window/SENDERS.EXE")).out, "no queue: 81051, then 0\n");
}

// The programs' own complaints go to a file, or to the windows that cannot open.
TEST(WindowSystem, WithoutADisplayTheLayerSaysHowToRunHeadless) {
    const std::string headless = "To run it without a screen, start a virtual one, as in "
                                 "\"Xvfb :99 & export DISPLAY=:99\"\n";
    for (const std::string display : {"", ":75"}) {
        Sandbox sandbox;
        if (!display.empty())
            sandbox.environment["DISPLAY"] = display;
        const std::string expected =
            display.empty() ? "os2run: the program opens windows, which need an X display, and "
                              "DISPLAY is not set. " +
                                  headless
                            : "os2run: the program opens windows, and the X display that DISPLAY "
                              "names, :75, cannot be opened. " +
                                  headless;
        EXPECT_EQ(sandbox.RunTool("pmvarnok").err, expected);
        EXPECT_EQ(sandbox.Run(TestModule("window/REPORTER.EXE")).err, expected);
    }
}

TEST(WindowSystem, MessagesRunOnTheWindowsThreadAndOutliveIt) {
    Sandbox sandbox;
    const Screen screen(sandbox);
    EXPECT_EQ(sandbox.Run(TestModule("window/SENDERS.EXE")).out, "2 on thread 2\n"
                                                                 "1 on thread 1\n"
                                                                 "0 on thread 2\n"
                                                                 "answer 42\n"
                                                                 "destroyed 0: 81009\n"
                                                                 "posted 0: 81001\n");
}

TEST(WindowSystem, StringsAtomsTheClipboardAndRectanglesNeedNoWindow) {
    Sandbox sandbox;
    EXPECT_EQ(sandbox.Run(TestModule("window/KEEPER.EXE")).out,
              "string 11 'Hello there'\n"
              "cut 5 'Hello'\n"
              "second bundle 7 'Goodbye'\n"
              "missing 0 8100A\n"
              "message 13 'Mind the step'\n"
              "upper 10 'MIXED CASE'\n"
              "atom 1, same 1, usage 2, 'Name' 4\n"
              "integer 5, found 1\n"
              "after one delete 1\n"
              "gone 0 81017\n"
              "destroyed 1\n"
              "closed query 0\n"
              "text x, information 400, formats 1 then 0\n"
              "closed again 0\n"
              "intersection 1: 5,5,10,8\n"
              "apart 0, empty 1\n"
              "union 0,0,40,40\n"
              "corner 0, inside 1\n");
}

// The client gets WM_CREATE, then WM_SIZE, and paints once it is shown; a timer's ticks come
// after that, and what a space lent by WinGetPS drew is on the screen once it is given back. The
// mouse and the keys reach the client, and the Close of the system menu reaches it as WM_CLOSE.
TEST(WindowSystem, WindowsOfTheProgramsClassesPaintWithLentSpacesAndTimers) {
    Sandbox sandbox;
    Screen screen(sandbox);
    Process program = sandbox.Start(TestModule("window/PAINTER.EXE"));
    screen.Await("Painter");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("child 5") != std::string::npos; }));
    // The frame's bottom left corner is at 100,100; its client fills it. The desktop shows what
    // was drawn a moment after the program has drawn it.
    const PelAt places[] = {
        {150, 150, 0x000000},                       // the left half, from WinGetPS
        {250, 150, 0xC62828},                       // the right half, painted red
        {125, 125, 0x1747B8},                       // the child, 10 pels in from the corner
        {105, 105, 0x000000}, {625, 125, 0x1747B8}, // the child of the desktop
    };
    ExpectPels(screen, places);
    screen.Click(20, 30);
    screen.Press("a shift+b ctrl+x Left");
    screen.Click(10, -11); // the system menu, in the title bar above the frame
    screen.Press("Down Down Return");
    const Outcome outcome = program.Finish();
    EXPECT_EQ(outcome.out, "create, id 8008\n"
                           "size 200x100\n"
                           "error 81003: A parameter is out of range.\n"
                           "freed 1, then none 1\n"
                           "paint 0,0 200x100\n"
                           "timer 7\n"
                           "timer 7\n"
                           "released 1, again 0\n"
                           "word 77, child 5\n"
                           "button 71 at 20,69\n"
                           "char 1 61 0\n"
                           "char 9 42 0\n"
                           "char 11 78 0\n"
                           "char 2 0 15\n"
                           "close\n"
                           "quit\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

// It ends as a hangup ends it, so that its exit list runs and a trace keeps its last records.
TEST(WindowSystem, AProgramWhoseDisplayGoesEndsAsAHangupEndsIt) {
    Sandbox sandbox;
    auto screen = std::make_unique<Screen>(sandbox);
    Process program = sandbox.Start(TestModule("window/PAINTER.EXE"));
    screen->Await("Painter");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("child 5") != std::string::npos; }));
    screen.reset();
    const Outcome outcome = program.Finish();
    EXPECT_EQ(outcome.exitCode, 128 + SIGTERM); // which is also what a hangup ends with
    EXPECT_EQ(outcome.err, "os2run: the connection to the display was lost\n");
}

TEST(WindowSystem, ControlsOfEveryKindComeFromATemplateAndAnswer) {
    Sandbox sandbox;
    Screen screen(sandbox);
    Process program = sandbox.Start(TestModule("window/LISTER.EXE"));
    screen.Await("Lister");
    ASSERT_TRUE(
        WaitUntil([&] { return program.Output().find("class Swatch") != std::string::npos; }));
    screen.Click(250, 24); // the up arrow of the scroll bar, which is a line's step
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("scroll 7") != std::string::npos; }));
    screen.Click(40, 26); // the first line of the list
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("popup") != std::string::npos; }));
    screen.Press("Down Down Return");
    EXPECT_EQ(program.Finish().out, "client narrower by 16, bar 1\n"
                                    "list 3 items, selected 2 'quince', found 0\n"
                                    "combination shows 'green'\n"
                                    "scroll bar at 40 of 0 to 40\n"
                                    "own control of class Swatch\n"
                                    "scroll 1 at 39\n"
                                    "scroll 7 at 40\n"
                                    "picked 0\n"
                                    "dialog 1\n"
                                    "popup 1\n"
                                    "command 22\n");
}

// A dialog as the main window: its picture control takes the bitmap's size, its user button is
// painted by the dialog whenever its check state changes, an edit of its entry field is told with
// EN_CHANGE, the default button answers Return, and Escape ends the dialog with DID_CANCEL.
TEST(WindowSystem, ADialogAsTheMainWindowFillsItsFieldsAndAnswersTheStandardKeys) {
    Sandbox sandbox;
    Screen screen(sandbox);
    Process program = sandbox.Start(TestModule("window/ASKER.EXE"));
    screen.Await("Asker");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("logo") != std::string::npos; }));
    screen.Press("s Return Return Escape"); // the field's text is selected, and the key replaces it
    const Outcome outcome = program.Finish();
    EXPECT_EQ(outcome.out, "init, field 4 'plum'\n"
                           "logo 4x3, level with the caption 1\n"
                           "swatch painted, checked 0\n"
                           "control 11 4\n"
                           "command 13\n"
                           "added 's', lines 1, changed 1\n"
                           "control 15 1\n"
                           "swatch painted, checked 1\n"
                           "command 13\n"
                           "added 's', lines 2, changed 0\n"
                           "control 15 1\n"
                           "command 2\n"
                           "ended 2\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

// Children made on WM_CREATE are laid out on each WM_SIZE, and each paints its own part; a frame
// that grows keeps its bottom left corner, as it does on OS/2.
TEST(WindowSystem, ChildrenLaidOutOnEachSizePaintTheirOwnParts) {
    Sandbox sandbox;
    Screen screen(sandbox);
    Process program = sandbox.Start(TestModule("window/LAYOUT.EXE"));
    screen.Await("Layout");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("300x240") != std::string::npos; }));
    const PelAt places[] = {
        {250, 110, 0x1747B8}, // the pane, the lower half
        {250, 250, 0xC62828}, // the client above it
        {150, 300, 0xC62828}, // where the frame grew to
    };
    ExpectPels(screen, places);
    screen.Click(265, 20); // the button, in the top right corner
    EXPECT_EQ(program.Finish().out, "create, children 1\n"
                                    "size 200x120: pane 200x60 at 0,0, button at 140,90\n"
                                    "timer\n"
                                    "size 300x240: pane 300x120 at 0,0, button at 240,210\n"
                                    "command 2 from 1\n");
}

// What WinScrollWindow uncovers and WinInvalidateRect names come to be painted, and only that; a
// message box has the buttons of its style, answers Return with its default one and Escape with
// its last.
TEST(WindowSystem, ScrolledAndInvalidatedAreasArePaintedAndMessageBoxesAnswer) {
    Sandbox sandbox;
    Screen screen(sandbox);
    Process program = sandbox.Start(TestModule("window/SCROLLER.EXE"));
    screen.Await("Scroller");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("10,40") != std::string::npos; }));
    const PelAt places[] = {
        {150, 125, 0xC62828}, // the stripe, moved up by 20 pels
        {150, 110, 0x1747B8}, // what it uncovered, painted again
        {130, 150, 0x1747B8}, // the invalidated part
        {250, 180, 0xFFFFFF}, // the rest, untouched
    };
    ExpectPels(screen, places);
    screen.Press("m");
    screen.Await("Question");
    screen.Press("Escape");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("asked") != std::string::npos; }));
    screen.Await("Scroller");
    screen.Press("m");
    screen.Await("Question");
    screen.Press("Return");
    EXPECT_EQ(program.Finish().out, "paint 0,0 200x100\n"
                                    "scrolled 2, uncovered 0,0 200x20\n"
                                    "paint 0,0 200x20\n"
                                    "paint 10,40 40x20\n"
                                    "asked 2\n"
                                    "asked 4\n");
}

class Reporter : public testing::Test {
protected:
    struct Case {
        const char* keys;
        const char* line;
    };

    Process Start() {
        WriteFile(sandbox.Folder() / "reporter.hlp", "; comment\n.panel 100 General\nAll\nof it\n"
                                                     ".panel 7,101 Item\nThe item\n"
                                                     ".panel 102 Field\nThe field\n");
        Process started = sandbox.Start(TestModule("window/REPORTER.EXE"));
        screen.Await("Reporter");
        return started;
    }

    std::string NextLine() {
        size_t end = 0;
        if (!WaitUntil(
                [&] { return (end = program.Output().find('\n', seen)) != std::string::npos; }))
            throw std::runtime_error("no line comes after: " + program.Output());
        const std::string line = program.Output().substr(seen, end - seen);
        seen = end + 1;
        return line;
    }

    // No key waits for its window, so this also shows that typing ahead works.
    void Check(std::initializer_list<Case> cases) {
        for (const auto& [keys, line] : cases) {
            screen.Press(keys);
            ASSERT_EQ(NextLine(), line) << keys;
        }
    }

    Sandbox sandbox;
    Screen screen{sandbox};
    Process program = Start();
    size_t seen = 0;
};

TEST_F(Reporter, MenusAndDialogsWorkFromTheKeyboard) {
    Check({
        {"F5", "command 21"},
        {"alt+m p", "command 21"},
        {"F10 Right Down Return", "command 21"},
        {"ctrl+n shift+F5 alt+o n Escape ctrl+D Escape", "end 2"},
        {"ctrl+d F5 a b Return", "31=0 31=0 'ab' end 37"}, // each key's edit is told
        {"ctrl+d plusminus alt+o", "31=0 '\xF1' end 38"},
        {"ctrl+d Tab Left Right Right Return", "34=1 32=1 33=1 end 37"},
        {"ctrl+d alt+b Tab shift+Tab Right t space d", "33=1 34=1 35=1 35=0 end 37"},
        {"ctrl+d Tab Tab Tab Down Up Up Tab Right Return", "36=2 36=0 36=1 end 38"},
        {"ctrl+d alt+F4", "end 2"},
    });
    screen.Press("alt+F4");
    EXPECT_EQ(program.Finish().exitCode, 0);
}

TEST_F(Reporter, MenusAndDialogsWorkWithTheMouse) {
    screen.Press("ctrl+d");
    screen.Await("Sample");
    screen.Click(70, 52);   // radio button B
    screen.Click(190, 125); // the up arrow
    screen.Click(80, -206); // the menu bar of the frame, which has to wait
    screen.Click(140, 174); // Other
    EXPECT_EQ(NextLine(), "33=1 36=1 end 38");

    screen.Await("Reporter");
    screen.Click(80, 14);
    screen.Click(80, 40);
    EXPECT_EQ(NextLine(), "command 21");
}

// The text of the panel is copied, and pasted into the dialog.
TEST_F(Reporter, F1ShowsThePanelOfWhatHasTheFocus) {
    Check({
        {"F1 ctrl+a ctrl+c Escape ctrl+d ctrl+v Return", "31=0 'All of it' end 37"},
        {"alt+m Down F1 ctrl+a ctrl+c Escape ctrl+d ctrl+v Return", "31=0 'The item' end 37"},
        {"ctrl+d F1 ctrl+a ctrl+c Escape ctrl+v Return", "31=0 'The field' end 37"},
        {"F1 shift+Tab Down Tab ctrl+a ctrl+c Escape ctrl+d ctrl+v Return",
         "31=0 'The item' end 37"},
    });
}

TEST_F(Reporter, TheFileDialogListsWhatMatchesAndFollowsFolders) {
    fs::create_directories(sandbox.DriveC() / "sub");
    for (const char* name : {"a.txt", "b.dll", "C.EXE", "sub/d.exe"})
        WriteFile(sandbox.DriveC() / name, "");
    Check({
        {"alt+o f alt+f Down Return", "file C:\\b.dll"},
        {"alt+o f alt+f Down Down alt+o", "file C:\\C.EXE"},
        {"alt+o f alt+d Down Return Tab Down Return", "file C:\\sub\\d.exe"},
        {"alt+o f asterisk t Return alt+f Down Return", "file C:\\a.txt"},
        {"alt+o f s u b Return n e w Return", "file C:\\sub\\new"},
        {"alt+o f n o slash x Return Return Escape", "file none"},
    });
}

} // namespace
