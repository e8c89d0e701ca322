/*
 * Hands out 16-byte stubs in order from executable tiles, under a lock, and lays each one's
 * opcodes and operands end to end; none is given back.
 */
#include "platform/core/stubs.h"

#include <cstring>
#include <mutex>

#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/tiles.h"

namespace {

constexpr ULONG StubSize = 16;

ULONG ClaimStub() {
    static std::mutex mutex;
    static ULONG next = 0;
    const std::lock_guard lock(mutex);
    // True at first and again whenever a tile is used up.
    if (next % TileSize == 0) {
        next = AddressOf(
            AllocateHighMemory(TileSize, ReadWriteMemory | PAG_EXECUTE, Tiles::LeftToCaller));
        if (!next)
            AbandonProcess("out of memory");
        DescribeTile(next, SegmentKind::Code16);
    }
    next += StubSize;
    return next - StubSize;
}

} // namespace

ULONG EmitStub(std::initializer_list<Instruction> code) {
    const ULONG stub = ClaimStub();
    BYTE* next = PointerTo<BYTE>(stub);
    for (auto [opcode, opcodeSize, operand, operandSize] : code) {
        // A jump counts from the instruction after it: at 0x1000 to 0x1100, it stores 0x1100 -
        // 0x1005 = 0xFB.
        if (opcode == Jump32(0).opcode)
            operand -= AddressOf(next) + opcodeSize + operandSize;
        std::memcpy(next, &opcode, opcodeSize);
        std::memcpy(next + opcodeSize, &operand, operandSize);
        next += opcodeSize + operandSize;
    }
    return stub;
}
