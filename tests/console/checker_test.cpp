/*
 * Runs the checker over a small directory tree and compares its complete report, or its complete
 * error message, for a table of command lines. The fixture builds the tree on drive C: anew for
 * each test, and the expected counts follow from the files it writes there, so a file added to the
 * tree can change several expected reports at once.
 */
#include "tests/console/console.h"
#include "tests/support/import_images.h"

namespace {

struct Checker : Console {
    const fs::path drive = DriveC();

    Checker() {
        // Two trace names, one of them in lower case, stand beside the ordinary PMWIN. The
        // detailed report must turn them into (DOSCALLS,PMGPI), which is not the order of import,
        // and must leave PMWIN out.
        WriteFile(drive / "top/on.exe", LxImage({"ZZGPI", "PMWIN", "zzdoszzz"}));
        WriteFile(drive / "top/off.exe", NeImage({"DOSCALLS"}));
        // An image cut short after 280 bytes is neither listed nor counted, which is why C:\top
        // reports 2 files checked: on.exe and off.exe.
        WriteFile(drive / "top/cut.exe", LxImage({"ZZGPI"}).substr(0, 280));
        WriteFile(drive / "top/sub/deep/ne.dll", NeImage({"ZZN"}));
        WriteFile(drive / "top/sub/read.me", "text");
        WriteFile(drive / "top/sub/elf.exe", ElfImage({"ZZWIN"}));
        // Read-only, so neither listed nor counted.
        WriteFile(drive / "top/sub/kept.exe", LxImage({"ZZDOSZZZ"}));
        fs::permissions(drive / "top/sub/kept.exe", fs::perms::owner_read);
        // Both links lead back up the tree, so a recursive search that followed them would meet
        // the same files again. The 4 files counted by -S C:\top are on.exe, off.exe, elf.exe and
        // ne.dll, once each.
        fs::create_directory_symlink("..", drive / "top/sub/up");
        fs::create_directory_symlink("../..", drive / "top/sub/deep/up");
    }
};

} // namespace

TEST_F(Checker, ListsAndCountsWhatTheNameMatches) {
    const std::string heading = "Trace-enabled executable file(s):\n";
    const std::string oneFound = "1 trace-enabled executable file found\n";
    const std::string top =
        heading + "  C:\\top\\on.exe\n\n2 executable files checked\n" + oneFound;
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\top", top},
        {"C:\\top\\", top},
        {"C:/top/sub/..", top},
        {"C:\\top\\o*.EXE", top},
        {"C:", "0 executable files checked\n0 trace-enabled executable files found\n"},
        {"C:\\top\\off.exe", "1 executable file checked\n0 trace-enabled executable files found\n"},
        {"/s C:\\*.dll",
         heading + "  C:\\top\\sub\\deep\\ne.dll\n\n1 executable file checked\n" + oneFound},
        {"-D -S C:\\top", heading + "  C:\\top\\on.exe (DOSCALLS,PMGPI)\n"
                                    "  C:\\top\\sub\\elf.exe (PMWIN)\n"
                                    "  C:\\top\\sub\\deep\\ne.dll (NLS)\n"
                                    "\n4 executable files checked\n"
                                    "3 trace-enabled executable files found\n"},
    };
    for (const auto& [line, report] : cases)
        EXPECT_EQ(Vnkcheck(line), report) << line;
}

TEST_F(Checker, ReportsMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"-S", "Missing file name"},
        {"-X a", "Unrecognized command line option: -X"},
        {"Q:\\X", "File name contains invalid drive"},
        {"a|b", "Invalid file name"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EQ(Vnkcheck(line, 1), "VNKCHECK: " + message + "\n");
}
