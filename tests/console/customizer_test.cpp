/*
 * Sets trace options and follows them through the printed text into the profile and back. Some
 * tests compare what a run prints as old and new options, others read or plant the stored values
 * directly to see what the printed text does not show. Runs within one test share the profile, so
 * their order matters.
 */
#include "tests/console/console.h"

using testing::EndsWith;

using Customizer = Console;

TEST_F(Customizer, WritesOnlyWhatChanges) {
    const std::string start = " trace customization options:\n  -B 256 -C OFF -D ALL -E OFF -F ALL "
                              "-G ALL -I OFF -L ";
    const std::string end = " -T OFF -W ALL\n";
    // With -Q the options are shown and -L 2 is not applied: the next run still gives 1 as the old
    // level.
    EXPECT_EQ(Varnok("-Q -L 2"), "Current" + start + "1" + end);
    EXPECT_EQ(Varnok("-L 3 -B 256"), "Old" + start + "1" + end + "New" + start + "3" + end);
    EXPECT_EQ(Stored("Trace Information Level"), "0x00000003");
    // 256 is what -B already has, so the key is not written at all.
    EXPECT_EQ(Stored("Maximum Buffer Length"), "absent");
}

TEST_F(Customizer, EachRunBuildsOnTheOneBefore) {
    // Each step starts from the profile that the step before left. -B rounds up to a multiple of
    // 16 (17 becomes 32) and -F to a multiple of 4096 (4097 becomes 8192), while -L takes +2x as
    // 2. Of -T ON -T OFF the last counts, yet -D DEV -D ,file, adds up. A selection of 8 groups,
    // with 8 left out, is printed as ALL with exclusions. The last -D excludes DEV and FILE among
    // the rest, and still the earlier DEV,FILE stays.
    const std::pair<std::string, std::string> steps[] = {
        {"-B 17 -F 4097 -L +2x -c on -T ON -T OFF",
         "-B 32 -C ON -D ALL -E OFF -F 8192 -G ALL -I OFF -L 2 -T OFF -W ALL"},
        {"-B 64k -F 64M -E ON -I ON -D DEV -D ,file, -G all,nodev -W CUR -W ALL,NOSEI",
         "-B 65536 -C ON -D DEV,FILE -E ON -F 67108864 -G ALL,NODEV -I ON -L 2 -T OFF -W "
         "ALL,NOSEI"},
        {"-B all -F ALL -C OFF -T ON -G BIT,CORR,CTRL,DEF,EDIT,LCID,LCT,META -W ALL",
         "-B ALL -C OFF -D DEV,FILE -E ON -F ALL -G ALL,NOPATH,NOPOLY,NOPRIM,NORGN,NOSEG,NOTRAN,"
         "NODEV,NOINK -I ON -L 2 -T ON -W ALL"},
        {"-G INK -D ALL,NODEV,NOFILE,NOMEM,NOMISC,NOMOD,NOMVDM,NONLS,NOPIPE,NOPRF,NOPROC,NORES,"
         "NOSEM,NOSES,NOTIME,NOXCPT,NOMSG,NOINFO,NOSIG,NOSMP,NOPROF",
         "-B ALL -C OFF -D DEV,FILE -E ON -F ALL -G INK -I ON -L 2 -T ON -W ALL"},
    };
    for (const auto& [line, options] : steps) {
        EXPECT_THAT(Varnok(line),
                    EndsWith("New trace customization options:\n  " + options + "\n"));
        // A second run has to read back from the profile exactly what the first one printed.
        EXPECT_THAT(Varnok("-Q"), EndsWith(options + "\n"));
    }
}

// The profiles of earlier versions hold the lower half alone, and read as they did.
TEST_F(Customizer, ALengthPastFourGigabytesKeepsItsUpperHalfApart) {
    using testing::HasSubstr;
    Store("File Wrapping Length", "0x00100000");
    EXPECT_THAT(Varnok("-Q"), HasSubstr(" -F 1048576 "));
    EXPECT_THAT(Varnok("-F 5G"), HasSubstr("New trace customization options:\n"
                                           "  -B 256 -C OFF -D ALL -E OFF -F 5368709120 "));
    // 5G is 5368709120 or 0x140000000, so the lower half is 0x40000000 and the upper half 1.
    EXPECT_EQ(Stored("File Wrapping Length"), "0x40000000");
    EXPECT_EQ(Stored("File Wrapping Length High"), "0x00000001");
    EXPECT_THAT(Varnok("-F 2049M"), HasSubstr("New trace customization options:\n"
                                              "  -B 256 -C OFF -D ALL -E OFF -F 2148532224 "));
    // 2049M is 0x80100000, which fits the lower half with its top bit set. The upper half left by
    // 5G must go back to 0, or the length would read as more than 6G.
    EXPECT_EQ(Stored("File Wrapping Length High"), "0x00000000");
    // Rounding works past 32 bits too: 5000000000 / 4096 is 1220703.125, and 1220704 * 4096 is
    // 5000003584.
    EXPECT_THAT(Varnok("-F 5000000000"), HasSubstr("New trace customization options:\n"
                                                   "  -B 256 -C OFF -D ALL -E OFF -F 5000003584 "));
    EXPECT_EQ(Stored("File Wrapping Length High"), "0x00000001");
}

TEST_F(Customizer, NotesTheStackDumpAndDropsUnknownFlags) {
    const std::string note = "\n\nNOTE: Undocumented trace customization option -DUMPSTACK is ";
    Store("Trace Flags", "0x00000104");
    EXPECT_THAT(Varnok("-Q"), EndsWith(note + "enabled\n"));
    EXPECT_THAT(Varnok("-C ON"), EndsWith(note + "enabled\n"));
    EXPECT_THAT(Varnok("-DUMPSTACK OFF"), EndsWith(note + "disabled\n"));
    // Neither bit of the planted 0x104 is left after the two runs that write; the 0x10 comes from
    // -C ON.
    EXPECT_EQ(Stored("Trace Flags"), "0x00000010");
}

TEST_F(Customizer, RefusesMalformedStoredText) {
    // Too short, too long, and the right length without hexadecimal digits: a stored number is 0x
    // and exactly eight digits. The run fails even though it only sets -L, because the old options
    // are read first.
    for (const char* text : {"0x100", "0x0000010000", "0xZZZZZZZZ"}) {
        Store("File Wrapping Length", text);
        EXPECT_EQ(Varnok("-L 2", 1), "VARNOK: Unable to retrieve trace customization options\n");
    }
    Store("Trace Control Flags", "1");
    EXPECT_EQ(Varnok("-PAUSE", 1), "VARNOK: Unable to retrieve trace control option\n");
}
