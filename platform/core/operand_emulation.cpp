/*
 * Replays one 32-bit instruction against a substitute block of memory, using and updating the
 * registers held in a signal context. Run skips prefixes and picks a case by opcode; Decode then
 * turns the ModRM byte into an address and a register number, Covers checks that address against
 * the replaced range, and Load and Store reach the storage. Calculate supplies results and flags,
 * and Machine writes both straight into the context. EIP moves only once the instruction has been
 * carried out, and the paths that answer false leave registers, flags and storage as they were.
 */
#include "platform/core/operand_emulation.h"

#include <cstdint>
#include <cstring>

#include "platform/core/address_space.h"

namespace {

// Indexed by the register number that instructions encode, so the order must stay as it is: 0 is
// EAX, 4 is ESP, 7 is EDI.
constexpr int Registers[] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX,
                             REG_ESP, REG_EBP, REG_ESI, REG_EDI};

constexpr ULONG CarryFlag = 0x1, ParityFlag = 0x4, AdjustFlag = 0x10, ZeroFlag = 0x40,
                SignFlag = 0x80, OverflowFlag = 0x800;
constexpr ULONG ArithmeticFlags =
    CarryFlag | ParityFlag | AdjustFlag | ZeroFlag | SignFlag | OverflowFlag;

// The order is the processor's own numbering: Run takes the value from bits 3 to 5 of an opcode,
// or from the ModRM reg field for 80, 81 and 83. Opcode 29 shifted right by 3 gives 5, Subtract.
enum Operation { Add, Or, AddWithCarry, SubtractWithBorrow, And, Subtract, Xor, Compare };

ULONG MaskOf(ULONG width) {
    // Width 4 is handled apart because shifting a 32-bit value by 32 is undefined. Width 2 gives
    // 0xFFFF.
    return width == 4 ? ~0u : (1u << width * 8) - 1;
}

ULONG SignOf(ULONG width) {
    return 1u << (width * 8 - 1);
}

// Takes a width of 1 or 2; any width but 1 is treated as 2. The byte 0xFE becomes 0xFFFFFFFE.
ULONG SignExtended(ULONG value, ULONG width) {
    return width == 1 ? ULONG(LONG(int8_t(value))) : ULONG(LONG(int16_t(value)));
}

// Reads a little-endian value of at most four bytes at any alignment. The bytes not copied stay
// zero, so narrow values come back zero-extended, as Calculate expects of its operands.
ULONG Word(const BYTE* code, ULONG width) {
    ULONG value = 0;
    std::memcpy(&value, code, width);
    return value;
}

class Machine {
public:
    // Keeps a pointer into the caller's context, not a copy, so each Set takes effect in the
    // context at once.
    explicit Machine(mcontext_t& machine) : gregs(machine.gregs) {}

    ULONG Get(int number, ULONG width) const {
        // Byte registers 0 to 3 are the low bytes of EAX to EBX, and 4 to 7 the second bytes of
        // the same four. Number 5 is thus bits 8 to 15 of ECX.
        if (width == 1)
            return BYTE(gregs[Registers[number & 3]] >> (number & 4 ? 8 : 0));
        return ULONG(gregs[Registers[number]]) & MaskOf(width);
    }

    // Narrow writes keep the rest of the register, as the processor does. With EAX at 0x11223344,
    // setting byte register 4 to 0xAB gives 0x1122AB44.
    void Set(int number, ULONG width, ULONG value) {
        const int index = Registers[width == 1 ? number & 3 : number];
        const int shift = width == 1 && number & 4 ? 8 : 0;
        const ULONG mask = MaskOf(width) << shift;
        gregs[index] = greg_t((ULONG(gregs[index]) & ~mask) | (value << shift & mask));
    }

    ULONG& Flags() { return reinterpret_cast<ULONG&>(gregs[REG_EFL]); }
    // Takes an index of the host's context, such as REG_ESP, not an instruction's register number.
    ULONG& Register(int host) { return reinterpret_cast<ULONG&>(gregs[host]); }

private:
    greg_t* gregs;
};

ULONG Parity(ULONG value) {
    // The parity flag covers the low byte alone, whatever the width, and is set for an even number
    // of one bits.
    return __builtin_parity(value & 0xFF) ? 0 : ParityFlag;
}

ULONG ResultFlags(ULONG result, ULONG width) {
    return (result & MaskOf(width) ? 0 : ZeroFlag) | (result & SignOf(width) ? SignFlag : 0) |
           Parity(result);
}

// The result of `a op b`, with the flags that the processor would set.
ULONG Calculate(int operation, ULONG a, ULONG b, ULONG width, ULONG& flags) {
    const ULONG mask = MaskOf(width), sign = SignOf(width);
    // Taken before the flags are rewritten, since the operations with carry or borrow use the old
    // value.
    const ULONG carry = flags & CarryFlag;
    ULONG result = 0, changed = 0;
    switch (operation) {
    case Add:
    case AddWithCarry: {
        // The sum is made in 64 bits so that a carry out of bit 31 is still visible. For bytes,
        // 0xFF + 1 is 0x100, above the mask: the result is 0 with carry, zero and adjust set, and
        // no overflow.
        const uint64_t sum = uint64_t(a) + b + (operation == AddWithCarry ? carry : 0);
        result = ULONG(sum) & mask;
        changed = (sum > mask ? CarryFlag : 0) |
                  ((a ^ result) & (b ^ result) & sign ? OverflowFlag : 0) |
                  ((a ^ b ^ result) & AdjustFlag);
        break;
    }
    case Subtract:
    case SubtractWithBorrow:
    case Compare: {
        const ULONG borrow = operation == SubtractWithBorrow ? carry : 0;
        result = (a - b - borrow) & mask;
        // The 64-bit comparison keeps b plus the borrow from wrapping when b is 0xFFFFFFFF.
        // Overflow needs operands of different sign and a result whose sign differs from a: for
        // bytes, 0x80 - 1 = 0x7F overflows without a borrow.
        changed = (uint64_t(a) < uint64_t(b) + borrow ? CarryFlag : 0) |
                  ((a ^ b) & (a ^ result) & sign ? OverflowFlag : 0) |
                  ((a ^ b ^ result) & AdjustFlag);
        break;
    }
    case Or:
        result = a | b;
        break;
    case And:
        result = a & b;
        break;
    case Xor:
        result = a ^ b;
        break;
    }
    // The logical operations leave `changed` at 0, which clears carry and overflow. Flags outside
    // the arithmetic six keep their values.
    flags = (flags & ~ArithmeticFlags) | changed | ResultFlags(result, width);
    return result;
}

struct Operand {
    ULONG address;
    int reg; // the middle field of the ModRM byte
};

// Reads a ModRM byte that names memory, with what follows it; false for a register.
bool DecodeMemory(const Machine& machine, const BYTE*& code, Operand& operand) {
    // `code` is the caller's own pointer, so it ends up behind the displacement, where an
    // immediate would begin.
    const BYTE modrm = *code++;
    const int mod = modrm >> 6, rm = modrm & 7;
    operand.reg = modrm >> 3 & 7;
    if (mod == 3)
        return false;
    ULONG address = 0;
    if (rm == 4) {
        const BYTE sib = *code++;
        const int scale = sib >> 6, index = sib >> 3 & 7, base = sib & 7;
        // Index 4 means no index; ESP cannot be scaled.
        if (index != 4)
            address += machine.Get(index, 4) << scale;
        // Base 5 with mod 0 stands for a 32-bit displacement with no base register, in place of
        // EBP.
        if (base == 5 && mod == 0) {
            address += Word(code, 4);
            code += 4;
        } else {
            address += machine.Get(base, 4);
        }
    } else if (rm == 5 && mod == 0) {
        address = Word(code, 4);
        code += 4;
    } else {
        address = machine.Get(rm, 4);
    }
    // The byte displacement is signed and the addition wraps: for [EBP-4] the byte 0xFC becomes
    // 0xFFFFFFFC, and adding it takes 4 from EBP.
    if (mod == 1)
        address += SignExtended(*code++, 1);
    else if (mod == 2) {
        address += Word(code, 4);
        code += 4;
    }
    operand.address = address;
    return true;
}

// Lives for one instruction. `code` is the read position, while `place` and `reg` hold what Decode
// last found.
class Access {
public:
    Access(mcontext_t& context, ULONG start, ULONG size, BYTE* storage)
        : machine(context), start(start), size(size), storage(storage) {}

    bool Run();

private:
    bool Covers(ULONG address, ULONG width) const {
        // The width is compared with the size first so that size - width cannot wrap, and no end
        // address is computed that could overflow. With a size of 0x24 and a width of 4, offset
        // 0x20 passes and 0x21 does not.
        return address >= start && width <= size && address - start <= size - width;
    }
    // Load and Store do no checking: `place` must have passed Covers with the same width.
    ULONG Load(ULONG width) const { return Word(storage + (place - start), width); }
    void Store(ULONG width, ULONG value) { std::memcpy(storage + (place - start), &value, width); }

    bool Decode();
    bool Arithmetic(int operation, ULONG width, bool toMemory);
    bool Pop();
    bool Push(ULONG value);

    Machine machine;
    const ULONG start, size;
    BYTE* const storage;
    const BYTE* code = nullptr;
    ULONG place = 0;
    int reg = 0;
};

// Decodes the memory operand; false for a register.
bool Access::Decode() {
    Operand operand;
    if (!DecodeMemory(machine, code, operand))
        return false;
    place = operand.address;
    reg = operand.reg;
    return true;
}

bool Access::Arithmetic(int operation, ULONG width, bool toMemory) {
    if (!Decode() || !Covers(place, width))
        return false;
    const ULONG memory = Load(width), other = machine.Get(reg, width);
    // The destination is the left operand, which matters for the subtractions and comparisons.
    const ULONG result = toMemory ? Calculate(operation, memory, other, width, machine.Flags())
                                  : Calculate(operation, other, memory, width, machine.Flags());
    // A comparison sets the flags and drops the result.
    if (operation != Compare) {
        if (toMemory)
            Store(width, result);
        else
            machine.Set(reg, width, result);
    }
    return true;
}

bool Access::Pop() {
    const ULONG top = machine.Register(REG_ESP);
    // The stack is read directly here, so it has to be readable memory of its own accord.
    if (!IsReadable(PointerTo(top), 4))
        return false;
    // The address is worked out with ESP already raised.
    machine.Register(REG_ESP) = top + 4;
    Operand operand;
    const bool isMemory = DecodeMemory(machine, code, operand);
    // ESP is put back before the checks, so a refusal leaves it unchanged. With ESP at 0x1000, a
    // pop into [ESP+8] stores at 0x100C, and ESP ends at 0x1004.
    machine.Register(REG_ESP) = top;
    if (!isMemory || operand.reg != 0 || !Covers(operand.address, 4))
        return false;
    place = operand.address;
    Store(4, *PointerTo<ULONG>(top));
    machine.Register(REG_ESP) = top + 4;
    return true;
}

bool Access::Push(ULONG value) {
    const ULONG top = machine.Register(REG_ESP) - 4;
    // Checked before anything changes, so that a refused push leaves ESP and the stack alone.
    if (!IsWritable(PointerTo(top), 4))
        return false;
    *PointerTo<ULONG>(top) = value;
    machine.Register(REG_ESP) = top;
    return true;
}

bool Access::Run() {
    code = PointerTo<BYTE>(machine.Register(REG_EIP));
    ULONG width = 4;
    for (;; ++code) {
        // 66 selects 16-bit operands. The overrides for ES, CS, SS and DS and the lock prefix are
        // passed over, and the address is used as a flat one. Other prefixes, FS and GS among
        // them, reach the default case and are refused.
        if (*code == 0x66)
            width = 2;
        else if (*code != 0x26 && *code != 0x2E && *code != 0x36 && *code != 0x3E && *code != 0xF0)
            break;
    }
    const BYTE opcode = *code++;

    // Arithmetic and logic between memory and a register: 00 to 3B.
    const bool isArithmetic = opcode < 0x40 && (opcode & 7) < 4;
    switch (isArithmetic ? 0x00 : opcode) {
    case 0x00:
        // Bit 0 selects the full width and bit 1 makes the register the destination. Opcode 2B is
        // operation 5 with both bits set: subtract memory from a register of full width.
        if (!Arithmetic(opcode >> 3, opcode & 1 ? width : 1, !(opcode & 2)))
            return false;
        break;
    case 0x80:
    case 0x81:
    case 0x83: {
        const ULONG operandWidth = opcode == 0x80 ? 1 : width;
        if (!Decode())
            return false;
        // The immediate follows the ModRM byte and its displacement, so it can be read only after
        // Decode. Opcode 83 has a single byte that is sign-extended: 0xFF becomes 0xFFFF for a
        // 16-bit operand.
        const ULONG immediateWidth = opcode == 0x81 ? operandWidth : 1;
        ULONG immediate = Word(code, immediateWidth);
        code += immediateWidth;
        if (opcode == 0x83)
            immediate = SignExtended(immediate, 1) & MaskOf(operandWidth);
        if (!Covers(place, operandWidth))
            return false;
        const ULONG result =
            Calculate(reg, Load(operandWidth), immediate, operandWidth, machine.Flags());
        if (reg != Compare)
            Store(operandWidth, result);
        break;
    }
    case 0x84:
    case 0x85: {
        const ULONG operandWidth = opcode == 0x84 ? 1 : width;
        if (!Decode() || !Covers(place, operandWidth))
            return false;
        // A test is an And whose result is dropped; only the flags change.
        Calculate(And, Load(operandWidth), machine.Get(reg, operandWidth), operandWidth,
                  machine.Flags());
        break;
    }
    case 0x86:
    case 0x87: {
        const ULONG operandWidth = opcode == 0x86 ? 1 : width;
        if (!Decode() || !Covers(place, operandWidth))
            return false;
        // The old memory value is kept before the store overwrites it. An exchange touches no
        // flags.
        const ULONG memory = Load(operandWidth);
        Store(operandWidth, machine.Get(reg, operandWidth));
        machine.Set(reg, operandWidth, memory);
        break;
    }
    case 0x88:
    case 0x89:
    case 0x8A:
    case 0x8B: {
        const ULONG operandWidth = opcode & 1 ? width : 1;
        if (!Decode() || !Covers(place, operandWidth))
            return false;
        if (opcode & 2)
            machine.Set(reg, operandWidth, Load(operandWidth));
        else
            Store(operandWidth, machine.Get(reg, operandWidth));
        break;
    }
    case 0x8F:
        if (!Pop())
            return false;
        break;
    case 0xA0:
    case 0xA1:
    case 0xA2:
    case 0xA3: {
        const ULONG operandWidth = opcode & 1 ? width : 1;
        // These forms have no ModRM byte: a 32-bit address follows the opcode, and the register is
        // AL, AX or EAX. Bit 1 means a store here, the reverse of 88 to 8B.
        place = Word(code, 4);
        code += 4;
        if (!Covers(place, operandWidth))
            return false;
        if (opcode & 2)
            Store(operandWidth, machine.Get(0, operandWidth));
        else
            machine.Set(0, operandWidth, Load(operandWidth));
        break;
    }
    case 0xC6:
    case 0xC7: {
        const ULONG operandWidth = opcode == 0xC6 ? 1 : width;
        if (!Decode())
            return false;
        const ULONG immediate = Word(code, operandWidth);
        code += operandWidth;
        if (reg != 0 || !Covers(place, operandWidth))
            return false;
        Store(operandWidth, immediate);
        break;
    }
    case 0xF6:
    case 0xF7: {
        const ULONG operandWidth = opcode == 0xF6 ? 1 : width;
        if (!Decode())
            return false;
        const ULONG immediate = Word(code, operandWidth);
        code += operandWidth;
        // Only 0 and 1 are tests with an immediate; the other operations of this opcode group are
        // refused.
        if (reg > 1 || !Covers(place, operandWidth))
            return false;
        Calculate(And, Load(operandWidth), immediate, operandWidth, machine.Flags());
        break;
    }
    case 0xFE:
    case 0xFF: {
        const ULONG operandWidth = opcode == 0xFE ? 1 : width;
        if (!Decode() || !Covers(place, operandWidth))
            return false;
        if (reg == 0 || reg == 1) {
            // An increment leaves the carry as it was.
            ULONG& flags = machine.Flags();
            const ULONG carry = flags & CarryFlag;
            Store(operandWidth,
                  Calculate(reg ? Subtract : Add, Load(operandWidth), 1, operandWidth, flags));
            flags = (flags & ~CarryFlag) | carry;
            break;
        }
        // The remaining forms, call, jump and push, are taken with 32-bit operands only.
        if (opcode == 0xFE || width != 4)
            return false;
        const ULONG target = Load(4);
        if (reg == 6) {
            if (!Push(target))
                return false;
            break;
        }
        // `code` is already past the whole operand, so it is the address to which the call
        // returns.
        if (reg == 2 && !Push(AddressOf(code)))
            return false;
        if (reg != 2 && reg != 4)
            return false;
        // Returns at once, since the common ending would overwrite the target with the address of
        // the next instruction.
        machine.Register(REG_EIP) = target;
        return true;
    }
    case 0x0F: {
        const BYTE second = *code++;
        if (second != 0xB6 && second != 0xB7 && second != 0xBE && second != 0xBF)
            return false;
        // Bit 0 of the second byte gives the source width and bit 3 asks for sign extension; the
        // 66 prefix governs only the destination. With BE, the byte 0x80 becomes 0xFFFFFF80 in a
        // 32-bit register.
        const ULONG operandWidth = second & 1 ? 2 : 1;
        if (!Decode() || !Covers(place, operandWidth))
            return false;
        const ULONG value = Load(operandWidth);
        machine.Set(reg, width, second & 8 ? SignExtended(value, operandWidth) : value);
        break;
    }
    default:
        return false;
    }
    // Reached only by instructions that were carried out and did not jump; `code` now points at
    // the following one.
    machine.Register(REG_EIP) = AddressOf(code);
    return true;
}

} // namespace

bool EmulateAccess(mcontext_t& machine, ULONG start, ULONG size, BYTE* storage) {
    return Access(machine, start, size, storage).Run();
}
