// Another thread frees the memory that a traced call shows while the call's record is written.
#include "tests/console/console.h"
#include "tests/support/trace.h"

using testing::AnyOf;
using testing::StartsWith;

namespace {

constexpr char Note[] = "\n\n< VARNOK: Remaining information lost because memory at 0x";

struct Racing : Console {
    void SetUp() override {
        Install(TestModule("faults/RACING.EXE"));
        Varnok("-ON -DOSCALLS RACING.EXE");
        // Untraced, the freeing thread never waits for the other's records: it frees in the middle
        // of them, and often.
        Varnok("-L 3 -B ALL -D FILE");
    }
};

// The entry record that a note ends is that of a call whose exit record follows it whole.
struct CutRecord {
    std::string label;
    std::string lastLine;
};

CutRecord CheckedRecordBefore(const std::string& trace, size_t note) {
    const size_t start = trace.rfind("\n\n", note - 1) + 2;
    const size_t lastLine = trace.rfind('\n', note - 1) + 1;
    const size_t labelStart = trace.find(" | ", start) + 3;
    const std::string label = trace.substr(labelStart, trace.find(' ', labelStart) - labelStart);
    EXPECT_EQ(trace.substr(trace.find(' ', labelStart), 7), " Entry,");

    const size_t next = trace.find(">\n\n", note) + 3;
    const std::string exit = " | " + label + " Exit\n";
    EXPECT_EQ(trace.substr(trace.find(" | ", next), exit.size()), exit);
    return {label, trace.substr(lastLine, note - lastLine)};
}

} // namespace

// The program's own handler sees nothing, and each call keeps both of its records.
TEST_F(Racing, AFaultInARecordEndsTheRecordAndNotTheProgram) {
    // A third each are 32-bit and 16-bit writes, and copies. A guard page faults far more often.
    for (const auto& [how, calls] : {std::pair{"free", 30000}, {"guard", 3000}}) {
        SCOPED_TRACE(how);
        bool hasCutDump = false;
        bool hasCutString = false;
        bool hasCut16 = false;
        // A fault that arrives after the other thread has made the page an ordinary one again is
        // no fault at all, so guard pages cut fewer records than their number suggests.
        for (int run = 0; run < 60 && !(hasCutDump && hasCutString && hasCut16); ++run) {
            fs::remove(Folder() / "RACING.TRC");
            const Outcome outcome =
                Sandbox::Run(Folder() / "RACING.EXE", {std::to_string(calls), how});
            ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
            ASSERT_EQ(outcome.out, "exceptions 0, own 1\n");

            const std::string trace = ReadTrace(*this, Folder() / "RACING.EXE");
            for (const auto& [label, count] : {std::pair{"Dos32Copy", calls / 3},
                                               {"Dos16Write", calls / 3},
                                               {"Dos32Write", calls / 3 + 1}}) {
                const std::string part = " | " + std::string(label);
                EXPECT_EQ(Occurrences(trace, part + " Entry,"), count) << label;
                EXPECT_EQ(Occurrences(trace, part + " Exit\n"), count) << label;
            }

            for (size_t note = trace.find(Note); note != trace.npos;
                 note = trace.find(Note, note + 1)) {
                const auto [label, lastLine] = CheckedRecordBefore(trace, note);
                if (label == "Dos32Write" || label == "Dos16Write") {
                    EXPECT_THAT(lastLine, AnyOf(StartsWith("          |   0x00"),
                                                StartsWith("          | Parameter 2: PVOID = ")));
                    hasCutDump = true;
                    hasCut16 |= label == "Dos16Write";
                } else {
                    EXPECT_EQ(label, "Dos32Copy");
                    EXPECT_THAT(lastLine, AnyOf(StartsWith("          | Parameter 1: PSZ = "),
                                                StartsWith("          | Parameter 2: PSZ = ")));
                    hasCutString = true;
                }
            }
            EXPECT_EQ(Occurrences(Varnok("-S RACING.TRC"), "may not be accurate"), 0u);
        }
        EXPECT_TRUE(hasCutDump);
        EXPECT_TRUE(hasCutString);
        EXPECT_TRUE(hasCut16);
    }
}
