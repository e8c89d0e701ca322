// A traced program's handles are its own: the trace takes none of their numbers, and whatever the
// program does to handles that it never opened reaches neither the trace nor its own files.
#include "tests/console/console.h"
#include "tests/support/trace.h"

using testing::HasSubstr;

namespace {

struct OwnHandles : Console {
    void SetUp() override { Install(TestModule("own_handles/HANDLES.EXE")); }

    Outcome RunHandles() {
        const Outcome outcome = Sandbox::Run(Folder() / "HANDLES.EXE");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(ReadFile(Folder() / "DATA.TXT"), "OWN BYTES\r\n");
        EXPECT_EQ(ReadFile(Folder() / "MORE.TXT"), "more\r\n");
        EXPECT_EQ(ReadFile(Folder() / "PROT.TXT"), "prot");
        return outcome;
    }
};

} // namespace

TEST_F(OwnHandles, AnswerAsUntracedAndLeaveTheTraceWhole) {
    const Outcome plain = RunHandles();
    for (const char* answer : {"DosClose(3) 6\n", "DosWrite(10000) 6\n", "DosClose(10000) 6\n",
                               "DosOpen(DATA.TXT) 0 handle 3\n", "DosOpen(MORE.TXT) 0 handle 3\n",
                               "DosDupHandle 4..32 0 except\n", "DosClose 3..32 0 except\n",
                               "DosProtectOpen 0\nunprotected DosWrite 6 DosClose 6\n"
                               "another lock DosProtectWrite 6 DosProtectClose 6\n"
                               "DosProtectWrite 0 count 9\nDosProtectSetFilePtr 0\n"
                               "DosProtectRead 0 tect\nDosProtectSetFileSize 0\n"
                               "DosProtectClose 0 then 6\n"})
        EXPECT_THAT(plain.out, HasSubstr(answer));

    // Traced through ZZQUEZZZ alone, the program's calls of DOSCALLS go straight to the system.
    for (const auto& [library, lastCall] :
         {std::pair{"-DOSCALLS", "Dos32Exit Entry"}, {"-QUECALLS", "Dos32OpenQueue Exit"}}) {
        SCOPED_TRACE(library);
        Varnok(std::string("-ON ") + library + " HANDLES.EXE");
        fs::remove(Folder() / "HANDLES.TRC");
        EXPECT_EQ(RunHandles().out, plain.out);

        const std::string records = Records(ReadTrace(*this, Folder() / "HANDLES.EXE"));
        EXPECT_THAT(records.substr(records.rfind("\n\n")), HasSubstr(lastCall));
        Varnok("-OFF -ALL HANDLES.EXE");
    }
}

// The tracer's memory lies out of the program's arena, so the program's blocks lie where they do
// untraced, and so do the blocks that its neighbours in memory overrun into.
using OwnMemory = Console;

TEST_F(OwnMemory, LiesWhereItDoesUntraced) {
    Install(TestModule("own_handles/ADDRESSES.EXE"));
    const Outcome plain = Sandbox::Run(Folder() / "ADDRESSES.EXE");
    EXPECT_THAT(plain.out, HasSubstr("DosAllocMem(30000) 0 at"));
    for (const char* line : {"-ON -DOSCALLS ADDRESSES.EXE", "-L 3", "-C ON"}) {
        SCOPED_TRACE(line);
        Varnok(line);
        const Outcome traced = Sandbox::Run(Folder() / "ADDRESSES.EXE");
        EXPECT_EQ(traced.exitCode, 0);
        EXPECT_EQ(traced.out, plain.out);
    }
    EXPECT_THAT(Records(ReadTrace(*this, Folder() / "ADDRESSES.EXE")),
                HasSubstr("Dos32AllocMem Exit"));
}
