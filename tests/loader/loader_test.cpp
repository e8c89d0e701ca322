// Starting programs of both formats, libraries and their order, the module calls, and bad files.

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <sstream>

#include "os2/lx_format.h"
#include "os2/ne_format.h"
#include "tests/support/sandbox.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

fs::path Fixture(const std::string& name) {
    return TestModule("loader/" + name);
}

Sandbox::Arguments Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void ExpectRefusal(const Outcome& outcome, const std::string& pattern) {
    EXPECT_EQ(outcome.exitCode, 127);
    EXPECT_THAT(outcome.err, MatchesRegex("os2run: [^\n]*" + pattern + "[^\n]*\n"));
}

TEST(Loader, RunsProgramsOfOtherLinkers) {
    const struct {
        const char* program;
        int exitCode;
        const char* output;
    } cases[] = {
        {"LXCHECK.EXE", 0, ""}, {"LX16.EXE", 16, "o"},
        {"NECHECK.EXE", 0, ""}, {"NEPROG.EXE", 0, "Arguments: one \"t w o\"\nFrom the file\n"},
        {"NODATA.EXE", 42, ""}, {"LXHIGH.EXE", 0, ""},
        {"LXGROW.EXE", 0, ""},  {"LXRESERVE.EXE", 42, ""},
    };
    for (const auto& [program, exitCode, output] : cases) {
        const Outcome outcome = Sandbox().Run(Fixture(program), {"one", "t w o"});
        EXPECT_EQ(outcome.exitCode, exitCode) << program << outcome.err;
        EXPECT_EQ(outcome.out, output) << program;
    }
}

// Runs a program of the fixtures in a sandbox of its own, traced through every library that it uses
// or not, and returns what it printed, byte for byte, with the sandbox's name replaced by
// "SANDBOX".
Outcome RunTracedOrNot(const std::string& program, bool traced, const Sandbox::Arguments& arguments,
                       const std::string& fileName = {}, const std::string& contents = {}) {
    Sandbox sandbox;
    const fs::path copy = sandbox.Install(Fixture(program));
    if (!fileName.empty())
        WriteFile(sandbox.Folder() / fileName, contents);
    if (traced) {
        EXPECT_EQ(sandbox.RunTool("varnok", {"-ON", "-ALL", copy.filename()}).exitCode, 0);
        EXPECT_EQ(sandbox.RunTool("varnok", {"-L", "3"}).exitCode, 0);
    }
    Process process = sandbox.Start(copy, arguments);
    Outcome outcome = process.Finish();
    outcome.out = process.RawOutput();
    const std::string name = sandbox.Folder().parent_path().filename().string();
    for (size_t at; (at = outcome.out.find(name)) != std::string::npos;)
        outcome.out.replace(at, name.size(), "SANDBOX");
    return outcome;
}

// Its header names no stack. Its start-up code copies the name from the command line just below a
// stack of 128 bytes, which is all that an untraced call needs.
TEST(Loader, AProgramMayBringItsOwnStackTracedOrNot) {
    for (const bool traced : {false, true}) {
        const Outcome outcome =
            RunTracedOrNot("OWNSTACK.EXE", traced, {"notes.txt"}, "notes.txt", "From the notes");
        EXPECT_EQ(outcome.exitCode, 0) << traced << outcome.err;
        EXPECT_EQ(outcome.out, "From the notes") << traced;
    }
}

// All that the loader puts on a 16-bit program's stack is the return address.
TEST(Loader, StartsA16BitProgramOnAStackOfAFewBytes) {
    std::string program = ReadFile(Fixture("OWNSTACK.EXE"));
    auto* const header = reinterpret_cast<NeHeader*>(&program[sizeof(MzHeader)]);
    header->stackSegment = 2;
    header->sp = 0x10;
    Sandbox sandbox;
    WriteFile(sandbox.Folder() / "TINY.EXE", program);
    WriteFile(sandbox.Folder() / "notes.txt", "From the notes");
    const Outcome outcome = sandbox.Run("TINY.EXE", {"notes.txt"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "From the notes");
}

TEST(Loader, ThreadsWithLittleStackRunTracedOrNot) {
    const std::pair<const char*, const char*> cases[] = {
        {"NETINY.EXE", "thread\nthread\nthread\n"}, // a second thread, of 16 bits
        {"LXSMALL.EXE", "small\n"},
    };
    for (const auto& [program, output] : cases)
        for (const bool traced : {false, true}) {
            const Outcome outcome = RunTracedOrNot(program, traced, {});
            EXPECT_EQ(outcome.exitCode, 0) << program << traced << outcome.err;
            EXPECT_EQ(outcome.out, output) << program << traced;
        }
}

// A traced call runs where the program's call would, so a signal handler that arrives meanwhile
// finds the program's stack.
TEST(Loader, ASignalHandlerRunsOnTheProgramsStackTracedOrNot) {
    for (const bool traced : {false, true}) {
        Sandbox sandbox;
        const fs::path program = sandbox.Install(Fixture("NESIGNAL.EXE"));
        if (traced) {
            ASSERT_EQ(sandbox.RunTool("varnok", {"-ON", "-ALL", program.filename()}).exitCode, 0);
        }
        Process process = sandbox.Start(program);
        ASSERT_TRUE(process.WaitForOutput("waiting"));
        process.Signal(SIGTERM);
        EXPECT_EQ(process.Finish().exitCode, 33) << traced;
    }
}

// The registers, the stack around its pointer, the environment and the command line are the same
// traced as untraced, once the numbers that name memory or modules, which depend on what else is
// loaded, are put back. Each program writes the registers and stack as words, and then the block of
// the environment and the command line.
TEST(Loader, ProgramsFindTheSameAtEntryTracedOrNot) {
    const struct {
        const char* program;
        size_t wordSize;
        size_t words;                       // of registers and stack
        std::vector<size_t> placeDependent; // the positions of those words
    } cases[] = {
        // AX, DI, DS, SS, CS; then 16 words below SP
        {"NEENTRY.EXE", 2, 13 + 16, {0, 5, 8, 10, 12}},
        // EAX to EFLAGS, six selectors in three, 16 below ESP, and from ESP on the return address,
        // the module handle, 0, the environment and the command line
        {"LXENTRY.EXE", 4, 12 + 16 + 5, {9, 10, 11, 28, 29, 31, 32}},
    };
    for (const auto& [program, wordSize, words, placeDependent] : cases) {
        const Sandbox::Arguments arguments = {"one", "t w o"};
        const Outcome untraced = RunTracedOrNot(program, false, arguments);
        Outcome outcome = RunTracedOrNot(program, true, arguments);
        EXPECT_EQ(untraced.exitCode, 0) << program << untraced.err;
        EXPECT_EQ(outcome.exitCode, 0) << program << outcome.err;
        const std::string& plain = untraced.out;
        std::string& traced = outcome.out;
        ASSERT_GT(plain.size(), words * wordSize) << program;
        ASSERT_EQ(traced.size(), plain.size()) << program;

        const auto wordAt = [&](const std::string& text, size_t index) {
            return text.substr(index * wordSize, wordSize);
        };
        std::map<std::string, std::string> toPlain;
        for (const size_t index : placeDependent)
            toPlain[wordAt(traced, index)] = wordAt(plain, index);
        for (size_t index = 0; index < words; ++index)
            if (const auto found = toPlain.find(wordAt(traced, index)); found != toPlain.end())
                traced.replace(index * wordSize, wordSize, found->second);
        EXPECT_EQ(traced, plain) << program;
        EXPECT_THAT(plain,
                    EndsWith(std::string("\\work\\") + program + '\0' + "one \"t w o\"" + '\0'));
    }
}

// Some linkers apply a library's fixups for the very addresses that programs have.
TEST(Loader, MovesAPrelinkedLibrary) {
    std::string library = ReadFile(Fixture("BASE.DLL"));
    char* const start = &library[library.find("LX")];
    auto* const header = reinterpret_cast<LxHeader*>(start);
    header->moduleFlags |= LxInternalFixupsApplied;
    reinterpret_cast<LxObject*>(start + header->objectTable)->base = TileSize;
    Sandbox sandbox;
    WriteFile(sandbox.Folder() / "BASE.DLL", library);
    EXPECT_EQ(sandbox.Run(Fixture("MODCALLS.EXE"), Words("load ./BASE.DLL call 1")).out,
              "start BASE\nBASE\nend BASE\n");
}

// OS/2 looks for an automatic data segment only where the flags say that there is one.
TEST(Loader, IgnoresTheDataSegmentThatALibraryIsSaidNotToHave) {
    std::string library = ReadFile(Fixture("NELIB.DLL"));
    auto* const header = reinterpret_cast<NeHeader*>(&library[sizeof(MzHeader)]);
    header->flags &= ~NeDataMask;
    header->autoDataSegment = 9;
    header->codeSegment = 0; // its routine would store in the data segment
    Sandbox sandbox;
    WriteFile(sandbox.Folder() / "NODATA.DLL", library);
    EXPECT_EQ(sandbox.Run(Fixture("MODCALLS.EXE"), Words("load ./NODATA.DLL locate HEAPSIZE")).out,
              "NODATA 0:8\n");
}

// OS/2 loads a library whose header names segments that it does not have for its start and its
// automatic data, and looks at the segment of an entry only when the entry is asked for.
TEST(Loader, LoadsALibraryThatNamesSegmentsThatItDoesNotHave) {
    std::string library = ReadFile(Fixture("NELIB.DLL"));
    auto* const header = reinterpret_cast<NeHeader*>(&library[sizeof(MzHeader)]);
    header->autoDataSegment = 9;
    header->codeSegment = 9;
    library[sizeof(MzHeader) + header->entryTableOffset + 1] = 9; // the bundle of entry 1
    Sandbox sandbox;
    WriteFile(sandbox.Folder() / "ODD.DLL", library);
    EXPECT_EQ(
        sandbox.Run(Fixture("MODCALLS.EXE"), Words("load ./ODD.DLL locate 1 locate HEAPSIZE")).out,
        "error 487\nODD 0:8\n");
}

TEST(Loader, InitialisesLibrariesInDependencyOrderAndEndsThemInReverse) {
    EXPECT_EQ(Sandbox().Run(Fixture("IMPORTER.EXE")).out, "start FRONT\nstart BASE\nstart MIDDLE\n"
                                                          "BASE through MIDDLE\n"
                                                          "end MIDDLE\nend BASE\nend FRONT\n");
}

TEST(Loader, AnswersModuleCalls) {
    const std::pair<const char*, const char*> cases[] = {
        // Loads are counted, and a library takes what it imports with it.
        {"load middle load MIDDLE.DLL free - call Identify free - find BASE path - free -",
         "start BASE\nstart MIDDLE\nBASE through MIDDLE\nend MIDDLE\nend BASE\n"
         "error 126\nerror 6\nerror 6\n"},
        {"load BASE load MIDDLE free - say kept",
         "start BASE\nstart MIDDLE\nend MIDDLE\n[kept]\nend BASE\n"},
        {"load YIN free - say gone", "start YANG\nstart YIN\nend YIN\nend YANG\n[gone]\n"},

        // A failure leaves nothing behind.
        {"load BROKEN find BROKEN load ABSENT",
         "start BASE\nstart BROKEN\nend BASE\nBROKEN: error 295\nerror 126\nABSENT: error 2\n"},

        // A forwarder's target is loaded when it is needed. SELF then holds on to itself.
        {"load FRONT call 2 call #2 free - say freed",
         "start FRONT\nstart SELF\nSELF\nSELF\nend FRONT\n[freed]\nend SELF\n"},
        {"load FRONT call 3 call 4 call 6 call Nothing call 5 call 1",
         "start FRONT\nerror 2\nerror 182\nerror 182\nerror 127\n"
         "start BASE\nstart BROKEN\nend BASE\nerror 295\n"
         "start BASE\nstart MIDDLE\nBASE through MIDDLE\nend MIDDLE\nend BASE\nend FRONT\n"},

        {"load NELIB call16 3 call16 2 locate HEAPSIZE locate 2",
         "123\nerror 127\nNELIB 0:8\nerror 487\n"},

        // What the layer does not serve fails in its own way: DosCloseVDD, GpiQueryColor in both
        // forms, and DosCloseQueue, which is served, under its other ordinal.
        {"load DOSCALLS try 310 load PMGPI try 437 try GPIQUERYCOLOR load DOSCALLS try 663",
         "1\nFFFFFF01\nFFFFFF01\n151\n"},
        {"load doscall1 path - call 1118 load PMMERGE call 1999",
         "C:\\OS2\\DLL\\DOSCALL1.DLL\nerror 182\nerror 182\n"},
    };
    for (const auto& [calls, output] : cases)
        EXPECT_EQ(Sandbox().Run(Fixture("MODCALLS.EXE"), Words(calls)).out, output) << calls;
}

TEST(Loader, TellsApplicationTypes) {
    Sandbox sandbox;
    for (const char* name : {"LXCHECK.EXE", "NEPROG.EXE", "NELIB.DLL"})
        sandbox.Install(Fixture(name));
    WriteFile(sandbox.Folder() / "DOS.EXE", "MZ");
    WriteFile(sandbox.Folder() / "TEXT.EXE", "text");
    const auto calls =
        Words("type lxcheck type NEPROG.EXE type NELIB.DLL type DOS type TEXT type NO");
    EXPECT_EQ(sandbox.Run(Fixture("MODCALLS.EXE"), calls).out,
              "4002\n2\n10\n20\nerror 191\nerror 2\n");
}

TEST(Loader, HandlesHoldInOtherProcesses) {
    Sandbox sandbox;
    Process first =
        sandbox.Start(sandbox.Install(Fixture("MODCALLS.EXE"), "First.exe"), {"wait", "-"});
    ASSERT_TRUE(first.WaitForOutput("\n"));
    const int handle = std::stoi(first.Output());
    EXPECT_LE(handle, 0xFFFF);
    EXPECT_THAT(
        sandbox.Run(Fixture("MODCALLS.EXE"), {"use", std::to_string(handle), "path", "-"}).out,
        MatchesRegex(R"(Z:\\.*\\First\.exe)"
                     "\n"));
}

TEST(Loader, LibraryPathComesBeforeTheSystemLibraries) {
    Sandbox sandbox;
    sandbox.environment["OS2RUN_LIBPATH"] = "/nowhere:" + TestModule("loader-override").string();
    EXPECT_THAT(sandbox.Run(Fixture("MODCALLS.EXE"), Words("type X find DOSCALLS path -")).out,
                AllOf(testing::StartsWith("error 108\n"), EndsWith("override\\DOSCALLS.DLL\n")));
}

TEST(Loader, AnUnknownEntryEndsTheProcessOnlyWhenCalled) {
    for (const std::string verb : {"call", "call16"}) {
        const Outcome outcome =
            Sandbox().Run(Fixture("MODCALLS.EXE"), {"load", "PMWIN", verb, "9999", "say", "on"});
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, AllOf(HasSubstr("PMWIN"), HasSubstr("9999")));
    }
}

TEST(Loader, NamesWhatIsMissing) {
    Sandbox sandbox;
    ExpectRefusal(sandbox.Run("NONE.EXE"), "NONE.EXE");
    ExpectRefusal(sandbox.Run(Fixture("BASE.DLL")), "BASE.DLL is not a program");

    const fs::path program = sandbox.Install(Fixture("IMPORTER.EXE"));
    ExpectRefusal(sandbox.Run(program), "module FRONT, which .*IMPORTER.EXE needs");
    sandbox.Install(Fixture("FRONT.DLL"));
    sandbox.Install(Fixture("MIDDLE.DLL"));
    sandbox.Install(Fixture("NELIB.DLL"), "base.dll");
    ExpectRefusal(sandbox.Run(program), "MIDDLE.DLL: entry BASE.Identify does not exist");

    fs::remove(sandbox.Folder() / "MIDDLE.DLL");
    sandbox.Install(Fixture("FRONT.DLL"), "MIDDLE.DLL");
    ExpectRefusal(sandbox.Run(program), "entry FRONT.1 is forwarded in a circle");
}

TEST(Loader, RefusesDamagedFiles) {
    const std::string lx = ReadFile(Fixture("LXCHECK.EXE"));
    const std::string ne = ReadFile(Fixture("NEPROG.EXE"));
    const auto patched = [](std::string file, size_t offset, const std::string& bytes) {
        return file.replace(offset, bytes.size(), bytes);
    };
    const size_t neHeader = sizeof(MzHeader);
    const size_t firstObject = sizeof(LxHeader);
    const std::string huge = "\xF0\xFF\xFF\xFF";

    // Makes the first call's link in its chain of relocations point at itself.
    const size_t link = ne.find("\x9A\xFF\xFF") + 1;
    const size_t code = 16 * BYTE(ne[neHeader + sizeof(NeHeader)]);

    const std::pair<std::string, const char*> cases[] = {
        {"", "not an executable"},
        {ne.substr(0, neHeader), "not an OS/2 executable"},
        {ne.substr(0, ne.size() - 10), "cut off"},
        {patched(ne, link, {char(link - code), '\0'}), "runs in a circle"},
        {patched(ne, neHeader + offsetof(NeHeader, ip), "\xFF\xFF"), "entry point"},
        {patched(ne, neHeader + offsetof(NeHeader, moduleReferenceCount), "\1"), "names no module"},
        {patched(ne, neHeader + offsetof(NeHeader, autoDataSegment), "\3"), "does not have"},
        {lx.substr(0, 100), "header is cut off"},
        {lx.substr(0, lx.size() - 1), "page is cut off"},
        {patched(lx, offsetof(LxHeader, espObject), "\x09"), "object that it does not have"},
        {patched(lx, offsetof(LxHeader, esp), huge), "stack"},
        {patched(lx, offsetof(LxHeader, fixupRecordTable), huge), "fixups are cut off"},
        {patched(lx, offsetof(LxHeader, moduleFlags), "\x10"), "address it was linked for"},
        {patched(lx, firstObject + offsetof(LxObject, virtualSize), huge), "larger than"},
        {patched(lx, lx.rfind('!') - 1, "\xFF"), "packed data"},
    };
    Sandbox sandbox;
    for (const auto& [contents, reason] : cases) {
        WriteFile(sandbox.Folder() / "BAD.EXE", contents);
        ExpectRefusal(sandbox.Run("BAD.EXE"), std::string("BAD.EXE.*") + reason);
    }
}

TEST(Launcher, PassesArgumentsIntactAndConvertsOnlyExistingPaths) {
    const Outcome outcome =
        Sandbox().Run(Fixture("MODCALLS.EXE"), {"say", "a b\\", "say", "", "say", "\\\"q\"", "say",
                                                "/dev/null", "say", "/no/such/file"});
    EXPECT_EQ(outcome.out, "[a b\\]\n[]\n[\\\"q\"]\n[Z:\\dev\\null]\n[/no/such/file]\n");
}

} // namespace
