// The formatters. The cases and their expected lines are in the programs.
#include <gtest/gtest.h>

#include "tests/support/trace.h"

// Each group of formatters has a program of its own, so one that breaks off leaves the results of
// the others standing. Within a program the checks run one after another and share the test
// memory, which is cleared after each. A new case goes into the program; the tests here stay as
// they are.
TEST(RuntimeFormatters, ValuesStringsAndDumps) {
    RunFormatterChecks(TestModule("runtime/SCALARS.EXE"), 32);
}

TEST(RuntimeFormatters, Geometry) {
    RunFormatterChecks(TestModule("runtime/GEOMETRY.EXE"), 32);
}

TEST(RuntimeFormatters, FontsBitmapsAndBundles) {
    RunFormatterChecks(TestModule("runtime/GRAPHICS.EXE"), 32);
}

TEST(RuntimeFormatters, SpoolerBuffers) {
    RunFormatterChecks(TestModule("runtime/SPOOLER.EXE"), 32);
}

TEST(RuntimeFormatters, ControlProgram) {
    RunFormatterChecks(TestModule("runtime/CONTROL.EXE"), 32);
}

TEST(RuntimeFormatters, FilesAndPipes) {
    RunFormatterChecks(TestModule("runtime/FILES.EXE"), 32);
}

TEST(RuntimeFormatters, Terminal) {
    RunFormatterChecks(TestModule("runtime/TERMINAL.EXE"), 32);
}

TEST(RuntimeFormatters, Shell) {
    RunFormatterChecks(TestModule("runtime/SHELL.EXE"), 32);
}

TEST(RuntimeFormatters, Windows) {
    RunFormatterChecks(TestModule("runtime/WINDOWS.EXE"), 32);
}
