// The one wrapper that serves every row: an entry record, the real call, an exit record.
// It runs on a stack of the thread's own (wrapper_stacks.h), and the real entry on the caller's.
#include <cstddef>
#include <new>

#include "os2/errors.h"
#include "os2/lib/call16.h"
#include "os2/system.h"
#include "tracelibs/common/library.h"
#include "tracelibs/common/record_guard.h"

struct WrapperFrame {
    const WrapperFrame* outer;
    union {
        PCVOID callerReturn;         // of a 32-bit call, whose arguments follow
        const Pointer16* entryFrame; // of a 16-bit call
    };
};

// What a 32-bit caller gets back besides EAX (entry32.S). The system linkage lets an entry spoil
// ECX, EDX and the flags, but a caller may have come to rely on what the real one leaves there,
// which is often what it was given; so the real entry is given the caller's, and the caller gets
// back what it left, never the wrapper's own.
struct Registers32 {
    ULONG eax;
    ULONG eflags;
    ULONG edx;
    ULONG ecx;
    const Row* row;
};

// The registers that a callee keeps, as the caller had them: the real entry is given them, and the
// caller gets them back.
struct CallerSaved32 {
    ULONG edi, esi, ebx, ebp;
};

// The other halves of these are in entry32.S and entry16.S.
extern "C" {
ULONG CallFlat(ULONG entry, const void* arguments, ULONG bytes, Registers32* left);
ULONG Wrap32(const Row& row, const WrapperFrame* frame, Registers32* left);
void WrapEntryOnly32(const Row& row, const WrapperFrame* frame);
ULONG Wrap16(const Row& row, const WrapperFrame* frame, ULONG redirects);
}

namespace {

constexpr ULONG ParameterLevel = 2;
constexpr ULONG TimingLevel = 3;

struct Timing {
    bool taken;
    DATETIME entry;
    DATETIME exit;
};

// What the entry half of a call leaves for its exit half. Whether the call is traced is decided
// once, so that a group turned on or off in the middle of it cannot give it one record without the
// other.
struct PendingCall {
    Timing timing;
    bool isTraced;
    bool hasEntry;
    bool freezes; // the sole record stays open across the real call
};

void WriteEntryRecord(const Call& call) {
    const Row& row = call.row;
    RecordGuard guard;
    BeginGuardedRecord(guard);
    if (!guard.fault) {
        if (row.Is16())
            CallInFrame<LogEntry16>(call, row.label);
        else
            CallInFrame<LogEntry32>(call, row.label);
        if (InformationLevel >= ParameterLevel)
            row.showInputs(call);
        if (row.endsEntryRecord)
            row.endsEntryRecord(call);
    }
    EndGuardedRecord(guard);
}

void NoteMissingEntry(const Row& row) {
    BeginRecord();
    if (row.rule.failure == LONG(ERROR_INVALID_FUNCTION))
        LogNote("Returning ERROR_INVALID_FUNCTION for API (%s) not present on this version of OS/2",
                row.label);
    else
        LogNote("Returning %ld for API (%s) not present on this version of OS/2", row.rule.failure,
                row.label);
    EndRecord();
}

const EntryFrame16* EntryFrameOf(const WrapperFrame* frame) {
    return static_cast<const EntryFrame16*>(frame->entryFrame->Flat());
}

// What a 16-bit caller gets back, kept by entry16.S below the ReturnRecord16.
LeftRegisters16& LeftRegisters16Of(const WrapperFrame* frame) {
    constexpr ULONG RecordRoom = 12;
    return *const_cast<LeftRegisters16*>(reinterpret_cast<const LeftRegisters16*>(
                                             reinterpret_cast<const BYTE*>(frame) - RecordRoom) -
                                         1);
}

// The real entry gets the caller's DS and ES too: a new thread inherits them. This is the way of a
// wrapper that runs on the caller's stack; from the wrapper stack entry16.S calls the real entry
// itself, between BeginCall16 and EndCall16.
ULONG Forward16(const Call& call, ULONG entry) {
    const EntryFrame16* const caller = EntryFrameOf(call.frame);
    return CallFar16(Pointer16::FromBits(entry), call.arguments, call.row.argumentBytes,
                     caller->saved[0], &LeftRegisters16Of(call.frame));
}

void WriteReturnLine(const Call& call) {
    const TypeId type = call.row.resultType;
    switch (call.row.returnLine) {
    case ReturnLine::Code:
        return LogApiReturn(call.result);
    case ReturnLine::ULong:
        return LogPmReturnULong(type, call.result, call.passed);
    case ReturnLine::UShort:
        return LogPmReturnUShort(type, call.result, call.passed);
    case ReturnLine::UChar:
        return LogPmReturnUChar(type, call.result, call.passed);
    case ReturnLine::Pointer16:
        return LogPmReturnPointer16(type, call.Far(call.result), call.passed);
    case ReturnLine::NoStatus:
        return LogPmReturnNoStatus(type, call.result);
    case ReturnLine::None:
        return;
    }
}

void WriteExitRecord(const Call& call, const Timing& timing) {
    const Row& row = call.row;
    RecordGuard guard;
    BeginGuardedRecord(guard);
    if (!guard.fault) {
        if (row.returnLine == ReturnLine::Code) {
            LogExitWithCode(row.label, call.result);
        } else {
            LogExit(row.label);
            WriteReturnLine(call);
        }
        if (timing.taken && InformationLevel >= TimingLevel && row.showsTiming(call))
            LogTiming(&timing.entry, &timing.exit);
        if (InformationLevel >= ParameterLevel)
            row.showOutputs(call);
        if (row.endsExitRecord)
            row.endsExitRecord(call);
    }
    EndGuardedRecord(guard);
}

// The entry record, and what the real call needs begun. Returns the real entry, or 0 when the
// system lacks it: then the caller is to get the row's failure value and nothing is called.
ULONG BeginWrappedCall(const Call& call, PendingCall& pending) {
    const Row& row = call.row;
    pending.isTraced = IsTraced(row);
    pending.timing.taken = false;
    if (pending.isTraced) {
        WriteEntryRecord(call);
        // A call that began while tracing was paused has no entry time, and gets no timing line.
        pending.timing.taken = row.isTimed && InformationLevel >= TimingLevel &&
                               DosGetDateTime(&pending.timing.entry) == NO_ERROR;
    }
    const ULONG entry = *row.entryPointer;
    pending.hasEntry = entry != 0;
    pending.freezes = false;
    if (!pending.hasEntry) {
        if (pending.isTraced)
            NoteMissingEntry(row);
        return 0;
    }
    // The one exception to holding no lock across the call: a thread that froze in the middle of a
    // record would keep the trace file from the very thread that has to thaw it.
    pending.freezes = row.freezesOtherThreads && row.freezesOtherThreads(call);
    if (pending.freezes)
        BeginSoleRecord();
    return entry;
}

// `registers` are all that the entry left in its result registers, or the failure value.
void EndWrappedCall(Call& call, ULONG registers, PendingCall& pending) {
    const Row& row = call.row;
    if (pending.freezes)
        EndRecord();
    call.result = row.hasResult16 ? USHORT(registers) : registers;
    if (!pending.isTraced) {
        if (row.followsUntracedCall)
            row.followsUntracedCall(call);
        return;
    }
    Timing& timing = pending.timing;
    timing.taken = timing.taken && DosGetDateTime(&timing.exit) == NO_ERROR;
    call.passed = pending.hasEntry && row.rule.passes(call.result);
    WriteExitRecord(call, timing);
}

// Both halves and the real call between them, on one stack: for a 16-bit call, and for a 32-bit one
// that has no wrapper stack to run on and so runs on the caller's.
ULONG Wrap(Call call, Registers32* left) {
    const Row& row = call.row;
    PendingCall pending;
    const ULONG entry = BeginWrappedCall(call, pending);
    ULONG registers = row.rule.failure;
    if (entry != 0)
        registers = row.Is16() ? Forward16(call, entry)
                               : CallFlat(entry, call.arguments, row.argumentBytes, left);
    EndWrappedCall(call, registers, pending);
    return registers;
}

Call Call32(const Row& row, const WrapperFrame* frame) {
    return {row, frame, reinterpret_cast<const BYTE*>(frame + 1)};
}

} // namespace

ULONG Wrap32(const Row& row, const WrapperFrame* frame, Registers32* left) {
    return Wrap(Call32(row, frame), left);
}

namespace {

// What Enter32 keeps at the top of a thread's wrapper stack while it makes the real call itself, in
// place: no frame of the wrapper's is older than the real call, so the return from it unwinds none.
struct InPlaceCall32 {
    Registers32 left;
    CallerSaved32 callerSaved;
    const WrapperFrame* frame;
    PVOID stackRow;      // the thread's own in WrapperStacks
    PCVOID callerReturn; // the return address, which the real entry's takes the place of
    PendingCall pending;
};
// IN_PLACE_* in entry32.S.
static_assert(offsetof(InPlaceCall32, callerSaved) == 20 && offsetof(InPlaceCall32, frame) == 36 &&
              offsetof(InPlaceCall32, stackRow) == 40 &&
              offsetof(InPlaceCall32, callerReturn) == 44 && sizeof(InPlaceCall32) == 76);

} // namespace

// Returns the real entry for Enter32 to call, or 0 with the failure value for the caller in EAX.
extern "C" [[gnu::regparm(1)]] ULONG BeginCall32(InPlaceCall32& place) {
    const Row& row = *place.left.row;
    const ULONG entry = BeginWrappedCall(Call32(row, place.frame), place.pending);
    if (entry == 0)
        place.left.eax = row.rule.failure;
    return entry;
}

extern "C" [[gnu::regparm(1)]] void EndCall32(InPlaceCall32& place) {
    Call call = Call32(*place.left.row, place.frame);
    EndWrappedCall(call, place.left.eax, place.pending);
}

void WrapEntryOnly32(const Row& row, const WrapperFrame* frame) {
    if (IsTraced(row))
        WriteEntryRecord(Call32(row, frame));
}

namespace {

Call Call16(const Row& row, const WrapperFrame* frame) {
    return {row, frame, reinterpret_cast<const BYTE*>(EntryFrameOf(frame) + 1)};
}

// Without a real entry the caller gets the failure value, as from the system's stand-in for one.
void GiveFailureIfMissing(const Row& row, const WrapperFrame* frame, ULONG registers,
                          bool redirects) {
    if (*row.entryPointer != 0)
        return;
    LeftRegisters16& left = LeftRegisters16Of(frame);
    left.eax = (left.eax & 0xFFFF0000) | (registers & 0xFFFF);
    // The typed results of a library that does not redirect may be long ones.
    if (!row.hasResult16 || !redirects)
        left.edx = (left.edx & 0xFFFF0000) | registers >> 16;
}

// What the two halves of a wrapper on the thread's wrapper stack share, in entry16.S's frame.
struct Pending16 {
    Call call;
    PendingCall pending;
    bool redirects;
};
static_assert(sizeof(Pending16) <= 64); // PENDING in entry16.S

} // namespace

ULONG Wrap16(const Row& row, const WrapperFrame* frame, ULONG redirects) {
    const ULONG registers = Wrap(Call16(row, frame), nullptr);
    GiveFailureIfMissing(row, frame, registers, redirects != 0);
    return registers;
}

// The halves of Wrap, around the real call that entry16.S makes itself. The first returns the real
// entry to call, or 0 if there is none.
extern "C" ULONG BeginCall16(const Row& row, const WrapperFrame* frame, Pending16* room,
                             ULONG redirects) {
    Pending16& pending = *new (room) Pending16{Call16(row, frame), {}, redirects != 0};
    return BeginWrappedCall(pending.call, pending.pending);
}

// `registers`: DX:AX as the real entry left them.
extern "C" void EndCall16(Pending16& pending, ULONG registers) {
    Call& call = pending.call;
    if (!pending.pending.hasEntry)
        registers = call.row.rule.failure;
    EndWrappedCall(call, registers, pending.pending);
    GiveFailureIfMissing(call.row, call.frame, registers, pending.redirects);
}
