/*
 * Keeps one handler address for each processor exception that a 16-bit program may take over, and
 * prepares the context that enters it. Dos16SetVec swaps an address in the table, and
 * ContextOfVector looks one up by exception when a fault comes. The addresses are atomic, since
 * one thread may set what another's fault reads.
 */
#include "platform/core/vectors.h"

#include <algorithm>
#include <atomic>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/exceptions.h"
#include "platform/core/guest_memory.h"
#include "platform/core/tiles.h"

namespace {

enum Vector : USHORT {
    DivisionVector = 0,
    OverflowVector = 4,
    BoundsVector = 5,
    InvalidOpcodeVector = 6,
    NoCoprocessorVector = 7,
    CoprocessorErrorVector = 16,
};

struct Handler {
    Vector vector;
    ULONG exception; // 0 for one that is recorded but never called
    std::atomic<ULONG> address{};
};

Handler handlers[] = {
    {DivisionVector, XCPT_INTEGER_DIVIDE_BY_ZERO},
    {OverflowVector, XCPT_INTEGER_OVERFLOW},
    {BoundsVector, XCPT_ARRAY_BOUNDS_EXCEEDED},
    {InvalidOpcodeVector, XCPT_ILLEGAL_INSTRUCTION},
    {NoCoprocessorVector, 0},
    {CoprocessorErrorVector, 0},
};

// In the order in which IRET pops them, so that a 16-bit handler can return to what it
// interrupted.
struct OS2_PACKED InterruptFrame {
    USHORT ip, cs, flags;
};

} // namespace

std::optional<CONTEXTRECORD> ContextOfVector(ULONG exception, CONTEXTRECORD context) {
    const Handler* const handler = std::ranges::find(handlers, exception, &Handler::exception);
    if (handler == std::end(handlers) || !IsTileSelector(context.ctx_SegCs) ||
        !IsTileSelector(context.ctx_SegSs))
        return std::nullopt;

    const auto start = Pointer16::FromBits(handler->address);
    // SP wraps within its 64 KB, as a 16-bit push does: 4 less 6 is 0xFFFE.
    context.ctx_RegEsp = USHORT(context.ctx_RegEsp - sizeof(InterruptFrame));
    auto* const frame = PointerTo<InterruptFrame>(FlatStackPointer(context));
    const InterruptFrame pushed{USHORT(context.ctx_RegEip), USHORT(context.ctx_SegCs),
                                USHORT(context.ctx_EFlags)};
    // A null handler is caught before anything is written to the stack.
    if (!start || !WriteGuest(frame, pushed))
        return std::nullopt;
    context.ctx_SegCs = start.selector;
    context.ctx_RegEip = start.offset;
    return context;
}

APIRET16 Dos16SetVec(USHORT vector, Pointer16 address, Far16<Pointer16> previousAddress) {
    Handler* const handler = std::ranges::find(handlers, vector, &Handler::vector);
    if (handler == std::end(handlers))
        return ERROR_INVALID_FUNCTION;
    // Checked before the exchange, so that a bad pointer leaves the old handler set.
    if (!IsWritable(previousAddress.Flat()))
        return ERROR_INVALID_PARAMETER;
    const auto previous = Pointer16::FromBits(handler->address.exchange(address.Bits()));
    return WriteGuest(previousAddress.Flat(), previous) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}
