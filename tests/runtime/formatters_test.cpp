// The formatters. The cases and their expected lines are in the programs.
#include <gtest/gtest.h>

#include "tests/support/trace.h"

TEST(RuntimeFormatters, ValuesStringsAndDumps) {
    RunFormatterChecks(TestModule("runtime/SCALARS.EXE"), 32);
}

TEST(RuntimeFormatters, Geometry) {
    RunFormatterChecks(TestModule("runtime/GEOMETRY.EXE"), 32);
}

TEST(RuntimeFormatters, ControlProgram) {
    RunFormatterChecks(TestModule("runtime/CONTROL.EXE"), 32);
}

TEST(RuntimeFormatters, FilesAndPipes) {
    RunFormatterChecks(TestModule("runtime/FILES.EXE"), 32);
}
