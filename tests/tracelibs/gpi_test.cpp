// ZZGPI: the rules for PASS, the sources of counts, option bits, groups and gated entries.
// Calls are written as programs/call_api.cpp describes. A # in a label stands for both forms.
#include <gmock/gmock.h>

#include <iterator>
#include <regex>
#include <sstream>

#include "common/api_group_bits.h"
#include "tests/tracelibs/stand_in.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

std::string Replaced(const std::string& text, const char* pattern, const char* replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

// "Gpi#Box 0 7" gives Gpi32Box and Gpi16Box with the same arguments; a call without a # comes back
// alone.
std::vector<std::string> FormsOf(const std::string& call) {
    if (call.find('#') == call.npos)
        return {call};
    return {Replaced(call, "#", "32"), Replaced(call, "#", "16")};
}

struct Traced {
    std::string output;
    std::string records; // without return addresses and the prefix of detail lines
};

// Call needs a program, which comes from Prepare or from the test itself. Prepare may be called
// again in the same test to go on at another level.
class Gpi : public testing::Test {
protected:
    void Prepare(ULONG level) {
        UseStandIns(box, level, {"PMGPI"});
        program = box.Install(TestModule("CALLAPI.EXE"));
    }

    // The words of the call become the arguments of the program: "Gpi32Erase 2 7" makes three. The
    // trace is deleted once it is read, so a later call in the same sandbox cannot be judged by
    // these records.
    Traced Call(const std::string& call) {
        std::istringstream words(call);
        const Outcome outcome = box.Run(program, {std::istream_iterator<std::string>(words), {}});
        EXPECT_EQ(outcome.exitCode, 0) << call << ": " << outcome.out << outcome.err;
        const std::string records = Masked(Records(ReadTrace(box, program)));
        fs::remove(fs::path(program).replace_extension(".TRC"));
        // The dot does not match a line feed, so the first alternative removes a return address
        // only to the end of its line.
        return {outcome.out, Replaced(records, R"(, Return Address.*| {10}\| )", "")};
    }

    // What the last record with a line for the parameter shows of it. The expected text is written
    // with flat addresses.
    struct Shown {
        const char* call;
        int parameter;
        std::string text;
    };

    // Runs every form of each call at level 3 and compares what one parameter shows, so a row of
    // the table needs only the call, the number and the text.
    void ExpectShown(std::initializer_list<Shown> cases) {
        Prepare(3);
        for (const auto& [calls, parameter, text] : cases) {
            for (const std::string& call : FormsOf(calls)) {
                const std::string records = Call(call).records;
                // A parameter may stand in the Entry record and again in the Exit record.
                // Searching from the end takes the later line, where outputs have their contents.
                const size_t line = records.rfind("Parameter " + std::to_string(parameter) + ":");
                ASSERT_NE(line, records.npos) << call;
                // The type before the equals sign is skipped, so one expected text can serve both
                // forms.
                const std::string rest = records.substr(records.find(" = ", line) + 3);
                const bool is16 = call.substr(3, 2) == "16";
                // The pattern cuts at the next parameter, at an empty line or at the end, which
                // leaves the value and its indented contents. For a 16-bit call the expected
                // addresses are rewritten: 0x05000100 becomes 0x2807:0100.
                EXPECT_EQ(Replaced(rest, R"(\n(Parameter|\n|$)[\s\S]*)", ""),
                          is16 ? Replaced(text, "0x0500", "0x2807:") : text)
                    << call;
            }
        }
    }

    Sandbox box;
    fs::path program;
};

std::string Dump(const std::string& address, std::string bytes, const std::string& characters) {
    // Sixteen bytes take 47 columns, two digits each and 15 blanks between them. Padding to that
    // width puts the characters in the same column however few bytes there are.
    bytes.resize(3 * 16 - 1, ' ');
    return "\n  " + address + ":  " + bytes + "  " + characters;
}

// The fields are indented by four blanks, as for an element of an array; the test of the option
// bits halves that for a single rectangle.
constexpr char FirstRectangle[] = R"(
    xLeft = 0x00000001
    yBottom = 0x00000002
    xRight = 0x00000003
    yTop = 0x00000004)";

TEST_F(Gpi, EachRuleKnowsItsFailure) {
    // The number after the label is what the API returns. A LONG of 0x10000 passes, but the 16-bit
    // BOOL of Gpi16Erase keeps only the low word, 0, and fails. In the same way 0x10001 comes out
    // as 1 and passes. Failure is not the same value everywhere: -1 fails for QueryPel but is a
    // colour for QueryColor, which fails at -255, and 0 fails for DevEscape but passes for
    // Dev32PostEscape.
    const struct {
        const char* call;
        const char* verdict;
        const char* value;
    } cases[]{
        {"Gpi#Box 0 7 1 0 0 0", "FAIL", "LONG = 0x00000000"},
        {"Gpi#Box 0x10000 7 1 0 0 0", "PASS", "LONG = 0x00010000"},
        {"Gpi32Erase 2 7", "PASS", "BOOL = 0x00000002"},
        {"Gpi16Erase 2 7", "PASS", "BOOL = 0x0002"},
        {"Gpi16Erase 0x10000 7", "FAIL", "BOOL = 0x0000"},
        {"Gpi16QueryCharBox 0x10001 7 0", "PASS", "BOOL = 0x00000001"},
        {"Gpi32QueryCp 850 7", "PASS", "ULONG = 0x00000352"},
        {"Gpi16QueryCp 850 7", "PASS", "USHORT = 0x0352"},
        {"Gpi#QueryPel -1 7 0", "FAIL", "LONG = 0xFFFFFFFF"},
        {"Gpi#QueryPel 0 7 0", "PASS", "LONG = 0x00000000"},
        {"Gpi#SetBitmap 0xFFFF 7 0", "PASS", "HBITMAP = 0x0000FFFF"},
        {"Gpi#QueryColor -255 7", "FAIL", "LONG = 0xFFFFFF01"},
        {"Gpi#QueryColor -1 7", "PASS", "LONG = 0xFFFFFFFF"},
        {"Dev#Escape 1 7 0 0 0 0 0", "PASS", "LONG = 0x00000001"},
        {"Dev#Escape 0 7 0 0 0 0 0", "FAIL", "LONG = 0x00000000"},
        {"Dev#Escape -1 7 0 0 0 0 0", "FAIL", "LONG = 0xFFFFFFFF"},
        {"Dev32PostEscape 0 0 0 0 0 0 0 0 0 0", "PASS", "LONG = 0x00000000"},
        {"Dev32PostEscape -2 0 0 0 0 0 0 0 0 0", "FAIL", "LONG = 0xFFFFFFFE"},
    };
    Prepare(1);
    for (const auto& [calls, verdict, value] : cases) {
        for (const std::string& call : FormsOf(calls)) {
            const std::string start = "\nPPPP 0001 | " + call.substr(0, call.find(' '));
            // At level 1 the records are compared whole, so a parameter line would fail the test
            // too.
            EXPECT_EQ(Call(call).records, start + " Entry\n" + start + " Exit\n     " + verdict +
                                              " | Return code: " + value + "\n");
        }
    }
}

TEST_F(Gpi, AnOutputIsShownOnlyAfterACallThatPassed) {
    Prepare(3);
    // 640 is 0x280 and 480 is 0x1E0. The Entry record shows only the address, since the contents
    // mean nothing before the call has returned.
    EXPECT_EQ(Call("Gpi16QueryPS 8 7 [640,480]").records, R"(
PPPP 0001 | Gpi16QueryPS Entry
Parameter 1: HPS = 0x00000007
Parameter 2: PSIZEL = 0x2807:0000

PPPP 0001 | Gpi16QueryPS Exit
     PASS | Return code: ULONG = 0x00000008
Parameter 2: PSIZEL = 0x2807:0000
  cx = 0x00000280
  cy = 0x000001E0
)");
    // The same numbers lie in memory, but the result 0 means failure, so the record ends at the
    // address.
    EXPECT_THAT(
        Call("Gpi32QueryPS 0 7 [640,480]").records,
        EndsWith("FAIL | Return code: ULONG = 0x00000000\nParameter 2: PSIZEL = 0x05000000\n"));
}

TEST_F(Gpi, CountsComeFromParametersAndConstants) {
    const std::string point = "\n  POINTL[ 0 ]: x = 0x00000001, y = 0x00000002";
    // More numbers are given than may be shown, so a count that is too large becomes visible.
    // PolyLine with a count of 1 leaves out 3 and 4, while PointArc takes two points and leaves
    // out 5. QuerySetIds shows 2 * 8 bytes. Three points of PolyFilletSharp go with one sharpness,
    // (3 - 1) / 2, and 0x18000 is printed as 0x0001.8000, which is 1.5.
    ExpectShown({
        {"Gpi#PolyLine 1 7 1 [1,2,3,4]", 3, "0x05000000" + point},
        {"Gpi16PolyLine 1 7 0x10001 [1,2]", 3, "0x05000000" + point},
        {"Gpi#PointArc 1 7 [1,2,3,4,5]", 2,
         "0x05000000" + point + "\n  POINTL[ 1 ]: x = 0x00000003, y = 0x00000004"},
        {"Gpi#QuerySetIds 1 7 2 0 [0x41,0,0x42] 0", 4,
         "0x05000000" + Dump("0x05000000", "41 00 00 00 00 00 00 00 42 00 00 00 00 00 00 00",
                             "A.......B.......")},
        {"Gpi32PolyFilletSharp 1 7 3 0 [0x18000,5]", 4, "0x05000000\n  0x05000000:  0x0001.8000"},
        {"Gpi32Scale 1 7 0 0 [1,2,3] 0", 4, "0x05000000\n  0x05000000:  0x0000.0001 0x0000.0002"},
        {"Gpi16Scale 1 7 0 0 [1,2,3] 0", 4, "0x05000000\n  0x05000000  0x0000.0001 0x0000.0002"},
        {"Gpi#Scale 1 7 0 0 0 0", 4, "NULL"},
        {"Gpi32SetCp 1 7 850", 2, "0x00000352"},
        {"Gpi16SetCp 1 7 850w", 2, "0x0352"},
    });
}

TEST_F(Gpi, CountsComeFromTheResult) {
    // 0x434241 lies in memory as 41 42 43, so a result of 2 shows AB, and -1 shows nothing.
    // CorrelateChain returns 3 at a depth of 1, which makes three pairs or six values, and the 7
    // stays out. The bitmap is 3 pels wide at 8 bits: 24 bits, rounded up to 32, are the 4 bytes
    // of one line.
    ExpectShown({
        {"Gpi#QueryElement 2 7 0 9 [0x434241]", 4,
         "0x05000000" + Dump("0x05000000", "41 42", "AB")},
        {"Gpi#QueryElement -1 7 0 9 [0x434241]", 4, "0x05000000"},
        {"Gpi#QueryLogColorTable 1 7 0 0 9 [5,6]", 5, "0x05000000\n  0x05000000:  0x00000005"},
        {"Gpi#QueryLogColorTable -2 7 0 0 9 [5,6]", 5, "0x05000000"},
        {"Gpi#CorrelateChain 3 7 0 0 9 1 [1,2,3,4,5,6,7]", 6,
         "0x05000000\n  0x05000000:  0x00000001 0x00000002 0x00000003 0x00000004"
         "\n  0x05000010:  0x00000005 0x00000006"},
        {"Gpi#QueryBitmapBits 1 7 0 9 [0x434241] [16,3,9,0x80001]", 4,
         "0x05000000" + Dump("0x05000000", "41 42 43 00", "ABC.")},
        // Asked for no forms, the API returns how many there are.
        {"Dev#QueryHardcopyCaps 3 7 0 0 [0]", 4, "0x05000000"},
    });
}

TEST_F(Gpi, CountsComeFromTheCallersMemory) {
    const std::string rectangle = std::string("0x05000100\n  RECTL[ 0 ]:") + FirstRectangle;
    // The areas in brackets lie 0x100 apart, so the first is at 0x05000000 and the second at
    // 0x05000100. When the count has no area, as with 0 or !, the buffer becomes the first one,
    // and only its address is shown. In QueryRegionRects the count is the third field: the third
    // number in the 32-bit form, and the third word, 1, of 0x90009, 0x90001 in the 16-bit form.
    ExpectShown({
        {"Gpi#QueryFonts 0 7 1 0 [1] 32 [0x41]", 6,
         "0x05000100\n  FONTMETRICS[ 0 ]:\n    szFamilyname = \"A\""},
        {"Gpi#QueryFonts 0 7 1 0 0 32 [0x41]", 6, "0x05000000"},
        {"Gpi#QueryFonts 0 7 1 0 ! 32 [0x41]", 6, "0x05000000"},
        {"Dev#QueryDeviceNames 1 7 0 [9] 0 0 [1] [0x41]", 7,
         "0x05000200" + Dump("0x05000200", "41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                             "A...............")},
        {"Gpi32QueryRegionRects 1 7 8 0 [9,9,1,9] [1,2,3,4]", 5, rectangle},
        {"Gpi16QueryRegionRects 1 7 8 0 [0x90009,0x90001,9] [1,2,3,4]", 5, rectangle},
        {"Gpi#QueryRegionRects 1 7 8 0 ! [1,2,3,4]", 5, "0x05000000"},
        {"Gpi#PutData 0 7 0 [2] [0x434241]", 4, "0x05000100" + Dump("0x05000100", "41 42", "AB")},
        {"Gpi#PutData 1 7 0 ! [0x434241]", 4, "0x05000000"},
    });
}

// Cut to 32 or 16 bits, most of these would be small and harmless counts.
TEST_F(Gpi, NegativeAndOverflowingCountsShowNoContents) {
    // A POINTL has 8 bytes, so 0x20000001 of them need 0x100000008, which is 8 in 32 bits and
    // would look like a single point. For CorrelateChain, 3 * 0x2AAAAAAB is 0x80000001, and that
    // many pairs of 8 bytes again leave 8. The low word of -65535 is 1.
    ExpectShown({
        {"Gpi#PolyLine 1 7 -65535 [1,2]", 3, "0x05000000"},
        {"Gpi32PolyLine 1 7 0x20000001 [1,2]", 3, "0x05000000"},
        {"Gpi#CharString 1 7 -1 [1]", 3, "0x05000000"},
        {"Gpi#QueryWidthTable 1 7 0 -65535 [1]", 4, "0x05000000"},
        {"Gpi#PolyFilletSharp 1 7 -1 0 [1]", 4, "0x05000000"},
        {"Gpi#QuerySetIds 1 7 0x20000001 0 [1] 0", 4, "0x05000000"},
        {"Gpi#CorrelateChain -2 7 0 0 9 -1 [1]", 6, "0x05000000"},
        {"Gpi#CorrelateChain 3 7 0 0 9 0x2AAAAAAB [1]", 6, "0x05000000"},
    });
}

TEST_F(Gpi, OptionBitsSayWhichParametersAreInUse) {
    const std::string rectangle = "0x05000000" + Replaced(FirstRectangle, "    ", "  ");
    // Options are tried in pairs: the bits that bring a parameter into use, then all other bits of
    // the byte. 0x01 and 0x10 each show the rectangle, and 0xEE, which has neither, shows only the
    // address. 0x02 goes with 0xFD and 0x04 with 0xFB in the same way. The bitmap has one pel of
    // 24 bits, rounded up to 4 bytes.
    ExpectShown({
        {"Gpi#CharStringPos 1 7 [1,2,3,4] 0x01 1 0 0", 2, rectangle},
        {"Gpi#CharStringPos 1 7 [1,2,3,4] 0x10 1 0 0", 2, rectangle},
        {"Gpi#CharStringPos 1 7 [1,2,3,4] 0xEE 1 0 0", 2, "0x05000000"},
        {"Gpi#CharStringPos 1 7 0 0x02 1 0 [5,6]", 6, "0x05000000\n  0x05000000:  0x00000005"},
        {"Gpi#CharStringPos 1 7 0 0xFD 1 0 [5,6]", 6, "0x05000000"},
        {"Gpi#CreateBitmap 1 7 0 0x04 [0x41] [16,1,1,0x180001]", 4,
         "0x05000000" + Dump("0x05000000", "41 00 00 00", "A...")},
        {"Gpi#CreateBitmap 1 7 0 0xFB [0x41] [16,1,1,0x180001]", 4, "0x05000000"},
        {"Gpi#CreateBitmap 1 7 0 0x04 0 [13]", 5, "0x05000000\n  cbFix = 0x0000000D"},
        {"Gpi#CreateBitmap 1 7 0 0xFB 0 [13]", 5, "0x05000000"},
    });
}

TEST_F(Gpi, OnlyTheChosenGroupsAreTraced) {
    // The groups are written before Prepare sets the level, and the choice has to survive that.
    SetOptions(box, {{GpiGroupsOption, GroupBit(GpiGroup::BIT) | GroupBit(GpiGroup::INK)}});
    Prepare(1);
    const std::pair<const char*, bool> cases[]{{"Gpi#DeleteBitmap 5 7", true},
                                               {"Gpi32EndInkPath 5 7 0", true},
                                               {"Gpi#QueryTag 5 7 0", false},
                                               {"Dev#CloseDC 5 7", false}};
    for (const auto& [calls, isTraced] : cases) {
        for (const std::string& call : FormsOf(calls)) {
            const auto [output, records] = Call(call);
            // The program gets its 5 whether or not the call is traced; only the records differ.
            EXPECT_EQ(output, "5") << call;
            EXPECT_EQ(records.empty(), !isTraced) << call;
        }
    }
}

TEST_F(Gpi, AFailLineNamesTheErrorAndLeavesItToTheProgram) {
    // The upper word 8 is the severity and the lower word 0x207F the error itself.
    const char* const error = ", Error ID = 0x0008207F (SEVERITY_ERROR, PMERR_INV_HPS)\n";
    const std::pair<const char*, std::string> cases[]{
        {"-e 0x8207F Gpi32Erase 0 7", std::string("FAIL | Return code: BOOL = 0x00000000") + error},
        {"-e 0x8207F Gpi16Erase 0 7", std::string("FAIL | Return code: BOOL = 0x0000") + error},
        {"-e 0x8207F Gpi32Erase 1 7", "PASS | Return code: BOOL = 0x00000001\n"},
    };
    Prepare(3);
    for (const auto& [call, line] : cases) {
        const auto [output, records] = Call(call);
        EXPECT_THAT(records, EndsWith(line));
        // The program asks for the error after the call and still has to find it, although the
        // tracer has read it for the record.
        EXPECT_THAT(output, EndsWith(" 0x8207F"));
    }
    // At level 2 the same failing call ends its line at the return code.
    Prepare(2);
    EXPECT_THAT(Call(cases[0].first).records, EndsWith("FAIL | Return code: BOOL = 0x00000000\n"));
}

TEST_F(Gpi, AnEntryThatTheSystemLacksFailsInItsOwnWay) {
    // The failure is the value that the API itself uses for an error, so a caller that checks
    // results notices: 0 for some entries, -1 for others.
    const struct {
        const char* call;
        const char* tooOld;
        const char* recentEnough;
        std::string failure;
    } cases[]{
        {"Dev#StdOpen 5 7", "2.00", "2.10", "0"},
        {"Gpi32QueryFontMappingFlags 5 7", "2.30", "2.40", "-1"},
        {"Dev32PostEscape 5 0 0 0 0 0 0 0 0 0", "2.30", "2.40", "-1"},
        {"Gpi32Oval 5 7 0 0 0 0", "2.40", "2.45", "0"},
    };
    Prepare(1);
    for (const auto& [calls, tooOld, recentEnough, failure] : cases) {
        for (const std::string& call : FormsOf(calls)) {
            // The newer system comes first, to show that the entry is reached and its 5 comes
            // back; only the version changes for the second run.
            box.environment["OS2RUN_VERSION"] = recentEnough;
            EXPECT_EQ(Call(call).output, "5") << call;

            box.environment["OS2RUN_VERSION"] = tooOld;
            const auto [output, records] = Call(call);
            const std::string label = call.substr(0, call.find(' '));
            EXPECT_EQ(output, failure) << call;
            // The note stands directly before the Exit record, whose FAIL shows that the returned
            // value is judged like any other result.
            EXPECT_THAT(records,
                        HasSubstr("\n< VARNOK: Returning " + failure + " for API (" + label +
                                  ") not present on this version of OS/2 >\n\n"
                                  "PPPP 0001 | " +
                                  label + " Exit\n     FAIL | "));
        }
    }
}

// The stand-in lacks 670 and 729 of OS/2 2.40, and 730 of 2.45. The message names the first of the
// 2.40 rows, which go by their labels: Dev32PostEscape (729) before Gpi32BeginInkPath (670).
TEST_F(Gpi, ASystemWithoutAnEntryOfItsLevelEndsTheProgramAtStart) {
    const struct {
        const char* version;
        int exitCode;
        const char* output;
    } cases[]{
        {"2.30", 0, "1"},
        {"2.45", 1, "\nVARNOK: Unable to obtain 32-bit OS/2 2.40 procedure address (PMGPI.729)\n"},
    };
    Prepare(1);
    box.environment["OS2RUN_LIBPATH"] = TestModule("incomplete-gpi").string();
    for (const auto& [version, exitCode, output] : cases) {
        box.environment["OS2RUN_VERSION"] = version;
        const Outcome outcome = box.Run(program, {"Gpi32Erase", "1", "7"});
        EXPECT_EQ(outcome.exitCode, exitCode) << version;
        EXPECT_EQ(outcome.out, output) << version;
    }
}

TEST_F(Gpi, ImportsByNameReachTheirWrappers) {
    SetOptions(box, {{LevelOption, 2}});
    // Prepare is not used here, because the calls are those built into this program, which imports
    // them by name.
    program = box.Install(TestModule("GPINAMES.EXE"));
    ASSERT_EQ(box.RunTool("varnok", {"-ON", "-PMGPI", program.filename()}).exitCode, 0);
    // The empty call passes no arguments. At level 2 the parameters appear on entry only, so each
    // Exit record goes straight to its verdict.
    EXPECT_EQ(Call("").records, R"(
PPPP 0001 | Gpi32BeginInkPath Entry
Parameter 1: HPS = 0x00000007
Parameter 2: LONG = 0x00000001
Parameter 3: ULONG = 0x00000000

PPPP 0001 | Gpi32BeginInkPath Exit
     FAIL | Return code: BOOL = 0x00000000

PPPP 0001 | Gpi16QueryCp Entry
Parameter 1: HPS = 0x00000007

PPPP 0001 | Gpi16QueryCp Exit
     FAIL | Return code: USHORT = 0x0000
)");
}

} // namespace
