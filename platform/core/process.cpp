/*
 * Sets up the process's identity and its information blocks, and prints the layer's diagnostics.
 * StartProcess has to run first: it fills `ids` and allocates `blocks`, which the accessors and
 * the OS/2 calls below use without checking. PrintDiagnostic and AbandonProcess share PrintLine
 * and need neither, so a failure during the start can still be reported.
 */
#include "platform/core/process.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/gates.h"
#include "platform/core/guest_memory.h"
#include "platform/core/host_signals.h"
#include "platform/core/process_table.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"

namespace {

// In a tile of their own, whose selector is that of the local information segment.
struct ProcessBlocks {
    LINFOSEG local;
    alignas(ULONG) PIB pib;
};
// Null until StartProcess has allocated it.
ProcessBlocks* blocks;

// Not read from the PIB, which a program can overwrite.
ProcessIds ids;

// Null until a hook is set; PrintLine then goes without one.
void (*prepareForDiagnostics)();

// One write, so that the lines of processes sharing a terminal do not mix.
void PrintLine(const char* format, std::va_list arguments) {
    if (prepareForDiagnostics)
        prepareForDiagnostics();
    // A longer message is cut to 1023 characters.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    dprintf(STDERR_FILENO, "os2run: %s\n", text);
}

} // namespace

void StartProcess(PID reserved) {
    LayerDataSelector = FlatDataSelector();
    ReserveAddressSpace();
    ids = JoinProcessTable(reserved);

    blocks = static_cast<ProcessBlocks*>(AllocateHighMemory(sizeof *blocks));
    if (!blocks)
        AbandonProcess("out of memory");
    KeepFromProgram(blocks);
    // Comes before the fields below are filled, because the priority is read from the current
    // thread's TIB2.
    StartFirstThread();
    blocks->pib.pib_ulpid = blocks->local.pidCurrent = ids.own;
    blocks->pib.pib_ulppid = blocks->local.pidParent = ids.parent;
    blocks->pib.pib_ultype = blocks->local.typeProcess = PT_WINDOWABLEVIO;
    blocks->local.prtyCurrent = CurrentTib2().tib2_ulpri;
    blocks->local.tidCurrent = FirstThreadId;
    blocks->local.fForeground = TRUE;
    CatchHostSignals();
}

PID CurrentProcessId() {
    return ids.own;
}

// Gives the live block that the program sees, not a copy: EndProcess sets its status flag through
// this reference.
PIB& ProcessInfoBlock() {
    return blocks->pib;
}

LINFOSEG& LocalInfoSegment() {
    return blocks->local;
}

// There is room for one hook: a later call replaces the earlier, and null removes it.
void PrepareForDiagnostics(void (*prepare)()) {
    prepareForDiagnostics = prepare;
}

void PrintDiagnostic(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    PrintLine(format, arguments);
    va_end(arguments);
}

void AbandonProcess(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    PrintLine(format, arguments);
    va_end(arguments);
    // _exit skips the atexit handlers and the hooks of EndProcess, which may depend on what has
    // just failed.
    _exit(AbnormalResult);
}

// Either pointer may be null.
APIRET DosGetInfoBlocks(TIB** tib, PIB** pib) {
    // The program receives pointers to the live blocks. The TIB pointer is written first, so it
    // stays written when the second write fails.
    if ((tib && !WriteGuest(tib, &CurrentTib())) || (pib && !WriteGuest(pib, &blocks->pib)))
        return ERROR_INVALID_PARAMETER;
    return NO_ERROR;
}

APIRET16 Dos16GetPID(Far16<PIDINFO> result) {
    // The 16-bit structure takes the low 16 bits of each id.
    const PIDINFO answer{USHORT(ids.own), USHORT(CurrentThreadId()), USHORT(ids.parent)};
    return WriteGuest(result.Flat(), answer) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}
