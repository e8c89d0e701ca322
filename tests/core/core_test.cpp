/*
 * Runs small test programs inside a sandbox and judges them by output, error output and exit code.
 * Some check themselves and print a single word when content. Others are told through an argument
 * how to end, and tables of endings give the expected trail of handlers, exit list and
 * termination. The last test finds its calls in the build's own table of served entries, joined
 * with the signature files, and probes them with useless arguments.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <regex>
#include <set>

#include "tests/support/sandbox.h"

using testing::MatchesRegex;

namespace {

TEST(Core, EntriesBehaveAsDocumented) {
    Sandbox sandbox;
    for (const char* topic : {"memory", "gates", "threads", "exceptions", "killing"}) {
        const Outcome outcome = sandbox.Run(TestModule("core/CALLS.EXE"), {topic});
        // Joining both streams means that a stray error message fails the comparison as surely as
        // a missing answer.
        EXPECT_EQ(outcome.out + outcome.err, "checked\n") << topic;
        EXPECT_EQ(outcome.exitCode, 0) << topic;
    }
}

TEST(Core, CountryEntriesServeEachPreparedCodePage) {
    Sandbox sandbox;
    const Outcome outcome = sandbox.Run(TestModule("core/COUNTRY.EXE"));
    EXPECT_EQ(outcome.out + outcome.err, "checked\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

// As 16-bit runtimes do, the program leaves the thread's work at the top of the thread's stack.
TEST(Core, A16BitThreadStartsOnTheStackThatItWasGiven) {
    const Outcome outcome = Sandbox().Run(TestModule("core/NETHREAD.EXE"), {});
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(outcome.exitCode, 7 + 2);
}

TEST(Core, AStackThatSharesItsObjectWithDataKeepsTheData) {
    const Outcome outcome = Sandbox().Run(TestModule("core/DATASTACK.EXE"), {});
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(outcome.exitCode, 0);
}

// As handlers from other compilers may, each returns with EBX, ESI, EDI, EBP and ES changed and
// the direction flag set.
TEST(Core, HandlersMayChangeEveryRegister) {
    Sandbox sandbox;
    for (const char* topic : {"search", "guard", "unwind", "recursion"}) {
        const Outcome outcome = sandbox.Run(TestModule("core/HANDLERS.EXE"), {topic});
        EXPECT_EQ(outcome.out + outcome.err, "checked\n") << topic;
        EXPECT_EQ(outcome.exitCode, 0) << topic;
    }
    const Outcome outcome = sandbox.Run(TestModule("core/HANDLERS.EXE"), {"exit"});
    // Each line gives the handler, the exception and its flags. Inner must come before outer each
    // time, and the last exception reaches both handlers again with flags 6.
    EXPECT_EQ(outcome.out + outcome.err, "inner C0000005 0\nouter C0000005 0\n"
                                         "inner C0010001 0\nouter C0010001 0\n"
                                         "inner C0010001 6\nouter C0010001 6\n");
    EXPECT_EQ(outcome.exitCode, 1);
}

// Describes one way for ENDING.EXE to end. err is a regular expression without the os2run: prefix,
// and an empty one demands that nothing is reported. A signal of 0 means that none is sent, and
// variable names an environment variable to be set to 1 for the run.
struct Ending {
    std::string how;
    int exitCode;
    std::string out;
    std::string err = "";
    int signal = 0;
    std::string variable = "";
};

void Check(const Ending& ending) {
    SCOPED_TRACE(ending.how + " " + ending.variable);
    Sandbox sandbox;
    if (!ending.variable.empty())
        sandbox.environment[ending.variable] = "1";
    Process process = sandbox.Start(TestModule("core/ENDING.EXE"), {ending.how});
    if (ending.signal) {
        // Without this wait the signal could arrive before the program has reached the state under
        // test. If the line does not come, the ASSERT leaves Check and the remaining endings still
        // run.
        ASSERT_TRUE(process.WaitForOutput("ready\n"));
        process.Signal(ending.signal);
    }
    const Outcome outcome = process.Finish();
    EXPECT_EQ(outcome.exitCode, ending.exitCode);
    // "terminated" must come last however the program ends, and "ready" first where a signal was
    // awaited.
    EXPECT_EQ(outcome.out, (ending.signal ? "ready\n" : "") + ending.out + "terminated\n");
    // MatchesRegex has to match the whole text, so additional error lines fail too.
    EXPECT_THAT(outcome.err,
                MatchesRegex(ending.err.empty() ? "" : "os2run: " + ending.err + "\n"));
}

TEST(Core, EveryEndStopsThreadsThenRunsExitListAndTermination) {
    // Leaves open what is printed between the program's name and the thread; the thread number is
    // appended, 1 in most rows and 5 for the overflow.
    const std::string inProgram = " in ENDING.EXE [^\n]*, thread ";
    const std::string nullWrite = "access violation writing 00000000" + inProgram + "1";
    // The reason in the output is 0 for an ordinary exit and 4 after a fault. The last two rows
    // repeat "return" with a variable set: leaving during initialisation replaces exit code 3 with
    // 9, while a fault in the exit list is reported but changes neither the exit code nor the
    // reason.
    const Ending endings[] = {
        {"return", 3, "reason 0\n"},
        {"order", 3, "a\nb\nc\n16-bit\nreason 0\n"},
        {"exit-256", 255, "reason 0\n"},
        {"exit-thread-1", 4, "reason 0\n"},
        {"exit-in-thread", 5, "reason 0\n"},
        {"exit-with-handler", 6, "handler C0010001 0\nhandler C0010001 6\nreason 0\n"},
        {"fault", 255, "reason 4\n", nullWrite},
        {"fault-declined", 255, "handler C0000005 0\nreason 4\n", nullWrite},
        {"fault-16", 255, "reason 4\n", "division by zero" + inProgram + "1"},
        {"overflow", 255, "handler 80010001 0\nreason 4\n", "stack overflow" + inProgram + "5"},
        {"return", 9, "reason 0\n", "", 0, "EXIT_IN_INITIALISATION"},
        {"return", 3, "reason 0\n", "illegal instruction in WITNESS.DLL [^\n]*", 0,
         "FAULT_IN_EXIT_LIST"},
    };
    for (const Ending& ending : endings)
        Check(ending);
}

TEST(Core, SignalsReachAProgramWhereverItIs) {
    // A program that does not handle the signal ends with 128 plus its number, 130 for SIGINT and
    // 143 for SIGTERM, and with reason 3. Those that catch it end with a code of their own and
    // reason 0. "send-break" and "flag" get no signal from the test, so no "ready" is awaited.
    const Ending endings[] = {
        {"spin", 130, "reason 3\n", "", SIGINT},
        {"spin-16", 143, "reason 3\n", "", SIGTERM},
        {"allocate", 130, "reason 3\n", "", SIGINT},
        {"sleep", 143, "reason 3\n", "", SIGTERM},
        {"suspended", 143, "reason 3\n", "", SIGTERM},
        {"suspended-asleep", 130, "reason 3\n", "", SIGINT},
        {"hold", 130, "completed\nreason 3\n", "", SIGINT},
        {"catch", 3, "handler C0010003 0\nreason 0\n", "", SIGINT},
        {"catch", 3, "handler C0010003 0\nreason 0\n", "", SIGQUIT}, // Ctrl+Break
        {"send-break", 3, "handler C0010003 0\nreason 0\n"},
        {"flag", 47, "reason 0\n"},
        {"catch-16", 41, "reason 0\n", "", SIGINT},
    };
    for (const Ending& ending : endings)
        Check(ending);
}

TEST(Core, ProcessIdsWrapAroundAndSkipOnlyTheLiving) {
    Sandbox sandbox;
    const auto startAfterWrapping = [&] {
        Process process = sandbox.Start(TestModule("core/CALLS.EXE"), {"id"});
        EXPECT_TRUE(process.WaitForOutput("\n"));
        // Moves the stored counter to its highest 16-bit value, so the next program to start has
        // to wrap round to the beginning. The program must have printed its id first, or it might
        // still be reading or writing this file.
        WriteFile(sandbox.Home() / "processes", "\xFF\xFF");
        return process;
    };
    Process first = startAfterWrapping();
    EXPECT_EQ(first.Output(), "process 1\n");
    // The counter wraps to 1, but the first program still lives and holds that id, so this one
    // gets 2. It stays in scope to the end and keeps 2 occupied.
    const Process second = startAfterWrapping();
    EXPECT_EQ(second.Output(), "process 2\n");
    first.Signal(SIGKILL);
    // Waits until the killed process is really gone; after that id 1 is free and the third start
    // may take it again.
    first.Finish();
    EXPECT_EQ(startAfterWrapping().Output(), "process 1\n");
    EXPECT_EQ(fs::status(sandbox.Home()).permissions(), fs::perms::owner_all);
}

struct ServedEntry {
    std::string name;
    std::string ordinal;
    std::string argumentBytes; // as 16-bit callers must push them; 0 for 32-bit ones
};

// The served entries, by library. The build lists them, and the trace libraries know how many
// bytes of arguments a 16-bit entry takes, which its caller has to get right.
std::map<std::string, std::vector<ServedEntry>> ServedEntries() {
    struct Signature {
        const char* library;
        int ordinal;
        int form;
        int removedBytes;
    };
// Turns each entry of the included signature files into one row of the array. The argument list
// and whatever follows the removed bytes are dropped.
#define SIGNATURE(library, ordinal, form, argumentBytes, removedBytes, ...)                        \
    {#library, ordinal, form, removedBytes},
    constexpr Signature signatures[] = {
#include "platform/signature_files.inc"
    };
#undef SIGNATURE
    // Maps library and ordinal to the bytes of arguments, for 16-bit entries alone. A 16-bit entry
    // that is served but missing here is left out below, since a call with the wrong number of
    // bytes would upset the caller's stack.
    std::map<std::pair<std::string, std::string>, std::string> bytes;
    for (const Signature& signature : signatures)
        if (signature.form == 16)
            bytes[{signature.library, std::to_string(signature.ordinal)}] =
                std::to_string(signature.removedBytes);

    // Ending or sleeping is no answer, and an unwind without a target ends the thread.
    const std::set<std::string> skipped = {"DosExit",       "Dos16Exit", "DosExitList",
                                           "Dos16ExitList", "DosSleep",  "Dos16Sleep",
                                           "DosBeep",       "Dos16Beep", "DosUnwindException"};
    std::map<std::string, std::vector<ServedEntry>> entries;
    const std::string table = ReadFile(Built("platform/served_table.cpp"));
    // Matches the generated source text, such as Served16<Name>("LIBRARY", 12, and so depends on
    // how the build writes that table.
    const std::regex row(R"re(Served(16|32)<(\w+)>\("(\w+)", (\d+))re");
    for (std::sregex_iterator match(table.begin(), table.end(), row), end; match != end; ++match) {
        const auto [form, name, library, ordinal] =
            std::tuple((*match)[1].str(), (*match)[2].str(), (*match)[3].str(), (*match)[4].str());
        const auto known = bytes.find({library, ordinal});
        if (skipped.contains(name) || (form == "16" && known == bytes.end()))
            continue;
        entries[library].push_back({name, ordinal, form == "16" ? known->second : "0"});
    }
    return entries;
}

// Each call gets nothing but nulls, or nothing but a handle that is not open and a pointer into
// memory that is not there. The Control Program refuses the second, but where it takes no handle
// or pointer, or its argument in a register.
TEST(Core, ServedEntriesSurviveNullsAndNonsense) {
    const std::set<std::string> acceptingNonsense = {
        "DosEnterCritSec", "Dos16EnterCritSec", "DosExitCritSec", "Dos16ExitCritSec",
        "DosSetMaxFH",     "Dos16SetMaxFH",     "DosFlatToSel",   "DosSelToFlat"};
    const std::set<std::string> controlProgram = {"DOSCALLS", "NLS",      "MSG",
                                                  "NAMPIPES", "QUECALLS", "SESMGR"};
    const auto libraries = ServedEntries();
    // Guards against a table whose layout the regular expression no longer matches: the loop below
    // would then probe nothing and pass.
    ASSERT_GT(libraries.at("DOSCALLS").size(), 100u);
    for (const auto& [library, entries] : libraries) {
        // 4660 is 0x1234, which serves both as the handle that is not open and as the bad pointer.
        for (const std::string value : {"0", "4660"}) {
            SCOPED_TRACE(library + " with " + value);
            Sandbox::Arguments arguments = {library, value};
            std::string refusals;
            for (const ServedEntry& entry : entries) {
                arguments.push_back(entry.ordinal + ":" + entry.argumentBytes);
                const bool refuses = controlProgram.contains(library) && value != "0" &&
                                     !acceptingNonsense.contains(entry.name);
                // Adds one expected line per entry, in the order of the arguments. Where a refusal
                // is due, the result may not begin with 0: ordinal 12 gives "12 [^0][0-9A-F]*",
                // otherwise "12 [0-9A-F]*" accepts any result.
                refusals += entry.ordinal + (refuses ? " [^0]" : " ") + "[0-9A-F]*\n";
            }
            const Outcome outcome = Sandbox().Run(TestModule("core/PROBE.EXE"), arguments);
            EXPECT_EQ(outcome.err, "");
            EXPECT_EQ(outcome.exitCode, 0);
            // The pattern covers the complete output, so a program that stops partway fails
            // through the lines it did not print.
            EXPECT_THAT(outcome.out, MatchesRegex(refusals));
        }
    }
}

} // namespace
