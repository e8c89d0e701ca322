// Running the console front ends.
#pragma once

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

#include "tests/support/sandbox.h"

struct Console : testing::Test, Sandbox {
    // Checks the exit code and returns what follows the banner. Blanks separate the arguments.
    std::string Tool(const std::string& name, const std::string& line, int exitCode) {
        std::istringstream words(line);
        const Outcome outcome = RunTool(name, {std::istream_iterator<std::string>(words), {}});
        // A fatal ASSERT cannot be used in a function that returns a value, so the test goes on
        // after a wrong exit code; the line and both output streams are added to the failure.
        EXPECT_EQ(outcome.exitCode, exitCode) << line << "\n" << outcome.out << outcome.err;
        return AfterBanner(outcome.out);
    }

    std::string Varnok(const std::string& line, int exitCode = 0) {
        return Tool("varnok", line, exitCode);
    }

    std::string Vnkcheck(const std::string& line, int exitCode = 0) {
        return Tool("vnkcheck", line, exitCode);
    }

    // Cuts after the first blank line. Output without one comes back whole, so a missing banner
    // does not hide the text.
    static std::string AfterBanner(const std::string& out) {
        const size_t end = out.find("\n\n");
        return end == out.npos ? out : out.substr(end + 2);
    }

    void Store(const std::string& key, const std::string& text) {
        EXPECT_EQ(Sandbox::Run(TestModule("console/STORE.EXE"), {key, text}).exitCode, 0);
    }

    // A key that the profile does not hold comes back as the text "absent".
    std::string Stored(const std::string& key) {
        return Sandbox::Run(TestModule("console/STORE.EXE"), {key}).out;
    }
};
