/*
 * Checks what the trace tool does before any real work begins: which message a faulty command line
 * gets, how a request for help cuts the parse short, and how a second instance is turned away
 * while the first still runs. The mistakes are a table of command lines with their exact messages.
 * The instance test needs a live process, held busy through its standard input, and then ends it
 * in two ways to see that the next run can start.
 */
#include <csignal>

#include "tests/console/console.h"

using testing::HasSubstr;
using testing::StartsWith;

using CommandLine = Console;

TEST_F(CommandLine, ReportsTheFirstMistake) {
    // A name of 259 characters is still tried as a file, while one of 260 is refused as too long.
    // Both messages are cut to 255 characters, not counting the VARNOK: prefix.
    const std::string longest(259, 'x');
    // Several of the large numbers would look valid if they wrapped: 4294967312 is 2^32 + 16 and
    // would become 16, 4194305K would become 1024, 4294967297 would become level 1, and
    // 17179869185G is 2^64 + 2^30 and would become 1G. They must be refused for their full value.
    // Where a line holds more than one mistake, the table fixes which is reported: -ZZDOSZZZ wins
    // over the -? after it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Missing command line arguments, use '-?' to display help"},
        {"a.exe", "Missing option(s)"},
        {"-ZZDOSZZZ -?", "Unrecognized command line option: -ZZDOSZZZ"},
        {"-S a b", "Extra file name: b"},
        {"/s", "Missing file name"},
        {"a.exe -Q", "Unnecessary file name: a.exe"},
        {"-ON a.exe", "Missing DLL option (-ALL|-dll)"},
        {"-doscall1 a.exe", "Missing enable/disable trace option (-ON|-OFF)"},
        {"-ON -ON -OFF", "-OFF and -ON are mutually exclusive"},
        {"-P -D ALL", "Trace customization and trace enablement are mutually exclusive"},
        {"-S -pmwin", "Trace enablement and trace summarization are mutually exclusive"},
        {"-Q -S", "Trace summarization and trace customization are mutually exclusive"},
        {"-PAUSE -Q", "Trace control and trace customization are mutually exclusive"},
        {"-ALL -RESUME", "Trace control and trace enablement are mutually exclusive"},
        {"-S -PAUSE", "Trace control and trace summarization are mutually exclusive"},
        {"-dumpstack", "Missing -DUMPSTACK command line option argument"},
        {"-C -Q", "Invalid -C command line option argument: -Q"},
        {"-B 15", "Invalid -B command line option argument: 15"},
        {"-B 65K", "Invalid -B command line option argument: 65K"},
        {"-B +16", "Invalid -B command line option argument: +16"},
        {"-B 16x", "Invalid -B command line option argument: 16x"},
        {"-B 4194305K", "Invalid -B command line option argument: 4194305K"},
        {"-B 4294967312", "Invalid -B command line option argument: 4294967312"},
        {"-F 4095", "Invalid -F command line option argument: 4095"},
        {"-F 1025G", "Invalid -F command line option argument: 1025G"},
        {"-F 1099511627777", "Invalid -F command line option argument: 1099511627777"},
        {"-F 18446744073709551616",
         "Invalid -F command line option argument: 18446744073709551616"},
        {"-F 17179869185G", "Invalid -F command line option argument: 17179869185G"},
        {"-L 4", "Invalid -L command line option argument: 4"},
        {"-L 4294967297", "Invalid -L command line option argument: 4294967297"},
        {"-D NOSUCH", "Invalid API group in -D command line option argument: NOSUCH"},
        {"-D DEV,ALL", "Invalid API group in -D command line option argument: ALL"},
        {"-G ALL,DEV",
         "Invalid API group in -G command line option argument when ALL specified first: DEV"},
        {"-W CUR,NODDE", "Invalid API group in -W command line option argument when ALL not "
                         "specified first: NODDE"},
        {"-S " + longest, ("Unable to open file: " + longest).substr(0, 255)},
        {"-S x" + longest, ("File name too long: " + longest).substr(0, 255)},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EQ(Varnok(line, 1), "VARNOK: " + message + "\n");
}

TEST_F(CommandLine, HelpEndsTheParse) {
    // RunTool is called directly because Varnok would strip the banner, which is compared here
    // too. The option after /help is not reported as unknown, and the exit code stays 0.
    const Outcome help = RunTool("varnok", {"/help", "-nonsense"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, StartsWith("Varnock\nVersion 2.45.22 (01 Mar 2000)\n"));
    for (const char* piece :
         {"following:\n\t       DOSCALLS  HELPMGR   KBDCALLS  MONCALLS  MOUCALLS  \n\t       MSG ",
          "PRF   PROC  \n\t       RES   SEM ",
          "\n\t-B 256 -C OFF -D ALL -E OFF -F ALL -G ALL -I OFF -L 1 -T OFF -W ALL\n\n---",
          "\tVARNOK -S file\n"})
        EXPECT_THAT(help.out, HasSubstr(piece));
}

TEST_F(CommandLine, OneInstanceRunsUntilItIsInterruptedOrKilled) {
    const std::string busy = "VARNOK: Another instance of Varnock is already running\n";
    // SIGINT lets the program print a message and leave by itself. SIGKILL gives it no chance to
    // clean up, so whatever marks the running instance has to vanish with the process.
    for (const int signal : {SIGINT, SIGKILL}) {
        // More input than a pipe holds is only taken once the job has begun.
        Process first = Start(Built("os2/VARNOK.EXE"), {"-S", "CON"});
        first.Send(std::string(1 << 17, '\n'));
        EXPECT_EQ(Varnok("-Q", 1), busy);
        // Help is given even while another instance runs, although -Q has just been refused.
        EXPECT_THAT(Varnok("-?"), HasSubstr("Usage:"));

        first.Signal(signal);
        if (signal == SIGINT) {
            EXPECT_TRUE(first.WaitForOutput("\nVARNOK: User interrupt\n"));
        }
        // An interrupt ends in the tool's own error code 1, a kill in 128 + 9 = 137.
        EXPECT_EQ(first.Finish().exitCode, signal == SIGINT ? 1 : 128 + signal);
        EXPECT_THAT(Varnok("-Q"), StartsWith("Current"));
    }
}
