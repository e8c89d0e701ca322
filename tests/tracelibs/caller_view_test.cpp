// What a caller can see of a traced call is what it sees of the untraced one.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "common/api_group_bits.h"
#include "tests/tracelibs/stand_in.h"

namespace {

struct Sight {
    std::string registers;                // a line for each call
    std::map<std::string, int> stack;     // by label: the bytes of its stack that a call used
    std::map<std::string, int> arguments; // and the bytes of its arguments
};

// The system's gate takes this much of a 16-bit caller's stack below its return address. An entry
// that the system lacks returns from a stub that takes none, but a wrapper needs some.
constexpr int GateDepth16 = 48;
constexpr int FarReturnBytes = 4;

Sight SightOf(const std::string& output) {
    Sight sight;
    const std::regex stackLine(R"((\w+): stack (\d+) for (\d+))");
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, stackLine))
            sight.stack[match[1]] = std::stoi(match[2]),
            sight.arguments[match[1]] = std::stoi(match[3]);
        else
            sight.registers += line + "\n";
    }
    return sight;
}

} // namespace

TEST(CallerView, A16BitCallerFindsWhatTheUntracedCallLeavesIt) {
    Sandbox box;
    const Outcome plain = box.Run(box.Install(TestModule("OBSERVE16.EXE"), "PLAIN.EXE"));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const Sight untraced = SightOf(plain.out);
    ASSERT_EQ(untraced.stack.size(), 9u) << plain.out;

    const fs::path program = Enable(box, TestModule("OBSERVE16.EXE"));
    const Settings cases[]{
        {{LevelOption, 1}},
        {{LevelOption, 2}},
        {{LevelOption, 3}},
        {{LevelOption, 3}, {DosGroupsOption, 0}},
    };
    for (const Settings& settings : cases) {
        SCOPED_TRACE(testing::Message() << "level " << settings[0].second << ", groups "
                                        << (settings.size() > 1 ? "off" : "on"));
        SetOptions(box, settings);
        const Outcome outcome = box.Run(program);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        const Sight traced = SightOf(outcome.out);
        EXPECT_EQ(traced.registers, untraced.registers);
        for (const auto& [label, bytes] : untraced.stack)
            EXPECT_LE(traced.stack.at(label),
                      std::max(bytes, untraced.arguments.at(label) + FarReturnBytes + GateDepth16))
                << label;
    }
}
