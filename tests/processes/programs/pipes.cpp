// Anonymous pipes between threads, and named pipes between a server and a client, which are two
// processes.
#include <cstring>

#include "os2/errors.h"
#include "os2/files16.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/pipes.h"
#include "os2/process.h"
#include "os2/semaphores.h"

namespace {

constexpr char MessagePipe[] = "\\PIPE\\TEST\\MESSAGES";
constexpr char BytePipe[] = "\\pipe\\test\\bytes";
constexpr ULONG Patience = 10000;

// Global because a thread's function gets only one number, and Writer needs the handle.
HFILE writeEnd;

void Writer(ULONG) {
    ULONG written;
    for (const char* part : {"one ", "two ", "three"})
        DosWrite(writeEnd, part, std::strlen(part), &written);
    // Closing the last write handle is what ends the reading loop in Anonymous.
    DosClose(writeEnd);
}

void Anonymous() {
    HFILE readEnd;
    Print("create: %lu\n", DosCreatePipe(&readEnd, &writeEnd, 100));
    TID thread;
    DosCreateThread(&thread, Writer, 0, CREATE_READY, 0x4000);
    char text[40];
    ULONG length = 0;
    // The three writes may arrive in one read or in several, so the text is gathered until a read
    // returns 0 bytes.
    for (ULONG count = 1; count;) {
        DosRead(readEnd, text + length, sizeof text - length, &count);
        length += count;
    }
    Print("read <%.*s>\n", int(length), text);
    ULONG type, attributes;
    DosQueryHType(readEnd, &type, &attributes);
    Print("type %lu\n", type);
    DosClose(readEnd);

    USHORT reader16, writer16, written = 0;
    Print("16-bit: %u\n", Call16(Dos16MakePipe, ToFar16(&reader16), ToFar16(&writer16), 0));
    // With the only reader gone, the write below gets 109.
    DosClose(reader16);
    ULONG count;
    Print("broken: %lu\n", DosWrite(writer16, "x", 1, &count));
    (void)written;
    DosClose(writer16);
    Print("bad pointer: %lu\n", DosCreatePipe(nullptr, &writeEnd, 0));
}

// The data need not end in a zero, so its length limits what is printed. Calls without data show
// "<>". Where the data or length comes from the call being shown, callers store the result first,
// because arguments may be evaluated in any order.
void Show(const char* what, APIRET result, const char* data = "", ULONG length = 0) {
    Print("%s: %lu <%.*s>\n", what, result, int(length), data);
}

constexpr char ThreadPipe[] = "\\PIPE\\TEST\\THREADS";

void ThreadClient(ULONG) {
    HFILE pipe;
    ULONG action, count;
    char reply[20];
    // The pipe exists before this thread starts, but the main thread may not be connecting yet.
    DosWaitNPipe(ThreadPipe, Patience);
    DosOpen(ThreadPipe, &pipe, &action, 0, 0, 1, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE,
            nullptr);
    DosWrite(pipe, "from a thread", 13, &count);
    const APIRET result = DosRead(pipe, reply, sizeof reply, &count);
    Show("the thread reads", result, reply, count);
    DosClose(pipe);
}

// Both ends in one process.
void Threads() {
    HPIPE pipe;
    Show("create", DosCreateNPipe(ThreadPipe, &pipe, NP_ACCESS_DUPLEX, 1, 0, 0, 0));
    TID thread;
    DosCreateThread(&thread, ThreadClient, 0, CREATE_READY, 0x4000);
    // Blocks until the thread has opened its end.
    Show("connect", DosConnectNPipe(pipe));
    char text[20];
    ULONG count = 0;
    const APIRET result = DosRead(pipe, text, sizeof text, &count);
    // Printed before the reply is written. The thread prints only after it has read that reply, so
    // the two lines have a fixed order.
    Show("read", result, text, count);
    DosWrite(pipe, "back", 4, &count);
    // The thread must have read the reply and printed its line before the pipe is closed and the
    // process ends.
    DosWaitThread(&thread, DCWW_WAIT);
    DosClose(pipe);
}

// Plays one side of a fixed conversation with Client. Reads and writes on the two sides must pair
// up in the same order, so a step added here usually needs its partner there.
void Server() {
    HPIPE pipe;
    // The 1 in the low bits allows a single instance, which is why the second one below gets 231.
    const ULONG mode = NP_TYPE_MESSAGE | NP_READMODE_MESSAGE | 1;
    Show("create", DosCreateNPipe(MessagePipe, &pipe, NP_ACCESS_DUPLEX, mode, 512, 512, 0));
    HPIPE second;
    Show("second instance", DosCreateNPipe(MessagePipe, &second, NP_ACCESS_DUPLEX, mode, 0, 0, 0));
    Show("not a pipe", DosCreateNPipe("\\PIPES\\X", &second, NP_ACCESS_DUPLEX, mode, 0, 0, 0));
    // Asks for message reads on a pipe of bytes, which has no messages to keep apart.
    Show("bad mode", DosCreateNPipe("\\PIPE\\X", &second, NP_ACCESS_DUPLEX, 0x0100 | 1, 0, 0, 0));
    // The variable second only receives the count here, as neither failed creation left a handle
    // in it that is needed.
    Show("write unconnected", DosWrite(pipe, "x", 1, &second));
    HEV event, own;
    // The pipe takes only a shared semaphore, so the private one below gets 87.
    DosCreateEventSem(nullptr, &event, DC_SEM_SHARED, FALSE);
    DosCreateEventSem(nullptr, &own, 0, FALSE);
    Show("private semaphore", DosSetNPipeSem(pipe, own, 1));
    Show("no semaphore", DosSetNPipeSem(pipe, 0x8000FFFF, 1));
    // The 7 is a key of the caller's choice, which comes back in the state records to tell pipes
    // apart.
    Show("semaphore", DosSetNPipeSem(pipe, event, 7));
    // No client comes before the line that the test waits for.
    Show("set no wait", DosSetNPHState(pipe, NP_NOWAIT | NP_READMODE_MESSAGE));
    Show("connect without waiting", DosConnectNPipe(pipe));
    // Without this the real connect below would return 233 at once instead of waiting for the
    // client.
    Show("set wait", DosSetNPHState(pipe, NP_READMODE_MESSAGE));
    Print("listening\n");
    Show("connect", DosConnectNPipe(pipe));
    Show("posted", DosWaitEventSem(event, Patience));
    PIPESEMSTATE states[4];
    Show("semaphore state", DosQueryNPipeSemState(event, states, sizeof states));
    // The list ends with an NPSS_EOI record, so the loop stops there and does not show unused
    // elements.
    for (const PIPESEMSTATE& state : states) {
        Print("%u %u", state.fStatus, state.usKey);
        // "hello" alone has the 5 bytes needed for "some", so the line is the same whether or not
        // "world!" has arrived.
        if (state.fStatus == NPSS_RDATA) // the client may not have written all yet
            Print(" %s", state.usAvail >= 5 ? "some" : "none");
        Print("\n");
        if (state.fStatus == NPSS_EOI)
            break;
    }
    // Room for one record, where the pipe has more to report.
    Show("too small", DosQueryNPipeSemState(event, states, sizeof *states));

    char text[64];
    ULONG count = 0;
    // Message mode keeps the client's two writes apart. Each read returns one of them, 5 and then
    // 6 bytes, although the buffer has room for both.
    for (int message = 0; message < 2; ++message) {
        const APIRET result = DosRead(pipe, text, sizeof text, &count);
        Show("message", result, text, count);
    }
    APIRET result = DosRead(pipe, text, sizeof text, &count);
    Show("question", result, text, count);
    // The client's DosTransactNPipe is waiting for this answer, so it must come before the long
    // message.
    Show("answer", DosWrite(pipe, "an answer", 9, &count));
    Show("long", DosWrite(pipe, "a message of 20 byte", 20, &count));

    // Aligned because the bytes are read as a PIPEINFO below, and larger than that structure
    // because the pipe's name follows in it.
    alignas(4) char information[64];
    Show("info", DosQueryNPipeInfo(pipe, PipeInfoLevel, information, sizeof information));
    const auto* info = reinterpret_cast<const PIPEINFO*>(information);
    Print("%u %u %u %u %s\n", info->cbOut, info->cbIn, info->cbMaxInst, info->cbCurInst,
          info->szName);
    Show("info too small", DosQueryNPipeInfo(pipe, PipeInfoLevel, information, 10));
    Show("info level", DosQueryNPipeInfo(pipe, 7, information, sizeof information));

    // The client sends nothing more on this connection, so the read waits until it closes its end
    // and then returns 0 bytes.
    result = DosRead(pipe, text, sizeof text, &count);
    Show("after the client closed", result, text, count);
    AVAILDATA available;
    ULONG state = 0;
    DosPeekNPipe(pipe, text, sizeof text, &count, &available, &state);
    Print("state %lu\n", state);
    Show("write to the closed", DosWrite(pipe, "x", 1, &count));
    Show("connect again", DosConnectNPipe(pipe));
    // A pipe whose client has left cannot connect again, as the 109 above shows. It takes the next
    // client only after this call.
    Show("disconnect", DosDisConnectNPipe(pipe));
    // This client is the DosCallNPipe of Client.
    Show("connect", DosConnectNPipe(pipe));
    result = DosRead(pipe, text, sizeof text, &count);
    Show("call", result, text, count);
    Show("reply", DosWrite(pipe, "called back", 11, &count));
    DosClose(pipe);

    // A byte pipe in the 16-bit form, which the client only writes to.
    USHORT bytes = 0, got = 0;
    Show("16-bit create", Call16(Dos16MakeNmPipe, ToFar16<const char>(BytePipe), ToFar16(&bytes),
                                 USHORT(NP_ACCESS_INBOUND), USHORT(NP_UNLIMITED_INSTANCES),
                                 USHORT(0), USHORT(0), ULONG(0)));
    Print("listening\n");
    Show("16-bit connect", Call16(Dos16ConnectNmPipe, bytes));
    USHORT length = 0;
    // A byte pipe keeps no message borders, so "abc", "def" and "ghi" may come in one, two or
    // three reads. The loop gathers all 9 bytes and also ends on an error or an empty read.
    while (length < 9 &&
           Call16(Dos16Read, bytes, ToFar16<void>(text + length), USHORT(sizeof text - length),
                  ToFar16(&got)) == NO_ERROR &&
           got)
        length += got;
    Show("bytes", NO_ERROR, text, length);
    USHORT handleState = 0;
    Show("16-bit state", Call16(Dos16QNmPHandState, bytes, ToFar16(&handleState)));
    Print("%04X\n", handleState);
    DosClose(bytes);
}

void Client() {
    HFILE pipe;
    ULONG action, count, state;
    const ULONG mode = OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE;
    Show("missing", DosOpen("\\PIPE\\NOSUCH", &pipe, &action, 0, 0, 1, mode, nullptr));
    Show("wait for a missing", DosWaitNPipe("\\PIPE\\NOSUCH", 10));
    Show("wait", DosWaitNPipe(MessagePipe, Patience));
    Show("open", DosOpen(MessagePipe, &pipe, &action, 0, 0, 1, mode, nullptr));
    // The only instance is taken by the open above, hence 231. The variable state is just a place
    // for the handle.
    Show("busy", DosOpen(MessagePipe, &state, &action, 0, 0, 1, mode, nullptr));
    DosQueryNPHState(pipe, &state);
    Print("state %04lX\n", state);
    // The state 0401 printed above lacks the message read mode. Without setting it, the short
    // reads below would not report 234 for a message that goes on.
    Show("byte read mode", DosSetNPHState(pipe, NP_READMODE_MESSAGE));
    Show("bad state", DosSetNPHState(pipe, 0x0400));
    DosWrite(pipe, "hello", 5, &count);
    DosWrite(pipe, "world!", 6, &count);

    char text[64];
    // Writes the question and waits for the answer in one call.
    APIRET result = DosTransactNPipe(pipe, "a question", 10, text, sizeof text, &count);
    Show("transact", result, text, count);
    AVAILDATA available{};
    ULONG pipeState = 0;
    // Peeking does not wait, and the server may not have written its long message yet, so this
    // asks again until some bytes are there. The bytes stay in the pipe for the reads below.
    while (DosPeekNPipe(pipe, text, 4, &count, &available, &pipeState) == NO_ERROR && !count)
        DosSleep(1);
    Print("peek %lu <%.*s> %u %u %lu\n", count, int(count), text, available.cbpipe,
          available.cbmessage, pipeState);
    for (int part = 0; part < 3; ++part) {
        const APIRET result = DosRead(pipe, text, 8, &count);
        Show("part", result, text, count);
    }
    // The message has been read to its end, so a waiting read would block here. In this mode it
    // returns 232.
    Show("no data", DosSetNPHState(pipe, NP_NOWAIT | NP_READMODE_MESSAGE));
    Show("read", DosRead(pipe, text, 8, &count));
    // Handle 1 is standard output, not a named pipe.
    Show("not a pipe", DosPeekNPipe(1, text, 4, &count, &available, &pipeState));
    Show("no handle", DosSetNPHState(999, 0));
    // Ends the read in which the server waits for this client to leave.
    DosClose(pipe);

    // Opens, writes, reads and closes in one call. The wait covers the time that the server needs
    // to disconnect and listen again.
    result = DosCallNPipe(MessagePipe, "call", 4, text, sizeof text, &count, Patience);
    Show("call", result, text, count);

    // The server makes this pipe only when it is done with the other.
    while ((result = DosWaitNPipe(BytePipe, NP_INDEFINITE_WAIT)) == ERROR_BAD_PIPE)
        DosSleep(10);
    Show("wait for bytes", result);
    // The server made this pipe inbound, so a client may only write to it, and opening it for
    // reading too gives 5.
    Show("read from inbound", DosOpen(BytePipe, &pipe, &action, 0, 0, 1, mode, nullptr));
    Show("open", DosOpen(BytePipe, &pipe, &action, 0, 0, 1, OPEN_ACCESS_WRITEONLY | 0x40, nullptr));
    for (const char* part : {"abc", "def", "ghi"})
        DosWrite(pipe, part, 3, &count);
    DosClose(pipe);
}

constexpr char InheritedPipe[] = "\\PIPE\\TEST\\INHERITED";

// Stops at the first character that is not a digit, so "12 x" gives 12 and an empty text gives 0.
ULONG Number(const char* text) {
    ULONG number = 0;
    while (*text >= '0' && *text <= '9')
        number = number * 10 + *text++ - '0';
    return number;
}

// Its starter gives it the client's end of a message pipe, with a long message in it.
void Heir(int, char** argv) {
    const HFILE pipe = Number(argv[2]);
    ULONG state = 0, count = 0;
    // Set again here so that each short read reports whether its message goes on.
    Show("heir: message mode", DosSetNPHState(pipe, NP_READMODE_MESSAGE));
    DosQueryNPHState(pipe, &state);
    Print("heir: state %04lX\n", state);
    char text[8];
    // The 20 bytes come as 8, 8 and 4.
    for (int part = 0; part < 3; ++part) {
        const APIRET result = DosRead(pipe, text, sizeof text, &count);
        Show("heir: part", result, text, count);
    }
    DosWrite(pipe, "from the heir", 13, &count);
}

void Inheritor(int, char**) {
    HPIPE server;
    HFILE client;
    ULONG action, count;
    // NP_NOINHERIT keeps the server's end out of the child. NP_NOWAIT lets one thread play both
    // sides: the connect below returns 233 but leaves the pipe listening, so the open after it
    // succeeds.
    DosCreateNPipe(InheritedPipe, &server, NP_ACCESS_DUPLEX | NP_NOINHERIT,
                   NP_NOWAIT | NP_TYPE_MESSAGE | NP_READMODE_MESSAGE | 1, 0, 0, 0);
    Show("listen", DosConnectNPipe(server));
    Show("open", DosOpen(InheritedPipe, &client, &action, 0, 0, 1,
                         OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, nullptr));
    Show("write", DosWrite(server, "a message of 20 byte", 20, &count));
    char arguments[40] = "CLIENT";
    // "CLIENT" and its zero take 7 bytes. The limit of 32 leaves the last byte of the zeroed array
    // alone, so the block still ends in two zeros.
    Format(arguments + 7, sizeof arguments - 8, "Heir %lu", client);
    RESULTCODES codes;
    // Waits for the child, whose lines therefore come before this one. The message written above
    // stays in the pipe until the child reads it.
    Show("child", DosExecPgm(nullptr, 0, EXEC_SYNC, arguments, nullptr, &codes, "CLIENT.EXE"));
    DosClose(client);
    // Leaves out NP_NOWAIT, so the read below waits for data again.
    DosSetNPHState(server, NP_READMODE_MESSAGE);
    char text[20];
    const APIRET result = DosRead(server, text, sizeof text, &count);
    Show("from the child", result, text, count);
    DosClose(server);
}

constexpr char CountingPipe[] = "\\PIPE\\TEST\\COUNTING";
// Must agree with the number of callers that the test starts.
constexpr int Callers = 8;

// One instance, for callers that all come at once.
void Counter(int, char**) {
    HPIPE pipe;
    DosCreateNPipe(CountingPipe, &pipe, NP_ACCESS_DUPLEX, NP_TYPE_MESSAGE | NP_READMODE_MESSAGE | 1,
                   0, 0, 0);
    Print("listening\n");
    int served = 0;
    // The count is checked first, so no further connect is tried after the last caller.
    for (; served < Callers && DosConnectNPipe(pipe) == NO_ERROR; ++served) {
        char text[20];
        ULONG count;
        DosRead(pipe, text, sizeof text, &count);
        // Sends back just what was read. The length is passed by value, so the same variable can
        // take the new count.
        DosWrite(pipe, text, count, &count);
        // Frees the only instance, so that the next connect can take another caller.
        DosDisConnectNPipe(pipe);
    }
    Print("served %d\n", served);
}

void Caller(int, char** argv) {
    char text[20];
    ULONG count = 0;
    // Waits without a limit, since up to seven other callers may be served first.
    const APIRET result = DosCallNPipe(CountingPipe, argv[2], std::strlen(argv[2]), text,
                                       sizeof text, &count, NP_INDEFINITE_WAIT);
    Show("call", result, text, count);
}

// After its server was killed.
void Gone() {
    HFILE pipe;
    ULONG action;
    // A short wait is enough, because a pipe that no longer exists is refused with 230 and not
    // waited for.
    Show("wait", DosWaitNPipe(MessagePipe, 10));
    Show("open", DosOpen(MessagePipe, &pipe, &action, 0, 0, 1,
                         OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, nullptr));
}

// Each entry sets one of the two functions, and main takes the second when play is null.
struct Role {
    const char* name;
    void (*play)();
    void (*playWithArguments)(int argc, char** argv) = nullptr;
};

constexpr Role Roles[] = {{"Anonymous", Anonymous},
                          {"Threads", Threads},
                          {"Server", Server},
                          {"Client", Client},
                          {"Gone", Gone},
                          {"Inheritor", nullptr, Inheritor},
                          {"Heir", nullptr, Heir},
                          {"Counter", nullptr, Counter},
                          {"Caller", nullptr, Caller}};

} // namespace

int main(int argc, char** argv) {
    for (const Role& role : Roles) {
        if (argc > 1 && std::strcmp(argv[1], role.name) == 0) {
            role.play ? role.play() : role.playWithArguments(argc, argv);
            return 0;
        }
    }
    // No role or an unknown one, so a misspelt name does not pass for a role that ran.
    return 2;
}
