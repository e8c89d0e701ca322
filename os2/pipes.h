// Named pipes.
#pragma once

#include "os2/types.h"

// The information levels of DosQueryNPipeInfo.
inline constexpr ULONG PipeInfoLevel = 1;
inline constexpr ULONG PipeClientLevel = 2;

struct OS2_PACKED PIPEINFO {
    USHORT cbOut;
    USHORT cbIn;
    UCHAR cbMaxInst;
    UCHAR cbCurInst;
    UCHAR cbName;
    // Only marks where the name begins, at offset 7. The structure's 8 bytes have no room for a
    // longer name, so the buffer must be larger than sizeof(PIPEINFO).
    CHAR szName[1];
};
static_assert(sizeof(PIPEINFO) == 8);

// One element of the array that DosQueryNPipeSemState fills. An element whose status is NPSS_EOI
// ends the array, and usKey tells which pipe it is about.
struct OS2_PACKED PIPESEMSTATE {
    UCHAR fStatus;
    UCHAR fFlag;
    USHORT usKey;
    USHORT usAvail;
};
static_assert(sizeof(PIPESEMSTATE) == 6);

struct OS2_PACKED AVAILDATA {
    USHORT cbpipe;
    USHORT cbmessage;
};
static_assert(sizeof(AVAILDATA) == 4);

using HPIPE = LHANDLE;

// Anonymous pipes. Both ends are inheritable.
ENTRY(DOSCALLS, 239) APIRET DosCreatePipe(HFILE* readEnd, HFILE* writeEnd, ULONG size);
ENTRY16(DOSCALLS, 16)
APIRET16 Dos16MakePipe(Far16<USHORT> readEnd, Far16<USHORT> writeEnd, USHORT size);

// The open mode of a named pipe
inline constexpr ULONG NP_ACCESS_INBOUND = 0x0000;
// Directions are as the server sees them: outbound data goes from server to client.
inline constexpr ULONG NP_ACCESS_OUTBOUND = 0x0001;
inline constexpr ULONG NP_ACCESS_DUPLEX = 0x0002;
// Being 0, this cannot be tested with a mask. Test that NP_NOINHERIT is clear instead; the other
// modes of value 0 work alike.
inline constexpr ULONG NP_INHERIT = 0x0000;
inline constexpr ULONG NP_NOINHERIT = 0x0080;
inline constexpr ULONG NP_WRITEBEHIND = 0x0000;
inline constexpr ULONG NP_NOWRITEBEHIND = 0x4000;

// Its pipe mode, which DosQueryNPHState also gives, with the low byte as the instance count
inline constexpr ULONG NP_READMODE_BYTE = 0x0000;
// Needs a pipe of NP_TYPE_MESSAGE, whereas a message pipe may also be read as bytes. A message
// pipe read by messages, with up to three instances, has the mode 0x0400 | 0x0100 | 3 = 0x0503.
inline constexpr ULONG NP_READMODE_MESSAGE = 0x0100;
inline constexpr ULONG NP_TYPE_BYTE = 0x0000;
inline constexpr ULONG NP_TYPE_MESSAGE = 0x0400;
inline constexpr ULONG NP_END_CLIENT = 0x0000;
inline constexpr ULONG NP_END_SERVER = 0x4000;
inline constexpr ULONG NP_WAIT = 0x0000;
inline constexpr ULONG NP_NOWAIT = 0x8000;
inline constexpr ULONG NP_UNLIMITED_INSTANCES = 0x00FF;

// DosPeekNPipe's state
inline constexpr ULONG NP_STATE_DISCONNECTED = 1;
inline constexpr ULONG NP_STATE_LISTENING = 2;
inline constexpr ULONG NP_STATE_CONNECTED = 3;
inline constexpr ULONG NP_STATE_CLOSING = 4;

// DosWaitNPipe's timeout
inline constexpr ULONG NP_DEFAULT_WAIT = 0;
inline constexpr ULONG NP_INDEFINITE_WAIT = 0xFFFFFFFF;

// PIPESEMSTATE.fStatus
inline constexpr UCHAR NPSS_EOI = 0;
inline constexpr UCHAR NPSS_RDATA = 1;
inline constexpr UCHAR NPSS_WSPACE = 2;
inline constexpr UCHAR NPSS_CLOSE = 3;
// Has the value of NPSS_RDATA but belongs to the other field, so it must not be compared with
// fStatus.
inline constexpr UCHAR NPSS_WAIT = 0x01; // fFlag: a thread waits at the other end

// The timeout is what a client gets that passes NP_DEFAULT_WAIT to DosWaitNPipe.
ENTRY(DOSCALLS, 243)
APIRET DosCreateNPipe(PCSZ name, HPIPE* pipe, ULONG openMode, ULONG pipeMode, ULONG outSize,
                      ULONG inSize, ULONG timeout);
ENTRY(DOSCALLS, 241) APIRET DosConnectNPipe(HPIPE pipe);
// The server calls this between clients, before DosConnectNPipe can make the same instance listen
// again. Data that the client has not read yet is lost.
ENTRY(DOSCALLS, 242) APIRET DosDisConnectNPipe(HPIPE pipe);
// Copies data without removing it from the pipe, so a later read gets the same bytes.
ENTRY(DOSCALLS, 244)
APIRET DosPeekNPipe(HPIPE pipe, PVOID buffer, ULONG size, ULONG* actual, AVAILDATA* available,
                    ULONG* state);
ENTRY(DOSCALLS, 245) APIRET DosQueryNPHState(HPIPE pipe, ULONG* state);
// Takes only the read mode and the wait mode. A state from DosQueryNPHState must first lose its
// other bits, such as the instance count.
ENTRY(DOSCALLS, 250) APIRET DosSetNPHState(HPIPE pipe, ULONG state);
ENTRY(DOSCALLS, 248) APIRET DosQueryNPipeInfo(HPIPE pipe, ULONG level, PVOID buffer, ULONG size);
ENTRY(DOSCALLS, 252)
APIRET DosTransactNPipe(HPIPE pipe, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
                        ULONG* actual);
// Opens the pipe, writes one message, reads one and closes the pipe, so the caller holds no handle
// afterwards.
ENTRY(DOSCALLS, 240)
APIRET DosCallNPipe(PCSZ name, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
                    ULONG* actual, ULONG timeout);
// Reserves nothing: another client may take the free instance before the caller opens it, so a
// busy pipe means waiting again.
ENTRY(DOSCALLS, 253) APIRET DosWaitNPipe(PCSZ name, ULONG timeout);
ENTRY(DOSCALLS, 251) APIRET DosSetNPipeSem(HPIPE pipe, LHANDLE semaphore, ULONG key);
ENTRY(DOSCALLS, 249)
APIRET DosQueryNPipeSemState(LHANDLE semaphore, PIPESEMSTATE* states, ULONG size);

// The timeout keeps its 32 bits here, so NP_INDEFINITE_WAIT fits, and the modes fit in 16 bits,
// the highest being 0x8000.
ENTRY16(NAMPIPES, 1)
APIRET16 Dos16MakeNmPipe(Far16<const char> name, Far16<USHORT> pipe, USHORT openMode,
                         USHORT pipeMode, USHORT outSize, USHORT inSize, ULONG timeout);
ENTRY16(NAMPIPES, 2)
APIRET16 Dos16QNmPipeInfo(USHORT pipe, USHORT level, Far16<void> buffer, USHORT size);
ENTRY16(NAMPIPES, 3) APIRET16 Dos16ConnectNmPipe(USHORT pipe);
ENTRY16(NAMPIPES, 4) APIRET16 Dos16DisConnectNmPipe(USHORT pipe);
ENTRY16(NAMPIPES, 5) APIRET16 Dos16QNmPHandState(USHORT pipe, Far16<USHORT> state);
ENTRY16(NAMPIPES, 6) APIRET16 Dos16SetNmPHandState(USHORT pipe, USHORT state);
ENTRY16(NAMPIPES, 7)
APIRET16 Dos16PeekNmPipe(USHORT pipe, Far16<void> buffer, USHORT size, Far16<USHORT> actual,
                         Far16<AVAILDATA> available, Far16<USHORT> state);
ENTRY16(NAMPIPES, 8) APIRET16 Dos16WaitNmPipe(Far16<const char> name, ULONG timeout);
ENTRY16(NAMPIPES, 9)
APIRET16 Dos16TransactNmPipe(USHORT pipe, Pointer16 output, USHORT outputSize, Far16<void> input,
                             USHORT inputSize, Far16<USHORT> actual);
ENTRY16(NAMPIPES, 10)
APIRET16 Dos16CallNmPipe(Far16<const char> name, Pointer16 output, USHORT outputSize,
                         Far16<void> input, USHORT inputSize, Far16<USHORT> actual, ULONG timeout);
