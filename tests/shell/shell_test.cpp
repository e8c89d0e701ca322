// The switch list and the print queues, as a program without a printer sees them.
#include <gtest/gtest.h>

#include "tests/support/screen.h"

namespace {

// The results of the second removal are printed in hexadecimal, those of the queue calls in
// decimal.
TEST(Shell, SwitchEntriesAreKeptAndThereIsNoPrintQueue) {
    Sandbox sandbox;
    const Outcome outcome = sandbox.Run(TestModule("shell/SWITCHES.EXE"));
    EXPECT_EQ(outcome.out, "found 1\n"
                           "change 0\n"
                           "title Wirst, task Wirst, session 1\n"
                           "remove 0, again 1202\n"
                           "error 1202\n"
                           "queues 0: 0 0 0\n"
                           "queue 2150, level 124\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

// A long name, which the layer keeps on its heap once it has copied it, opens as well.
TEST(Shell, APrivateProfileKeepsItsValuesApart) {
    // Each name gets a sandbox of its own, in which the second run must replace the value of the
    // first. The second close fails and leaves the error 1115, in hexadecimal.
    for (const std::string name : {"own.ini", "a_private_profile_with_a_long_name.ini"}) {
        SCOPED_TRACE(name);
        Sandbox sandbox;
        EXPECT_EQ(sandbox.Run(TestModule("shell/PROFILES.EXE"), {"kept", name}).out,
                  "own kept, user none, closed 1, again 0 1115\n");
        EXPECT_EQ(sandbox.Run(TestModule("shell/PROFILES.EXE"), {"other", name}).out,
                  "own other, user none, closed 1, again 0 1115\n");
    }
    // The second run gets no argument and writes nothing, so the value it prints must come from
    // the profile that the first run left.
    Sandbox sandbox;
    sandbox.Run(TestModule("shell/PROFILES.EXE"), {"kept"});
    EXPECT_EQ(sandbox.Run(TestModule("shell/PROFILES.EXE")).out,
              "own kept, user none, closed 1, again 0 1115\n");
}

// The program starts itself with the argument 3, and that copy returns '3' - '0' = 3. The notice
// is handled in the message loop, which begins after the first two lines are printed, so its line
// comes last.
TEST(Shell, AStartedProgramsEndIsTold) {
    Sandbox sandbox;
    const Screen screen(sandbox);
    const Outcome outcome = sandbox.Run(TestModule("shell/STARTER.EXE"));
    EXPECT_EQ(outcome.out, "started 1\n"
                           "terminate none 0 1533\n"
                           "ended with 3\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

// The sizes come after the face in the tab order, and Enter in the list chooses.
TEST(Shell, TheFontDialogHandsBackTheChosenSize) {
    Sandbox sandbox;
    Screen screen(sandbox);
    // Started and not run, because the keys have to arrive while the dialog is open. Being
    // declared last, the process is destroyed before the screen and the sandbox.
    Process program = sandbox.Start(TestModule("shell/FONTS.EXE"));
    screen.Await("Fonts");
    screen.Press("Tab Down Return");
    const Outcome outcome = program.Finish();
    // The family buffer has eight bytes, so DejaVu Sans is cut to seven characters, the last a
    // space, while the face name is whole.
    EXPECT_EQ(outcome.out, "1: 1, 14 points, DejaVu , face DejaVu Sans of 26 pels\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST(Shell, DragBlocksKeepTheirItemsAndStrings) {
    Sandbox sandbox;
    const Outcome outcome = sandbox.Run(TestModule("shell/DRAGS.EXE"));
    EXPECT_EQ(outcome.out, "items 2 of 36 bytes\n"
                           "set 1\n"
                           "id 7, name a.t of 3, same handle 1\n"
                           "DRM_PRINT,DRF_UNKNOWN 1\n"
                           "DRM_DDE,DRF_RTF 1\n"
                           "DRM_DDE,DRF_TEXT 0\n"
                           "DRM_OS2FILE,any 1\n"
                           "past the end 1, error 1208\n"
                           "dropped on 0\n"
                           "left 0 and 5\n"
                           "freed 1, again 0\n"
                           "transfer 28, freed 1\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

} // namespace
