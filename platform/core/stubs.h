// Scraps of machine code in guest memory, where 16-bit code can reach them too.
#pragma once

#include <initializer_list>

#include "os2/types.h"

struct Instruction {
    ULONG opcode;
    BYTE opcodeSize;
    unsigned long long operand = 0;
    BYTE operandSize = 0;
};

// Returns the flat address; the selector of its tile is a 16-bit code selector.
ULONG EmitStub(std::initializer_list<Instruction> code);

// Instructions for 32-bit code.

constexpr Instruction Push32(ULONG value) {
    return {0x68, 1, value, 4};
}

constexpr Instruction LoadEax(ULONG value) {
    return {0xB8, 1, value, 4};
}

// The operand is the target; EmitStub makes it relative.
constexpr Instruction Jump32(ULONG target) {
    return {0xE9, 1, target, 4};
}

constexpr Instruction Return32(USHORT argumentBytes) {
    return {0xC2, 1, argumentBytes, 2};
}

// Instructions for 16-bit code.

constexpr Instruction PushLong16(ULONG value) {
    return {0x6866, 2, value, 4};
}

constexpr Instruction LoadAx(USHORT value) {
    return {0xB8, 1, value, 2};
}

constexpr Instruction LoadDx(USHORT value) {
    return {0xBA, 1, value, 2};
}

constexpr Instruction FarJumpLong16(SEL selector, ULONG offset) {
    return {0xEA66, 2, static_cast<unsigned long long>(selector) << 32 | offset, 6};
}

// LSS SP, [BP]
constexpr Instruction LoadStackFromBp16() {
    return {0x0066B20F, 4};
}

constexpr Instruction LoadBp(USHORT value) {
    return {0xBD, 1, value, 2};
}

constexpr Instruction FarJump16(Pointer16 target) {
    return {0xEA, 1, target.Bits(), 4};
}

constexpr Instruction FarReturn16(USHORT argumentBytes) {
    return {0xCA, 1, argumentBytes, 2};
}
