// A trace file held within a length.
#include "tests/runtime/counted_calls.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Holds the trace of CALLS.EXE to a length and checks how the text lies in the file afterwards.
// RunWrapped first fills the file with twice the limit, so the tests also show that old contents
// go. After a wrap the newest records stand at the front, followed by the closing lines, the
// banner, a note that counts the wraps, and what is left of the older records. LongRecord rebuilds
// the record that the "long" step writes, for comparison.
std::string RunWrapped(Sandbox& box, ULONG limit, const Sandbox::Arguments& steps) {
    SetOptions(box, {{LevelOption, 2}, {WrappingOption, limit}});
    WriteFile(box.Folder() / "CALLS.TRC", std::string(2 * limit, '?'));
    EXPECT_EQ(box.Run(box.Install(CallsProgram), steps).exitCode, 0);
    return ReadTrace(box, CallsProgram);
}

std::string LongRecord(unsigned lines) {
    std::string record = "\n< VARNOK: long >\n";
    for (unsigned i = 0; i < lines; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "          |   0x%04X\n", i);
        record += line;
    }
    return record;
}

} // namespace

// The padding makes the closing lines end at different places in the older text.
TEST(RuntimeWrapping, TheNewestRecordsComeFirstAndTheOlderLinesStayWhole) {
    for (const unsigned padding : {0, 1, 2, 3, 4, 5, 6, 7}) {
        Sandbox box;
        const std::string trace =
            Masked(RunWrapped(box, 4096, {"repeat", "70", "long", std::to_string(padding)}));
        EXPECT_LE(fs::file_size(box.Folder() / "CALLS.TRC"), 4096u);

        std::string all;
        for (unsigned i = 0; i < 70; ++i)
            all += CallRecords("Counted", i);
        all += LongRecord(padding);

        const std::string note =
            "\n< VARNOK: Trace information lost due to log file wrapping 2 times >\n";
        const size_t stop = trace.find("\nCALLS.EXE (PPPP) stopping");
        const size_t noteStart = trace.find(note);
        // A missing note makes noteStart npos, the largest value, which passes here and is caught
        // by the next line.
        ASSERT_LT(stop, noteStart);
        ASSERT_NE(noteStart, std::string::npos) << trace;
        EXPECT_THAT(trace.substr(stop),
                    ContainsRegex("yyyy\n\nVarnock Version.*-F 4096.*starting at"));

        // Spaces cover the rest of the line that the note cut into, up to its newline, so that the
        // older text goes on with a whole line.
        const size_t blankEnd = trace.find_first_not_of(' ', noteStart + note.size());
        ASSERT_EQ(trace[blankEnd], '\n');
        // The older part followed by the newest part must be the tail of everything written:
        // records are lost only from the beginning, with no gap where the two parts meet.
        EXPECT_THAT(all, testing::EndsWith(trace.substr(blankEnd + 1) + trace.substr(0, stop)));
        // This match includes the newline before the older text, which proves that the text begins
        // at the start of a line.
        EXPECT_THAT(all, HasSubstr(trace.substr(blankEnd)));
    }
}

TEST(RuntimeWrapping, ARecordLongerThanTheLimitIsReplacedByANote) {
    // By 20 + 22 * lines, 200 lines make 4420 bytes, just over the limit of 4096, and 20000 lines
    // make 440020.
    for (const unsigned lines : {200, 20000}) {
        Sandbox box;
        const std::string trace = RunWrapped(box, 4096, {"long", std::to_string(lines)});
        EXPECT_THAT(trace,
                    StartsWith("\n< VARNOK: API entry/exit information lost because length (" +
                               std::to_string(20 + 22 * lines) +
                               ") greater than log file wrapping length >\n\nCALLS.EXE"));
        EXPECT_THAT(trace, HasSubstr("wrapping 1 time >"));
        EXPECT_LT(trace.size(), 4096u);
    }
}

TEST(RuntimeWrapping, ARecordLargerThanTheBufferMovesToTheFrontWhole) {
    Sandbox box;
    // The long record has 20 + 22 * 9000 = 198020 bytes. That is within 204800, but not behind the
    // 100 calls, so the file wraps once before it.
    const std::string trace = RunWrapped(box, 204800, {"repeat", "100", "long", "9000"});
    EXPECT_TRUE(trace.starts_with(LongRecord(9000) + "\nCALLS.EXE ("));
    // The record and the closing lines cover all that the calls had written, so nothing is left
    // behind the note.
    EXPECT_TRUE(trace.ends_with("wrapping 1 time >\n"));
}

// The upper half of the length has a key of its own, which earlier versions never wrote.
TEST(RuntimeWrapping, ALengthPastFourGigabytesTakesBothHalves) {
    Sandbox box;
    SetOptions(box, {{LevelOption, 2}, {WrappingOption, 4096}, {WrappingHighOption, 1}});
    EXPECT_EQ(box.Run(box.Install(CallsProgram), {"repeat", "70"}).exitCode, 0);
    const std::string trace = ReadTrace(box, CallsProgram);
    // The sum is 4294967296 + 4096. With the lower half alone, the 70 calls would wrap as they do
    // in the first test.
    EXPECT_THAT(trace, HasSubstr(" -F 4294971392 "));
    EXPECT_THAT(trace, testing::Not(HasSubstr("wrapping")));
    EXPECT_EQ(Occurrences(trace, "Counted Exit"), 70u);
}
