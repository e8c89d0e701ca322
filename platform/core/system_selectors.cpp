/*
 * Decodes the instruction at the saved CS:EIP and, when it uses one of OS/2's flat selectors in a
 * form known here, does its work on the saved registers and the guest's stack. Code and stack
 * addresses go through Linear, since either may be 16-bit. Each branch makes its checks before it
 * changes anything, so a false result leaves registers and stack as they were.
 */
#include "platform/core/system_selectors.h"

#include <cstring>

#include "platform/core/address_space.h"
#include "platform/core/tiles.h"

namespace {

constexpr BYTE OperandSize = 0x66, JumpFar = 0xEA, CallFar = 0x9A, ReturnFar = 0xCB,
               ReturnFarPopping = 0xCA, MoveToSegment = 0x8E, TwoByteOpcode = 0x0F;

// Linear addresses of a segmented place: the tiles' selectors start at their tiles.
ULONG Linear(SEL selector, ULONG offset) {
    // Within a tile only the low 16 bits of the offset count; any other selector is taken as flat.
    return IsTileSelector(selector) ? TileOf(selector) + USHORT(offset) : offset;
}

SEL HostSelector(SEL selector) {
    if (selector == Os2FlatCodeSelector)
        return FlatCodeSelector();
    if (selector == Os2FlatDataSelector)
        return FlatDataSelector();
    return selector;
}

template <class T>
T Load(ULONG address) {
    T value;
    std::memcpy(&value, PointerTo(address), sizeof value);
    return value;
}

template <class T>
void Store(ULONG address, T value) {
    std::memcpy(PointerTo(address), &value, sizeof value);
}

struct Stack {
    mcontext_t& machine;
    // Taken once, so a pop into SS still moves the pointer by the width of the stack that it
    // popped from.
    bool is16Bit = IsTileSelector(SEL(machine.gregs[REG_SS]));

    ULONG Top() const { return Linear(SEL(machine.gregs[REG_SS]), machine.gregs[REG_ESP]); }
    void Move(LONG bytes) {
        const ULONG esp = machine.gregs[REG_ESP] + bytes;
        // A 16-bit stack wraps within the low word and keeps the high one: 0x00120002 less 4
        // becomes 0x0012FFFE.
        machine.gregs[REG_ESP] =
            is16Bit ? (machine.gregs[REG_ESP] & 0xFFFF0000) | USHORT(esp) : esp;
    }
};

greg_t& SegmentRegister(mcontext_t& machine, BYTE number) {
    constexpr int Registers[] = {REG_ES, REG_CS, REG_SS, REG_DS, REG_FS, REG_GS};
    return machine.gregs[Registers[number]];
}

// The word registers in the order of their encoding.
USHORT WordRegister(const mcontext_t& machine, BYTE number) {
    constexpr int Registers[] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX,
                                 REG_ESP, REG_EBP, REG_ESI, REG_EDI};
    return USHORT(machine.gregs[Registers[number]]);
}

// The segment register that a pop into one names, as MoveToSegment numbers them, or -1.
int PoppedSegment(BYTE opcode, BYTE second) {
    constexpr BYTE PopEs = 0x07, PopSs = 0x17, PopDs = 0x1F, PopFs = 0xA1, PopGs = 0xA9;
    switch (opcode) {
    case PopEs:
        return 0;
    case PopSs:
        return 2;
    case PopDs:
        return 3;
    case TwoByteOpcode:
        return second == PopFs ? 4 : second == PopGs ? 5 : -1;
    default:
        return -1;
    }
}

} // namespace

bool CarryOutWithHostSelectors(mcontext_t& machine) {
    const SEL codeSelector = SEL(machine.gregs[REG_CS]);
    const bool is16BitCode = IsTileSelector(codeSelector);
    const ULONG start = Linear(codeSelector, machine.gregs[REG_EIP]);
    // A prefix, an opcode, a 4-byte offset and a 2-byte selector. Checking for them all here lets
    // the later reads of code go unchecked.
    constexpr ULONG LongestInstruction = 8;
    if (!IsReadable(PointerTo<BYTE>(start), LongestInstruction))
        return false;
    ULONG at = start;
    const bool hasPrefix = Load<BYTE>(at) == OperandSize;
    at += hasPrefix;
    // The prefix switches to the other size: 16-bit code has 4-byte operands with it, 32-bit code
    // without it.
    const bool isWide = is16BitCode == hasPrefix;
    const BYTE opcode = Load<BYTE>(at++);
    const ULONG operandBytes = isWide ? 4 : 2;
    const ULONG next = machine.gregs[REG_EIP] + (at - start);

    Stack stack{machine};
    const auto push = [&](ULONG value) {
        stack.Move(-LONG(operandBytes));
        isWide ? Store<ULONG>(stack.Top(), value) : Store<USHORT>(stack.Top(), value);
    };

    if (opcode == JumpFar || opcode == CallFar) {
        const ULONG offset = isWide ? Load<ULONG>(at) : Load<USHORT>(at);
        const SEL selector = Load<SEL>(at + operandBytes);
        if (selector != Os2FlatCodeSelector)
            return false;
        if (opcode == CallFar) {
            const ULONG room = 2 * operandBytes;
            if (!IsWritable(PointerTo<BYTE>(stack.Top() - room), room))
                return false;
            push(codeSelector);
            // The return address lies past the offset and selector: a prefixed call in 16-bit code
            // at 0x100 pushes 0x102 + 4 + 2 = 0x108.
            push(next + operandBytes + sizeof(SEL));
        }
        machine.gregs[REG_CS] = FlatCodeSelector();
        machine.gregs[REG_EIP] = offset;
        return true;
    }
    if (opcode == ReturnFar || opcode == ReturnFarPopping) {
        if (!IsReadable(PointerTo<BYTE>(stack.Top()), 2 * operandBytes))
            return false;
        const ULONG offset = isWide ? Load<ULONG>(stack.Top()) : Load<USHORT>(stack.Top());
        const SEL selector = Load<SEL>(stack.Top() + operandBytes);
        if (selector != Os2FlatCodeSelector)
            return false;
        const USHORT popped = opcode == ReturnFarPopping ? Load<USHORT>(at) : 0;
        // The count comes from the code, on top of the offset and selector that leave the stack.
        stack.Move(2 * operandBytes + popped);
        machine.gregs[REG_CS] = FlatCodeSelector();
        machine.gregs[REG_EIP] = offset;
        return true;
    }
    if (const int segment = PoppedSegment(opcode, Load<BYTE>(at)); segment >= 0) {
        if (!IsReadable(PointerTo<BYTE>(stack.Top()), operandBytes) ||
            Load<SEL>(stack.Top()) != Os2FlatDataSelector)
            return false;
        SegmentRegister(machine, segment) = FlatDataSelector();
        stack.Move(operandBytes);
        // Pops into FS and GS have a second opcode byte to skip.
        machine.gregs[REG_EIP] = next + (opcode == TwoByteOpcode);
        return true;
    }
    if (opcode == MoveToSegment) {
        const BYTE form = Load<BYTE>(at++);
        // Bits 3 to 5 name the segment register and bits 0 to 2 the word register: 0xD8 moves AX,
        // number 0, into DS, number 3.
        const BYTE segment = form >> 3 & 7;
        const bool isRegister = form >> 6 == 3;
        // Number 1 is CS, which a move cannot load, and SegmentRegister's table ends at 5.
        if (!isRegister || segment == 1 || segment > 5)
            return false;
        const SEL selector = WordRegister(machine, form & 7);
        // Where the mapping changes nothing, carrying out the move would load the very value that
        // faulted.
        if (HostSelector(selector) == selector || selector == Os2FlatCodeSelector)
            return false;
        SegmentRegister(machine, segment) = HostSelector(selector);
        machine.gregs[REG_EIP] = next + 1;
        return true;
    }
    return false;
}
