// The border between guest code and the layer: what gates.S shares with the C++ around it.
#pragma once

#include "os2/exceptions.h"

// In the order of PUSHAD. In a 16-bit caller's frame `esp` holds the caller's flags instead.
struct SavedRegisters {
    ULONG edi, esi, ebp, esp, ebx, edx, ecx, eax;
};

struct ServedEntry;

// What a gate leaves on the caller's stack. The registers are loaded from it on the way back.
struct CallerFrame {
    SavedRegisters registers;
    union {
        const ServedEntry* entry; // on the way in
        ULONG finalStack16;       // on the way out of a 16-bit entry: SP for the far return
    };
    ULONG returnAddress; // flat or 16:16

    BYTE* Arguments() { return reinterpret_cast<BYTE*>(this + 1); }
};

// A gate may keep segment registers just below its frame.
inline constexpr ULONG GateScratchSize = 16;

// What SwitchToGuest pops from the guest stack.
struct GuestStart {
    SavedRegisters registers;
    ULONG es, ds, eflags, eip, cs;
};

struct GateState {
    // While this is 0 the thread is on its guest stack and holds no lock of the layer.
    ULONG isInLayer;
    // A signal found the thread in the layer; it is attended to on the way out.
    ULONG isAttentionDue;
    // Where the next entry starts its stack.
    ULONG layerStack;
    // Flat. Guest code that the layer calls runs below it. In an entry, it is the CallerFrame.
    ULONG guestStack;
};

extern "C" {

extern constinit thread_local volatile GateState Gate;
extern SEL LayerDataSelector;

// Stubs jump to these, having pushed the address of their ServedEntry.
void Gate32();
void Gate16();

// SS:ESP of a GuestStart. Returns EAX or DX:AX when the guest arrives at one of the two below.
ULONG SwitchToGuest(ULONG stackPointer, ULONG stackSelector);
void ReturnFromGuest32();
void ReturnFromGuest16();

// Only a return from a signal loads every register, a 16-bit SS among them. So these two trap on
// purpose, and the signal handler does the work. Every UD2 from GatesStart to GatesEnd but the one
// at ResumeTrap asks for attention.
[[noreturn, gnu::regparm(2)]] void ResumeContext(const CONTEXTRECORD* context, bool isInLayer);
void AskForAttention();
extern const BYTE GatesStart[], GatesEnd[], ResumeTrap[];

// Calls an exception handler from the layer's code that runs on the guest stack. Only EAX, ECX, EDX
// and the flags but DF may differ afterwards.
ULONG CallExceptionHandler(decltype(EXCEPTIONREGISTRATIONRECORD::ExceptionHandler) handler,
                           EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* registration,
                           CONTEXTRECORD* context, PVOID dispatcherContext);

// Loads the layer's segment registers and goes on to OnHostSignal.
void HostSignalGate();
}

inline CallerFrame& CurrentCallerFrame() {
    return *reinterpret_cast<CallerFrame*>(Gate.guestStack);
}

// A 16-bit caller's segment registers lie below its CallerFrame, as Gate16 pushed them.
struct CallerSegments16 {
    ULONG gs, es, ds;
};

inline const CallerSegments16& CurrentCallerSegments16() {
    return *reinterpret_cast<const CallerSegments16*>(Gate.guestStack - sizeof(CallerSegments16));
}
