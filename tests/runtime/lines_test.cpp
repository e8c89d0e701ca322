// The exact text of records.
#include <map>
#include <regex>

#include "tests/runtime/counted_calls.h"

using testing::ContainsRegex;

// Level 1 gives the bare entry and exit, level 2 adds the parameters, and level 3 adds the return
// address, the text behind a string pointer and the name of the error. Time stamps hang on their
// flag and not on the level. On system version 2.00 the return address comes without module and
// offset.
TEST(RuntimeLines, EachLevelShowsMore) {
    const struct {
        ULONG level;
        ULONG flags;
        std::string systemVersion;
        std::string records;
    } cases[] = {
        {0, 0, "2.45", ""},
        {1, 0, "2.45", R"(
PPPP 0001 | Dos32Open Entry

PPPP 0001 | Dos32Open Exit
     FAIL | Return code: 2
)"},
        {2, TimeStamping, "2.45", R"(
PPPP 0001 | Dos32Open Entry at hh:mm:ss.cc
          | Parameter 1: PSZ = 0x05000000
          | Parameter 12: PCHAR FAR * = 0x2807:0000

PPPP 0001 | Dos32Open Exit at hh:mm:ss.cc
     FAIL | Return code: 2
)"},
        {3, TimeStamping, "2.45", R"(
PPPP 0001 | Dos32Open Entry at hh:mm:ss.cc, Return Address = ADDRESS (CALLS 0001:OFFSET)
          | Parameter 1: PSZ = 0x05000000 ["A.TXT"]
          | Parameter 12: PCHAR FAR * = 0x2807:0000

PPPP 0001 | Dos32Open Exit at hh:mm:ss.cc
     FAIL | Return code: 2 (ERROR_FILE_NOT_FOUND)
)"},
        {3, 0, "2.00", R"(
PPPP 0001 | Dos32Open Entry, Return Address = ADDRESS
          | Parameter 1: PSZ = 0x05000000 ["A.TXT"]
          | Parameter 12: PCHAR FAR * = 0x2807:0000

PPPP 0001 | Dos32Open Exit
     FAIL | Return code: 2 (ERROR_FILE_NOT_FOUND)
)"},
    };
    for (const auto& [level, flags, systemVersion, records] : cases) {
        // A new sandbox for each case keeps the options and the trace of the one before out of it.
        Sandbox box;
        box.environment["OS2RUN_VERSION"] = systemVersion;
        SetOptions(box, {{LevelOption, level}, {TraceFlagsOption, flags}});
        EXPECT_EQ(RunTraced(box, CallsProgram, {"open"}), records);
    }
}

// The expected text follows ReturnLines step by step. BOOL = 0x2345 and UCHAR = 0x45 are the low
// bits of the 0x12345 and 0x145 passed in. On the typed lines PASS or FAIL follows the flag in the
// call, not the value, and MRESULT, which has no status, shows neither. An error ID is named in
// halves: 0x0008 is the severity and 0x1001 the error.
TEST(RuntimeLines, ReturnCodesAreNamedAndTheProgramKeepsItsLastError) {
    Sandbox box;
    SetOptions(box, {{LevelOption, 3}});
    EXPECT_EQ(RunTraced(box, CallsProgram, {"returns"}), R"(
PPPP 0001 | Nowhere32 Entry, Return Address = ADDRESS

PPPP 0001 | Nowhere16 Entry, Return Address = ADDRESS
     PASS | Return code: 0 (NO_ERROR)
     FAIL | Return code: 733 (Unknown)
     FAIL | Return code: 2056 (Unknown)
     FAIL | Return code: 2405 (NERR_LocalDrive)
     FAIL | Return code: 65026 (ERROR_CPSIO_CODE_PAGE_INVALID)
     FAIL | Return code: -1 (Unknown)
     PASS | Return code: HWND = 0x80000001
     FAIL | Return code: BOOL = 0x2345
     PASS | Return code: UCHAR = 0x45
     FAIL | Return code: VOID * = 0x0017:0010, Error ID = 0x00081001 (SEVERITY_ERROR, PMERR_INVALID_HWND)
     FAIL | Return code: VOID * = 0x0017:0010, Error ID = 0x0002211C (Unknown, Unknown)
          | Return code: MRESULT = 0x00000000

< VARNOK: kept 2211C, last 2211C >
          | API entry at hh:mm:ss.cc, exit at hh:mm:ss.cc
)");
    // Masking hides the times above, so the padding of 9 to 09 and 7 to 07 is checked in the
    // unmasked trace.
    EXPECT_THAT(ReadTrace(box, CallsProgram), testing::HasSubstr("entry at 23:09:59.07,"));
}

// The 32-bit calls show an ordinal in eight digits and the 16-bit ones in four: 30 is 0x0000001E
// and 138 is 0x008A. The handle 0xFFF0 is shown as a number where the other module has its name.
TEST(RuntimeLines, InterceptionNotesAndModulePairs) {
    Sandbox box;
    EXPECT_EQ(RunTraced(box, CallsProgram, {"modules"}), R"(
< VARNOK: Intercepting ordinal 0x0000001E in module VARNOKRT >

< VARNOK: Intercepting ordinal 0x0000011A in module 0x0000FFF0 >

< VARNOK: Intercepting ordinal 0x008A in module VARNOKRT >

< VARNOK: Intercepting ordinal 0x003B in module 0xFFF0 >

< VARNOK: 1 100 200 1022 FFFFFFFF >
)");
}

TEST(RuntimeLines, EightThreadsNeitherTearNorLoseARecord) {
    constexpr unsigned Calls = 2000;
    Sandbox box;
    SetOptions(box, {{LevelOption, 2}});
    ASSERT_EQ(box.Run(box.Install(CallsProgram), {"threads", std::to_string(Calls)}).exitCode, 0);

    const std::string records = Records(ReadTrace(box, CallsProgram));
    std::map<std::string, unsigned> seen;
    // Walks the trace record by record. For each thread the records must alternate, entry then
    // exit, with the numbers rising, whatever other threads write in between. The first mismatch
    // has to stop the test, because the next position comes from the expected length.
    for (size_t at = 0; at < records.size();) {
        const std::string ids = records.substr(at + 1, sizeof "PPPP TTTT" - 1);
        const unsigned index = seen[ids]++;
        // A thread that starts after another has ended can get its id, and its numbers start
        // again: index 4000 is the entry of call 0, since 4000 / 2 % 2000 = 0.
        const std::string expected = index % 2 == 0 ? EntryRecord(ids, "Counted", index / 2 % Calls)
                                                    : ExitRecord(ids, "Counted");
        ASSERT_EQ(records.substr(at, expected.size()), expected);
        at += expected.size();
    }
    // The walk cannot miss records that were never written at the end; this count of 16,000 does.
    EXPECT_EQ(Occurrences(records, " Exit\n"), 8 * Calls);
}

TEST(RuntimeLines, A16BitCallerGetsItsRegistersAndItsStackBack) {
    constexpr size_t Stubs = 19;
    const fs::path program = TestModule("runtime/CALLER16.EXE");
    Sandbox box;
    SetOptions(box, {{LevelOption, 3}, {TraceFlagsOption, DumpStack}});
    const Outcome outcome = box.Run(box.Install(program));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // The pattern must match the whole output, so a fault line printed after the address fails
    // here too.
    ASSERT_THAT(outcome.out, testing::MatchesRegex("0x[0-9A-F]{4}:[0-9A-F]{4}"));

    const std::string records = Records(ReadTrace(box, program));
    // The program prints its return address in the form the trace uses, so it can be searched for
    // as it is. Each stub leaves two entries, 38 in all.
    EXPECT_EQ(
        Occurrences(records, "Dos16Test Entry, Return Address = " + outcome.out + " (CALLER16 "),
        2 * Stubs);
    EXPECT_THAT(records, ContainsRegex("Stack Dump:\n +\\|   0x....:....:  0x0002 0x0004 0x0006 "));
}

// Each label says where the system put the call's return address when the program asked.
TEST(RuntimeLines, ReturnAddressesNameTheirModuleObjectAndOffset) {
    Sandbox box;
    box.Install(TestModule("runtime/PLACEA.DLL"));
    box.Install(TestModule("runtime/PLACEB.DLL"));
    SetOptions(box, {{LevelOption, 3}});
    const Outcome outcome = box.Run(box.Install(CallsProgram), {"places"});
    ASSERT_EQ(outcome.exitCode, 0) << "3 when the twin library was loaded elsewhere";

    const std::string records = Records(ReadTrace(box, CallsProgram));
    // Group 1 is the label, which EntryFrom wrote from the system's answer; group 2 is what the
    // runtime found by itself, and is unmatched when it found no module.
    const std::regex entry(R"(\| (.+?) Entry, Return Address = [0-9A-Fx:]+(?: \((.*)\))?\n)");
    std::vector<std::string> modules;
    for (auto line = std::sregex_iterator(records.begin(), records.end(), entry);
         line != std::sregex_iterator(); ++line) {
        const std::string expected = (*line)[1],
                          shown = (*line)[2].matched ? (*line)[2].str() : "nowhere";
        EXPECT_EQ(shown, expected);
        modules.push_back(expected.substr(0, expected.find(' ')));
    }
    // Comparing label and address alone would pass with no records, or with every address unknown.
    // The eleven CALLS are the ten flat addresses and the 16-bit one; the last lookup comes after
    // both libraries are gone.
    const std::vector<std::string> expected = {
        "CALLS", "CALLS", "CALLS", "CALLS",  "CALLS",  "CALLS",  "CALLS",  "CALLS",
        "CALLS", "CALLS", "CALLS", "PLACEA", "PLACEA", "PLACEB", "PLACEB", "nowhere"};
    EXPECT_EQ(modules, expected);
}
