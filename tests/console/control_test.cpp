/*
 * Pauses and resumes tracing, first through the stored flags alone and then with two live programs
 * that print their information level for each byte sent to them. Bit 0 of the stored flags means
 * paused.
 */
#include "tests/console/console.h"

using Controller = Console;

TEST_F(Controller, RecordsTheStateWhenNothingRuns) {
    const std::string nobody = "  No active trace-enabled applications\n";
    // The extra bit 0x100 shows that pausing and resuming change bit 0 alone: the flags go to
    // 0x101 and back to 0x100.
    Store("Trace Control Flags", "0x00000100");
    EXPECT_EQ(Varnok("-RESUME"), "Tracing already resumed\n");
    EXPECT_EQ(Varnok("-PAUSE -RESUME"), "Tracing paused\n" + nobody);
    EXPECT_EQ(Stored("Trace Control Flags"), "0x00000101");
    EXPECT_EQ(Varnok("-PAUSE"), "Tracing already paused\n");
    EXPECT_EQ(Varnok("-RESUME"), "Tracing resumed\n" + nobody);
    EXPECT_EQ(Stored("Trace Control Flags"), "0x00000100");
}

TEST_F(Controller, PausesAndResumesTwoRunningPrograms) {
    // Stored before the programs start, since they are expected to be at level 2 from the
    // beginning.
    Varnok("-C ON -L 2");
    std::vector<Process> programs;
    std::vector<std::string> names;
    for (const std::string name : {"ONE.EXE", "TWO.EXE"}) {
        programs.push_back(Start(Install(TestModule("console/LEVEL.EXE"), name)));
        ASSERT_TRUE(programs.back().WaitForOutput("\n"));
        // The first line of LEVEL.EXE is its process id in four hexadecimal digits, as the
        // controller prints it.
        names.push_back("\\" + name + " (PID " + programs.back().Output().substr(0, 4) + ") ");
    }

    // The controller waits only so long, which on a loaded machine may not be long enough.
    const auto bothAnswer = [&](const char* option, const char* state, const char* flagsBefore) {
        return WaitUntil([&] {
            // Put back before each attempt, because a controller that finds the state already
            // reached says so and names no program.
            Store("Trace Control Flags", flagsBefore);
            const std::string out = Varnok(option);
            return std::ranges::all_of(names, [&](const std::string& name) {
                return out.find(name + state + "\n") != out.npos;
            });
        });
    };
    // Each call needs a tag of its own, or an answer to an earlier call could satisfy the wait.
    const auto expectLevel = [&](const std::string& tag, const char* level) {
        for (const Process& program : programs) {
            program.Send(tag);
            EXPECT_TRUE(program.WaitForOutput(tag + ": level " + level)) << program.Output();
        }
    };
    expectLevel("a", "2");
    ASSERT_TRUE(bothAnswer("-PAUSE", "paused", "0x00000000"));
    expectLevel("b", "0");
    ASSERT_TRUE(bothAnswer("-RESUME", "resumed", "0x00000001"));
    expectLevel("c", "2");
}
