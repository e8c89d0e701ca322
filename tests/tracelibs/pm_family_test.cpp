// The trace libraries of the Presentation Manager family: return lines, outputs, gates, forwarders.
#include <gmock/gmock.h>

#include "tests/tracelibs/stand_in.h"

using testing::HasSubstr;

namespace {

const std::vector<std::string> SystemLibraries{"PMBIDI",  "PMCTLS", "PMDRAG", "PMMERGE",
                                               "PMSHAPI", "PMSPL",  "PMVIOP", "PMWP"};

std::string Play(const std::string& scene) {
    Sandbox box;
    UseStandIns(box, ContentsLevel, SystemLibraries);
    return WithoutReturnAddresses(RunTraced(box, TestModule("PMROWS.EXE"), {scene}));
}

// Each exit line with its return line, if it has one.
std::string Exits(const std::string& records) {
    const std::regex exit(R"(\w+ Exit\n(.* Return code: .*\n)?)");
    std::string lines = "\n";
    for (std::sregex_iterator match(records.begin(), records.end(), exit), end; match != end;
         ++match)
        lines += match->str();
    return lines;
}

} // namespace

TEST(PmRows, EachKindOfResultHasItsReturnLine) {
    EXPECT_EQ(Exits(Play("return-lines")), R"(
Win32QueryObject Exit
     PASS | Return code: HOBJECT = 0x00012345
Win32RemoveSwitchEntry Exit
     PASS | Return code: ULONG = 0x00000000
Win32RemoveSwitchEntry Exit
     FAIL | Return code: ULONG = 0x00000001
Win32IsSOMDDReady Exit
     PASS | Return code: BOOL = 0x00000000
Prf16CloseProfile Exit
     FAIL | Return code: BOOL = 0x0000
Prf16OpenProfile Exit
     PASS | Return code: HINI = 0x12340000
Spl16MessageBox Exit
     FAIL | Return code: USHORT = 0x0000FFFF
Prf16QueryProgramCategory Exit
     PASS | Return code: PROGCATEGORY = 0x03
Drg16AllocDragtransfer Exit
     PASS | Return code: PDRAGTRANSFER = 0x0017:0020
Win16DefAVioWindowProc Exit
          | Return code: MRESULT = 0x00010000
Win32RestartSOMDD Exit
     FAIL | Return code: 5 (ERROR_ACCESS_DENIED)
Prt32Abort Exit
Win32DefFileDlgProc Exit
          | Return code: MRESULT = 0x00000000
Win32DestroyObject Exit
     PASS | Return code: BOOL = 0x00000001
Win32DestroyObject Exit
     FAIL | Return code: BOOL = 0x00000000, Error ID = 0x00081001 (SEVERITY_ERROR, PMERR_INVALID_HWND)
)");
}

TEST(PmRows, AResultOrAnOutputShowsItsContentsOnSuccess) {
    EXPECT_EQ(Play("outputs"), R"(
PPPP 0001 | Drg16AllocDraginfo Entry
          | Parameter 1: USHORT = 0x0001

PPPP 0001 | Drg16AllocDraginfo Exit
     PASS | Return code: PDRAGINFO = 0x2807:0000
          |   cbDraginfo = 0x00000006
          |   cbDragitem = 0x0024

PPPP 0001 | Drg32AllocDraginfo Entry
          | Parameter 1: ULONG = 0x00000001

PPPP 0001 | Drg32AllocDraginfo Exit
     FAIL | Return code: PDRAGINFO = 0x00000000

PPPP 0001 | Win16QueryDefinition Entry
          | Parameter 1: HAB = 0x00000001
          | Parameter 2: HPROGRAM = 0x00000002
          | Parameter 3: PPIBSTRUCT = 0x2807:0100
          | Parameter 4: USHORT = 0x0002

PPPP 0001 | Win16QueryDefinition Exit
     PASS | Return code: USHORT = 0x0002
          | Parameter 3: PPIBSTRUCT = 0x2807:0100
          |   progt: )"
                               R"(
          |     progc = 0x03
          |     fbVisible = 0x01

PPPP 0001 | Win16QueryDefinition Entry
          | Parameter 1: HAB = 0x00000001
          | Parameter 2: HPROGRAM = 0x00000002
          | Parameter 3: PPIBSTRUCT = 0x2807:0100
          | Parameter 4: USHORT = 0x0002

PPPP 0001 | Win16QueryDefinition Exit
     FAIL | Return code: USHORT = 0x0000
          | Parameter 3: PPIBSTRUCT = 0x2807:0100
)");
}

TEST(PmRows, TheLockupPasswordStaysOutOfTheTrace) {
    EXPECT_EQ(Play("unlock"), R"(
PPPP 0001 | Win32UnlockSystem Entry
          | Parameter 1: HAB = 0x00000001
          | Parameter 2: PSZ = 0x05000000

PPPP 0001 | Win32UnlockSystem Exit
     PASS | Return code: BOOL = 0x00000001
)");
}

TEST(PmRows, AnEntryThatTheSystemLacksFailsInItsOwnWay) {
    const struct {
        const char* version;
        const char* results;
        const char* excerpt;
    } cases[]{
        {"2.00", "0 0 0 1 1 0 ", R"(
< VARNOK: Returning 0 for API (Win16QueryKbdLayer) not present on this version of OS/2 >

PPPP 0001 | Win16QueryKbdLayer Exit
     FAIL | Return code: ULONG = 0x00000000
)"},
        // The real entry would pass whatever it returned.
        {"2.10", "77 0 0 1 1 0 ", R"(
< VARNOK: Returning 0 for API (Win32IsSOMDDReady) not present on this version of OS/2 >

PPPP 0001 | Win32IsSOMDDReady Exit
     FAIL | Return code: BOOL = 0x00000000
)"},
        {"2.30", "77 77 77 77 1 0 ", R"(
< VARNOK: Returning ERROR_INVALID_FUNCTION for API (Spl32DeletePort) not present on this version of OS/2 >

PPPP 0001 | Spl32DeletePort Exit
     FAIL | Return code: 1
)"},
        {"2.45", "77 77 77 77 77 77 ", "Win32QueryCpType Exit\n     PASS"},
    };
    for (const auto& [version, results, excerpt] : cases) {
        Sandbox box;
        UseStandIns(box, 1, SystemLibraries);
        box.environment["OS2RUN_VERSION"] = version;
        EXPECT_EQ(box.Run(box.Install(TestModule("PMROWS.EXE")), {"gates"}).out, results)
            << version;
        EXPECT_THAT(Masked(ReadTrace(box, "PMROWS.EXE")), HasSubstr(excerpt));
    }
}

TEST(PmForwarders, ACallIsLoggedByTheLibraryThatTracesItsService) {
    Sandbox box;
    SetOptions(box, {{DosGroupsOption, 0}});
    const fs::path program = Enable(box, TestModule("DETOURS.EXE"));
    EXPECT_EQ(box.Run(program).out, "42, PMWIN 862");
    EXPECT_EQ(Exits(ReadTrace(box, program)), R"(
Drg16AccessDraginfo Exit
     FAIL | Return code: BOOL = 0x0000
Drg32AccessDraginfo Exit
     FAIL | Return code: BOOL = 0x00000000
Drg32CancelLazyDrag Exit
     FAIL | Return code: BOOL = 0x00000000
Gpi32LoadBitmap Exit
     FAIL | Return code: HBITMAP = 0x00000000
Prf32QueryProfileInt Exit
     PASS | Return code: LONG = 0x0000002A
)");
}
