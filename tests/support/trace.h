// Setting trace options, running a traced program and reading what it left.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/trace_flags.h"
#include "common/trace_options.h"
#include "tests/support/sandbox.h"

// SetOptions(box, {{LevelOption, 3}, {TraceFlagsOption, TimeStamping}}). VARNOK is not involved.
using Settings = std::vector<std::pair<Option, ULONG>>;
void SetOptions(Sandbox& box, const Settings& settings);
std::string OptionText(ULONG value); // as the profile holds it
void SetOptionText(Sandbox& box, const Option& option, const std::string& text);

// The trace that a program in the working folder wrote. Checks that every line ends in CR LF, and
// leaves the carriage returns out.
std::string ReadTrace(const Sandbox& box, const fs::path& program);

// What stands between the first start line and the stop line, both of which must be there. Every
// record begins with an empty line, as a raw string does when it starts on a line of its own.
std::string Records(const std::string& trace);

// Replaces what differs from run to run or from build to build:
//
//     PPPP 0001 | Dos32Sleep Entry at hh:mm:ss.cc, Return Address = ADDRESS (TOOL 0001:OFFSET)
//     TOOL.EXE (PPPP) starting at hh:mm:ss.cc on mm/dd/yyyy
//
// Other addresses stay: data placed with tests/programs/test_memory.h has the same ones every time.
std::string Masked(std::string text);

// Copies the program into the working folder, runs it, expects it to succeed, and returns its
// records, masked.
std::string RunTraced(Sandbox& box, const fs::path& program,
                      const Sandbox::Arguments& arguments = {});

// Runs a program written with tests/programs/formatter_check.h, at level 3 and with the given
// "Maximum Buffer Length", and fails the test for each of its checks that comes out differently.
void RunFormatterChecks(const fs::path& program, ULONG bufferLength,
                        const Sandbox::Arguments& arguments = {});
