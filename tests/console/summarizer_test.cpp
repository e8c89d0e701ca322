/*
 * Feeds hand-made trace text to the summarizer and compares the list of APIs and their counts. A
 * call is an entry record, an exit record and a return code line after the exit, which carries the
 * verdict; the helpers build these pieces and the cases join them in and out of order. The other
 * tests look at the warning for gaps in a trace and at input of great size.
 */
#include "tests/console/console.h"

namespace {

struct Summarizer : Console {
    std::string Summary(const std::string& trace) {
        WriteFile(Folder() / "a.trc", trace);
        return Varnok("-S a.trc");
    }
};

// Starts with a line break, so that a blank line parts the record from a piece that ended its own
// line.
std::string Entry(const std::string& label) {
    return "\r\n0012 0001 | " + label + " Entry, Return Address = 0x00010000\r\n";
}

std::string Exit(const std::string& label) {
    return "\r\n0012 0001 | " + label + " Exit\r\n";
}

const std::string Pass = "     PASS | Return code: 0\r\n";
const std::string Fail = "     FAIL | Return code: 6\r\n";
// A return code with an empty verdict column counts as indeterminate.
const std::string NoStatus = "          | Return code: ULONG = 0x00000000\r\n";
const std::string Detail = "          | Parameter 1: HFILE = 0x00000001\r\n";

} // namespace

TEST_F(Summarizer, CountsCallsByVerdict) {
    // Labels are cut to 111 characters, so the "one" behind them disappears from the report.
    const std::string longest(111, 'L');
    // The second case has four entries and three exits, which leaves one call without return.
    // Labels that differ only in case are counted together under the spelling met first, yet the
    // list is sorted by character code, so DosX precedes Dosa and dos32write comes last. Among the
    // wrapped files, the exit of B is left out because B has no entry.
    const std::pair<std::string, std::string> cases[] = {
        {"", "None"},
        {Entry("A") + Detail + Exit("A") + Pass + Entry("A") + Exit("A") + Fail + Entry("A") +
             Exit("A") + NoStatus + Entry("A"),
         "A (1 Pass, 1 Fail, 1 Indeterminate, 1 No Return)"},
        {Entry("Dosa") + Entry("dos32write") + Entry("DosX") + Entry("Dos32Write"),
         "DosX (1 No Return)\n  Dosa (1 No Return)\n  dos32write (2 No Return)"},
        {Entry(longest + "one") + Exit(longest + "one") + Pass, longest + " (1 Pass)"},
        {"1 2 | A Entry\n1 2 | A Exit\nFAIL | Return code: 1", "A (1 Fail)"},

        // What follows an exit is no verdict unless it is a return code.
        {Entry("A") + Exit("A") + Detail, "A (1 No Return)"},
        {Entry("A") + Exit("A") + Entry("B").substr(2), "A (1 No Return)\n  B (1 No Return)"},

        // Wrapped files.
        {Entry("A") + Exit("A") + Pass + Exit("A") + Pass + Exit("B") + Fail, "A (2 Pass)"},
        {Exit("A") + Fail + Entry("A"), "A (1 Fail)"},
        {Exit("A") + Fail + Entry("A") + Entry("B"), "A (1 No Return)\n  B (1 No Return)"},
    };
    for (const auto& [trace, apis] : cases)
        EXPECT_EQ(Summary(trace), "Used APIs:\n  " + apis + "\n") << trace;
}

TEST_F(Summarizer, WarnsOfGaps) {
    const std::string none = "Used APIs:\n  None\n";
    for (const std::string note : {"API entry/exit information lost", "Trace information lost",
                                   "Pausing trace", "Resuming trace"})
        EXPECT_EQ(Summary("\r\n< VARNOK: " + note + " >\r\n"),
                  "VARNOK: Summarization may not be accurate due to lost API entries/exits, "
                  "pausing/resuming trace, or file wrapping\n\n" +
                      none);
    // A trace that was paused from the start has no gap in it, so this note gives no warning.
    EXPECT_EQ(Summary("\r\n< VARNOK: Tracing initially paused >\r\n"), none);
}

TEST_F(Summarizer, TakesManyLabelsAndLinesLongerThanItsBuffer) {
    // One line of 200,000 characters with no break in it; the line break that begins the first
    // entry ends it.
    std::string trace = std::string(200'000, 'x');
    std::string expected = "Used APIs:\n";
    // Numbers of five digits throughout, so the sorted order of the labels is also the order in
    // which they are made.
    for (int number = 10'000; number < 30'000; ++number) {
        const std::string label = "Api" + std::to_string(number);
        trace += Entry(label) + Exit(label) + Pass;
        expected += "  " + label + " (1 Pass)\n";
    }
    EXPECT_TRUE(Summary(trace) == expected);
}
