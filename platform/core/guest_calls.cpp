#include "platform/core/guest_calls.h"

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/served_table.h"
#include "platform/core/stacks.h"
#include "platform/core/stubs.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"

constinit thread_local volatile GateState Gate = {
    .isInLayer = 1, .isAttentionDue = 0, .layerStack = 0, .guestStack = 0};
SEL LayerDataSelector;

namespace {

// The most that is pushed here before guest code has its first instruction.
constexpr ULONG StartFrameSize = 128;

[[noreturn]] void EndByStackOverflow() {
    StopOtherThreads();
    PrintDiagnostic("stack overflow in thread %lu", CurrentThreadId());
    EndProcess(AbnormalResult, TC_TRAP);
}

// Pushing is done in the layer, where a fault could not be told from a defect of the layer's own;
// another thread may still take the stack away after the check.
template <class T>
void Push(ULONG& stack, const T& value) {
    stack -= sizeof value;
    if (!WriteGuest(PointerTo<T>(stack), value))
        EndByStackOverflow();
}

ULONG CheckedStack(ULONG top, ULONG size = StartFrameSize) {
    if (!IsWritable(PointerTo(top - size), size))
        EndByStackOverflow();
    return top;
}

ULONG Run(ULONG stackPointer, SEL stackSelector) {
    const ULONG layerStack = Gate.layerStack;
    const ULONG guestStack = Gate.guestStack;
    const ULONG result = SwitchToGuest(stackPointer, stackSelector);
    Gate.layerStack = layerStack;
    Gate.guestStack = guestStack;
    return result;
}

ULONG Run32(ULONG routine, ULONG stack, std::initializer_list<ULONG> arguments, ULONG returnTo) {
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument)
        Push(stack, *argument);
    Push(stack, returnTo);
    Push(stack, GuestStart{{},
                           LayerDataSelector,
                           LayerDataSelector,
                           GuestStartFlags,
                           routine,
                           FlatCodeSelector()});
    return Run(stack, LayerDataSelector);
}

ULONG Start16(Pointer16 routine, ULONG stack, const Registers16& given) {
    const SavedRegisters registers{given.di, given.si, given.bp, 0,
                                   given.bx, given.dx, given.cx, given.ax};
    Push(stack,
         GuestStart{registers, given.es, given.ds, given.flags, routine.offset, routine.selector});
    return Run(stack % TileSize, SelectorOf(stack));
}

ULONG Run16(Pointer16 routine, ULONG stack, std::initializer_list<USHORT> arguments,
            const Registers16& given, ULONG returnTo) {
    for (const USHORT argument : arguments)
        Push(stack, argument);
    Push(stack, ToFar16(PointerTo(returnTo)));
    return Start16(routine, stack, given);
}

// 16-bit code cannot cross the bottom of a tile, so it starts in the one below when that is
// part of the same stack.
ULONG StackFor16BitCode() {
    constexpr ULONG LeastRoom = 0x1000;
    const ULONG stack = Gate.guestStack - GateScratchSize;
    const ULONG tile = stack - stack % TileSize;
    const TIB& tib = CurrentTib();
    const bool continuesBelow =
        AddressOf(tib.tib_pstack) < tile && tile <= AddressOf(tib.tib_pstacklimit);
    return stack - tile < LeastRoom && continuesBelow ? tile : stack;
}

[[gnu::regparm(1)]] void EndWithEax(CallerFrame& frame) {
    EndProcess(frame.registers.eax);
}

[[gnu::regparm(1)]] void EndWithAx(CallerFrame& frame) {
    EndProcess(USHORT(frame.registers.eax));
}

} // namespace

ULONG CallGuest32(ULONG routine, std::initializer_list<ULONG> arguments) {
    static const ULONG returnTo = EmitStub({Jump32(ULONG(ReturnFromGuest32))});
    const ULONG stack = (Gate.guestStack - GateScratchSize) & -sizeof(ULONG);
    return Run32(routine, CheckedStack(stack), arguments, returnTo);
}

Registers16 ProgramRegisters16() {
    Registers16 registers{};
    registers.ds = LocalInfoSegment().selDS;
    return registers;
}

Registers16 CallerRegisters16() {
    // Direction, overflow, sign, zero, adjust, parity and carry; a trap flag stays with its thread.
    constexpr ULONG SettableFlags = 0xCD5;
    const SavedRegisters& saved = CurrentCallerFrame().registers;
    const CallerSegments16& segments = CurrentCallerSegments16();
    return {USHORT(saved.eax), USHORT(saved.ebx),
            USHORT(saved.ecx), USHORT(saved.edx),
            USHORT(saved.esi), USHORT(saved.edi),
            USHORT(saved.ebp), SEL(segments.ds),
            SEL(segments.es),  GuestStartFlags | (saved.esp & SettableFlags)};
}

ULONG CallGuest16(Pointer16 routine, std::initializer_list<USHORT> arguments,
                  const Registers16& registers) {
    static const ULONG returnTo =
        EmitStub({FarJumpLong16(FlatCodeSelector(), ULONG(ReturnFromGuest16))});
    return Run16(routine, CheckedStack(StackFor16BitCode()), arguments, registers, returnTo);
}

void EnterThread16(Pointer16 start, Pointer16 stackTop, const Registers16& registers) {
    Start16(start, CheckedStack(TopOfStack16(stackTop)), registers);
    __builtin_unreachable();
}

void EnterProgram32(ULONG start, ULONG stackTop, ULONG stackSize, bool isSizeRecorded) {
    static constexpr ServedEntry End{EndWithEax, ServedEntry::Form::Gated32};
    const PIB& pib = ProcessInfoBlock();
    const StackBounds stack{stackTop - stackSize, stackTop};
    if (isSizeRecorded && IsObjectOfItsOwn(stack))
        MakeGrowingStack(stack);
    else
        CommitStack(stack);
    UseGuestStack(stack);
    Run32(start, CheckedStack(stackTop),
          {pib.pib_hmte, 0, AddressOf(pib.pib_pchenv), AddressOf(pib.pib_pchcmd)}, MakeStub(End));
    __builtin_unreachable();
}

// A 16-bit program's stack may be no more than its start-up code needs to set up another, with data
// right below. So it gets its return address and nothing else: the registers come from the thread's
// own stack, and a stub moves from there to the program's.
void EnterProgram16(Pointer16 start, Pointer16 stackTop, ULONG stackSize,
                    const Registers16& registers) {
    static constexpr ServedEntry End{EndWithAx, ServedEntry::Form::Gated16};
    const ULONG returnTo = MakeStub(End);
    const ULONG top = TopOfStack16(stackTop);
    ULONG stack = CheckedStack(top, sizeof(Pointer16));
    Push(stack, ToFar16(PointerTo(returnTo)));

    ULONG own = CurrentThread->ownStack.top;
    Push(own, Pointer16{USHORT(stack), SelectorOf(stack)});
    Registers16 throughOwn = registers;
    throughOwn.bp = USHORT(own);
    const ULONG stub = EmitStub({LoadStackFromBp16(), LoadBp(registers.bp), FarJump16(start)});

    ProgramStack16 = {top - stackSize, top};
    UseGuestStack(ProgramStack16);
    Run16(ToFar16(PointerTo(stub)), CheckedStack(own), {}, throughOwn, returnTo);
    __builtin_unreachable();
}
