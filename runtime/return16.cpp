// Giving 16-bit callers their CX and DX back, by way of the stubs in return_stubs.S.
#include "runtime/thread.h"

extern "C" const BYTE ReturnStubs16[];

namespace {

constexpr ULONG StubSize = 64;

} // namespace

extern "C" EntryFrame16* SwapReturnAddress16(ReturnRecord16* record) {
    EntryFrame16* const frame = CallerEntryFrame16().Flat();
    record->callerReturn = frame->callerReturn;
    frame->callerReturn = ToFar16(&ReturnStubs16[record->argumentBytes / 2 * StubSize]);
    return frame;
}

extern "C" ULONG FarAddressOfRecord(const ReturnRecord16* record) {
    return ToFar16(record).Bits();
}

static_assert(offsetof(ReturnRecord16, callerCx) == 2 && offsetof(ReturnRecord16, callerDx) == 4);

[[gnu::naked]] EntryFrame16* RedirectReturn16(ReturnRecord16*) {
    asm("movl 4(%esp), %eax\n"
        "movw %cx, 2(%eax)\n"
        "movw %dx, 4(%eax)\n"
        "jmp  SwapReturnAddress16");
}

[[gnu::naked]] ULONG PassReturnRecord16(const ReturnRecord16*) {
    asm("pushl 4(%esp)\n"
        "call  FarAddressOfRecord\n"
        "addl  $4, %esp\n"
        "movl  %eax, %edx\n"
        "ret");
}
