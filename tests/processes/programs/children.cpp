// A parent and the children that it starts from its own file, in both forms of the interface.
#include <charconv>
#include <cstring>

#include "os2/errors.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"
#include "os2/pipes.h"
#include "os2/process.h"
#include "os2/sessions.h"

namespace {

constexpr char Program[] = "CHILD.EXE";
constexpr ULONG Indefinitely = 0xFFFFFFFF;
// Handles opened this way pass to a child unless OPEN_FLAGS_NOINHERIT is added.
constexpr ULONG Inheritable = OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE;
constexpr ULONG Replace = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;

// Text without leading digits gives 0, and so does a number too large for ULONG, since from_chars
// then leaves the value alone.
ULONG Number(const char* text) {
    ULONG number = 0;
    std::from_chars(text, text + std::strlen(text), number);
    return number;
}

// A failure adds a line to the output, which the test compares exactly, and returns 0 as the
// handle.
HFILE Create(PCSZ name, ULONG mode) {
    HFILE file = 0;
    ULONG action;
    const APIRET result = DosOpen(name, &file, &action, 0, 0, Replace, mode, nullptr);
    if (result)
        Print("open %s: %lu\n", name, result);
    return file;
}

// Echo's own result is its second argument.
void Echo(int argc, char** argv) {
    PIB* process;
    TIB* thread;
    DosGetInfoBlocks(&thread, &process);
    // The command line is two strings in a row, the program's name and then its arguments. For
    // "ECHOER\0Echo 7\0" the tail starts 7 bytes in, at "Echo 7".
    const char* tail = process->pib_pchcmd + std::strlen(process->pib_pchcmd) + 1;
    Print("child: name <%s> tail <%s>\n", process->pib_pchcmd, tail);
    ULONG count = 0;
    // The environment is a run of strings closed by an empty one. Every variable is counted, but
    // only these two names are printed, since an inherited environment holds others that differ
    // between machines.
    for (const char* variable = process->pib_pchenv; *variable;
         variable += std::strlen(variable) + 1, ++count)
        if (std::strncmp(variable, "ALPHA", 5) == 0 || std::strncmp(variable, "BETA", 4) == 0)
            Print("child: <%s>\n", variable);
    if (count == 0)
        Print("child: no variables\n");
    // Ends the process here, so the 0 that main returns for a role is not Echo's result. With
    // "Echo 7", argv[2] is "7".
    DosExit(EXIT_PROCESS, argc > 2 ? Number(argv[2]) : 0);
}

// The handles that Echo's parent gave as arguments: one to write to, one that it kept.
void Handles(int, char** argv) {
    // An inherited handle has the same number in the child, so the parent can pass it as text.
    const HFILE given = Number(argv[2]), kept = Number(argv[3]);
    ULONG type, attributes, written;
    // The given handle answers 0. The kept one was not inherited, so its number means nothing here
    // and the answer is 6.
    Print("child: given %lu, kept %lu\n", DosQueryHType(given, &type, &attributes),
          DosQueryHType(kept, &type, &attributes));
    DosWrite(given, "from the child", 14, &written);
}

// Does not end by itself, so each parent that starts it must also kill it.
void Sleep(int, char**) {
    DosSleep(Indefinitely);
}

// Callers call this inside or before their own Print, so the line about the failing object comes
// out ahead of theirs.
APIRET Execute(ULONG flags, PCSZ arguments, RESULTCODES& codes, PCSZ environment = nullptr,
               PCSZ program = Program) {
    // The dash stays when a call fails without naming an object, as it does for unknown flags.
    char failing[40] = "-";
    const APIRET result =
        DosExecPgm(failing, sizeof failing, flags, arguments, environment, &codes, program);
    if (result)
        Print("failing object <%s>\n", failing);
    return result;
}

void Synchronous() {
    ULONG type = 0;
    APIRET typeResult = DosQueryAppType(Program, &type);
    Print("type: %lu %04lX\n", typeResult, type);
    Print("no type: %lu\n", DosQueryAppType("NOSUCH.EXE", &type));
    RESULTCODES codes{};
    // The literal's own closing zero follows the written one, which gives the double zero that
    // ends an argument or environment block. The call stands apart from the Print below because
    // the order in which arguments are evaluated is not fixed, and codes must be filled before it
    // is read.
    APIRET result = Execute(EXEC_SYNC, "ECHOER\0Echo 7\0", codes, "ALPHA=1\0BETA=two words\0");
    Print("sync: %lu, %lu %lu\n", result, codes.codeTerminate, codes.codeResult);
    // An empty block, unlike a null pointer, gives the child no variables at all.
    result = Execute(EXEC_SYNC, "PROCS\0Echo 0\0", codes, "\0");
    Print("empty environment: %lu, %lu %lu\n", result, codes.codeTerminate, codes.codeResult);
    Print("missing: %lu\n", Execute(EXEC_SYNC, nullptr, codes, nullptr, "NOSUCH.EXE"));
    Print("broken: %lu\n", Execute(EXEC_SYNC, nullptr, codes, nullptr, "BROKEN.EXE"));
    Print("unknown flags: %lu\n", Execute(9, nullptr, codes));
    // Calls DosExecPgm directly to pass an address that cannot hold the results. The call is
    // expected to return 87, not to crash.
    Print("bad results: %lu\n", DosExecPgm(nullptr, 0, EXEC_SYNC, nullptr, nullptr,
                                           reinterpret_cast<RESULTCODES*>(4), Program));
}

// The child writes to the pipe as its standard output, and its parent reads to the end.
void ThroughPipe() {
    // The value ~0 asks DosDupHandle for a new handle, while output names the handle to be
    // replaced, standard output.
    HFILE readEnd, writeEnd, saved = ~0ul, output = 1;
    DosCreatePipe(&readEnd, &writeEnd, 4096);
    // The child has no use for the read end, so it is not passed on.
    DosSetFHState(readEnd, OPEN_FLAGS_NOINHERIT);
    DosDupHandle(output, &saved);
    // From here until the saved handle is put back, standard output is the pipe, for this process
    // as well as for the child that inherits it.
    DosDupHandle(writeEnd, &output);
    RESULTCODES codes{};
    const APIRET result = Execute(EXEC_ASYNCRESULT, "PROCS\0Echo 3\0", codes);
    DosDupHandle(saved, &output);
    DosClose(saved);
    // The read below reports the end only when no write handle is left. If the parent kept this
    // one, the loop would wait forever.
    DosClose(writeEnd);
    // For a child that was not waited for, codeTerminate holds its process id. It is copied
    // because codes is cleared and reused below.
    const PID started = codes.codeTerminate;

    char text[200];
    ULONG length = 0;
    // A pipe may deliver the text in pieces. Starting count at 1 lets the first read happen, and a
    // read of 0 bytes ends the loop.
    for (ULONG count = 1; count && length < sizeof text;) {
        DosRead(readEnd, text + length, sizeof text - length, &count);
        length += count;
    }
    DosClose(readEnd);
    Print("piped: %lu, <%.*s>\n", result, int(length), text);

    PID ended = 0;
    codes = {};
    Print("waited: %lu", DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &codes, &ended, started));
    Print(", the same: %d, %lu %lu\n", ended == started, codes.codeTerminate, codes.codeResult);
    // Process 0 means any child. The one child has been collected and the synchronous ones leave
    // nothing to wait for, so the result is 128.
    Print("again: %lu\n", DosWaitChild(DCWA_PROCESS, DCWW_NOWAIT, &codes, &ended, 0));
}

void Inheritance() {
    DosDelete("GIVEN.TXT");
    const HFILE given = Create("GIVEN.TXT", Inheritable);
    const HFILE kept = Create("KEPT.TXT", Inheritable | OPEN_FLAGS_NOINHERIT);
    char arguments[40] = "PROCS";
    // "PROCS" and its zero take 6 bytes, so the arguments start there. The limit of 33 leaves the
    // last byte of the zeroed array untouched, so the block ends in two zeros at any length.
    Format(arguments + 6, sizeof arguments - 7, "Handles %lu %lu", given, kept);
    RESULTCODES codes{};
    Print("handles: %lu\n", Execute(EXEC_SYNC, arguments, codes));
    char text[40] = {};
    ULONG position, count;
    // Parent and child share one file position through the inherited handle. After the child's 14
    // bytes it stands at the end, so it has to go back before reading.
    DosSetFilePtr(given, 0, FILE_BEGIN, &position);
    DosRead(given, text, sizeof text - 1, &count);
    Print("the parent reads <%s>\n", text);
    DosClose(given);
    DosClose(kept);
}

void Killing() {
    RESULTCODES codes{};
    const APIRET result = Execute(EXEC_ASYNCRESULT, "PROCS\0Sleep\0", codes);
    const PID sleeper = codes.codeTerminate;
    Print("sleeper: %lu\n", result);
    // Gives the child time to start, so that the kill meets a running program.
    DosSleep(100);
    Print("kill: %lu\n", DosKillProcess(DKP_PROCESS, sleeper));
    PID ended = 0;
    codes = {};
    Print("waited: %lu", DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &codes, &ended, 0));
    Print(", the same: %d, %lu\n", ended == sleeper, codes.codeTerminate);
    // The wait has collected the child, so its id no longer names a process.
    Print("kill again: %lu\n", DosKillProcess(DKP_PROCESS, sleeper));
    Print("bad action: %lu\n", DosKillProcess(7, sleeper));

    Print("bad option: %lu\n", DosWaitChild(DCWA_PROCESS, 5, &codes, &ended, 0));
}

// Last, since the child may take a moment to go.
void Discarding() {
    RESULTCODES codes{};
    PID ended;
    Print("async: %lu\n", Execute(EXEC_ASYNC, "PROCS\0Sleep\0", codes));
    // EXEC_ASYNC keeps no result, so there is nothing to wait for and the call returns 128 at
    // once, although the child is still asleep. The kill below still takes the child's id from
    // codes.
    Print("its result is gone: %lu\n", DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &codes, &ended, 0));
    Print("kill async: %lu\n", DosKillProcess(DKP_PROCESSTREE, codes.codeTerminate));
}

void SixteenBit() {
    RESULTCODES16 codes{};
    char failing[20];
    APIRET16 result =
        Call16(Dos16ExecPgm, ToFar16(failing), sizeof failing, EXEC_SYNC,
               ToFar16<const char>("PROCS\0Echo 9\0"), ToFar16<const char>("BETA=16\0"),
               ToFar16(&codes), ToFar16<const char>(Program));
    Print("16-bit sync: %u, %u %u\n", result, codes.codeTerminate, codes.codeResult);
    // The empty far pointer stands for no environment of its own, as nullptr does in the 32-bit
    // form.
    result = Call16(Dos16ExecPgm, ToFar16(failing), sizeof failing, EXEC_ASYNCRESULT,
                    ToFar16<const char>("PROCS\0Sleep\0"), Far16<const char>{}, ToFar16(&codes),
                    ToFar16<const char>(Program));
    // Copied because the wait below writes its results into the same codes.
    const USHORT sleeper = codes.codeTerminate;
    DosSleep(100);
    Print("16-bit kill: %u\n", Call16(Dos16KillProcess, USHORT(DKP_PROCESS), sleeper));
    USHORT ended = 0;
    Print("16-bit wait: %u", Call16(Dos16CWait, USHORT(DCWA_PROCESS), USHORT(DCWW_WAIT),
                                    ToFar16(&codes), ToFar16(&ended), USHORT(0)));
    Print(", the same: %d, %u\n", ended == sleeper, codes.codeTerminate);
}

// The order is that of the lines the test expects. Each step collects the children it started,
// since later waits ask for any child and would otherwise get a stray one.
void Parent(int, char**) {
    Synchronous();
    ThroughPipe();
    Inheritance();
    Killing();
    SixteenBit();
    Discarding();
}

// Sessions run beside their starter, so their lines come in any order.
void Sessions(int, char**) {
    char failing[40] = "-";
    STARTDATA start{};
    start.Length = sizeof start;
    start.PgmName = Program;
    // Here the arguments come without a program name in front, unlike the block for DosExecPgm.
    // The child still sees CHILD.EXE as its name.
    start.PgmInputs = "Echo 5";
    start.Environment = "ALPHA=session\0";
    start.ObjectBuffer = failing;
    start.ObjectBuffLen = sizeof failing;
    ULONG session;
    PID process;
    Print("session: %lu\n", DosStartSession(&start, &session, &process));

    STARTDATA16 start16{};
    start16.Length = sizeof start16;
    start16.PgmName = ToFar16("INBIN.EXE"); // along PATH
    start16.PgmInputs = ToFar16("Echo 6");
    USHORT session16, process16;
    Print("16-bit session: %u\n", Call16(Dos16StartSession, ToFar16<const STARTDATA16>(&start16),
                                         ToFar16(&session16), ToFar16(&process16)));
    // Only the name changes, so the new result can come only from the program that does not exist.
    start16.PgmName = ToFar16("NOWHERE.EXE");
    Print("missing: %u\n", Call16(Dos16StartSession, ToFar16<const STARTDATA16>(&start16),
                                  ToFar16(&session16), ToFar16(&process16)));
}

struct Role {
    const char* name;
    void (*play)(int argc, char** argv);
};

constexpr Role Roles[] = {
    {"Parent", Parent},   {"Sessions", Sessions}, {"Echo", Echo},
    {"Handles", Handles}, {"Sleep", Sleep},
};

} // namespace

// The first argument picks the role, which is how one file serves as both parent and child. No
// role or an unknown one gives 2.
int main(int argc, char** argv) {
    for (const Role& role : Roles) {
        if (argc > 1 && std::strcmp(argv[1], role.name) == 0) {
            role.play(argc, argv);
            return 0;
        }
    }
    return 2;
}
