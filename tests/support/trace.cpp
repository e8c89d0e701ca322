/*
 * Puts trace options into a sandbox's profile, runs programs there and turns their trace files
 * into text that can be compared. Reading goes in three steps: ReadTrace checks and drops the
 * carriage returns, Records cuts out what lies between the start and stop lines, and Masked
 * replaces what varies. RunTraced and RunFormatterChecks chain all three.
 */
#include "tests/support/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

void WriteProfile(Sandbox& box, const Sandbox::Arguments& keysAndTexts) {
    const Outcome outcome = box.Run(TestModule("SETOPT.EXE"), keysAndTexts);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
}

// Keeps empty parts, so n separators give n + 1 parts and a text without any comes back whole.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + separator.size()) {
        end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

} // namespace

std::string OptionText(ULONG value) {
    // sizeof counts the closing null too: 850 becomes the ten characters 0x00000352 and fits
    // exactly.
    char text[sizeof "0x00000000"];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

void SetOptions(Sandbox& box, const Settings& settings) {
    Sandbox::Arguments arguments;
    for (const auto& [option, value] : settings)
        arguments.insert(arguments.end(), {option.key, OptionText(value)});
    WriteProfile(box, arguments);
}

void SetOptionText(Sandbox& box, const Option& option, const std::string& text) {
    WriteProfile(box, {option.key, text});
}

std::string ReadTrace(const Sandbox& box, const fs::path& program) {
    const std::string raw = ReadFile(box.Folder() / program.filename().replace_extension(".TRC"));
    for (size_t at = raw.find('\n'); at != std::string::npos; at = raw.find('\n', at + 1)) {
        if (at == 0 || raw[at - 1] != '\r') {
            ADD_FAILURE() << "a line feed without a carriage return at offset " << at;
            break;
        }
    }
    return WithoutCarriageReturns(raw);
}

std::string Records(const std::string& trace) {
    const size_t start = trace.find(") starting at ");
    // A missing start line makes this search begin at npos and fail as well, so one test covers
    // both lines.
    const size_t stop = trace.find(") stopping at ", start);
    if (stop == std::string::npos) {
        ADD_FAILURE() << "no start line and stop line in:\n" << trace.substr(0, 4000);
        return {};
    }
    const size_t first = trace.find('\n', start) + 1;
    return trace.substr(first, trace.rfind('\n', stop) - first);
}

std::string Masked(std::string text) {
    static const std::pair<std::regex, std::string> masks[] = {
        {std::regex(R"(\d\d:\d\d:\d\d\.\d\d)"), "hh:mm:ss.cc"},
        {std::regex(R"( on \d\d/\d\d/\d{4})"), " on mm/dd/yyyy"},
        {std::regex(R"(\n[0-9A-F]{4}( [0-9A-F]{4} \|))"), "\nPPPP$1"},
        {std::regex(R"((PID |PROC|\.EXE \()[0-9A-F]{4})"), "$1PPPP"},
        {std::regex(R"(0x[0-9A-F:]+ (\(\S+ [0-9A-F]{4}):[0-9A-F]{8}\))"), "ADDRESS $1:OFFSET)"},
        {std::regex(R"(Return Address = 0x[0-9A-F:]+)"), "Return Address = ADDRESS"},
    };
    // The order matters: the offset in parentheses must be masked while the address before it is
    // still a number. The last mask then takes the return addresses that have no module behind
    // them.
    for (const auto& [pattern, mask] : masks)
        text = std::regex_replace(text, pattern, mask);
    return text;
}

std::string RunTraced(Sandbox& box, const fs::path& program, const Sandbox::Arguments& arguments) {
    const Outcome outcome = box.Run(box.Install(program), arguments);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    // Only the file name of the path counts here, so the original path leads to the trace of the
    // installed copy.
    return Masked(Records(ReadTrace(box, program)));
}

void RunFormatterChecks(const fs::path& program, ULONG bufferLength,
                        const Sandbox::Arguments& arguments) {
    Sandbox box;
    SetOptions(box, {{LevelOption, ContentsLevel}, {BufferLengthOption, bufferLength}});
    const Outcome outcome = box.Run(box.Install(program), arguments);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;

    std::string records = Masked(Records(ReadTrace(box, program)));
    // Without the ten blanks and the bar, the records read like the text that the program printed
    // itself.
    records = std::regex_replace(records, std::regex(R"(\n {10}\| )"), "\n");
    const std::string checkStart = "\n< VARNOK: ";
    // Part 0 is what precedes the first check; after it, equal indexes mean the same check.
    const std::vector<std::string> expected = Split(outcome.out, checkStart);
    const std::vector<std::string> actual = Split(records, checkStart);
    EXPECT_GT(expected.size(), 1u) << "the program made no checks";
    EXPECT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]);
}
