#include "platform/core/local_info.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"

namespace {

constexpr ULONG LongestInstruction = 15;
constexpr int Registers[] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX,
                             REG_ESP, REG_EBP, REG_ESI, REG_EDI};
constexpr int SegmentRegisters[] = {REG_ES, -1, REG_SS, REG_DS, REG_FS, REG_GS};
constexpr int NoRegister = -1;

// What one instruction that loads a segment register amounts to.
struct SegmentLoad {
    int segment = NoRegister;  // which register it loads
    ULONG selector = 0;        // with what
    int offsetTo = NoRegister; // LDS and the like also load an offset, into this register
    ULONG offset = 0;
    ULONG offsetSize = 0;
    ULONG popped = 0; // bytes that a POP takes from the stack
    ULONG length = 0;
};

class Decoder {
public:
    Decoder(const mcontext_t& machine, const BYTE* code, ULONG size)
        : machine(machine), code(code), size(size) {}

    bool Decode(SegmentLoad& load) {
        bool isWide = false;
        for (;; ++next) {
            if (next >= size)
                return false;
            const BYTE prefix = code[next];
            if (prefix == 0x66)
                isWide = true;
            else if (prefix == 0x67)
                return false; // 32-bit addressing in 16-bit code: not met in practice
            else if (const int segment = OverrideOf(prefix); segment != NoRegister)
                override = segment;
            else if (prefix != 0xF0 && prefix != 0xF2 && prefix != 0xF3)
                break;
        }
        const BYTE opcode = code[next++];
        const ULONG wordSize = isWide ? 4 : 2;
        if (opcode == 0x8E)
            return MoveToSegment(load);
        if (opcode == 0x07 || opcode == 0x1F) // POP ES, POP DS
            return Pop(load, opcode == 0x07 ? REG_ES : REG_DS, wordSize);
        if (opcode == 0xC4 || opcode == 0xC5) // LES, LDS
            return LoadFar(load, opcode == 0xC4 ? REG_ES : REG_DS, wordSize);
        if (opcode != 0x0F || next >= size)
            return false;
        const BYTE second = code[next++];
        if (second == 0xA1 || second == 0xA9) // POP FS, POP GS
            return Pop(load, second == 0xA1 ? REG_FS : REG_GS, wordSize);
        if (second == 0xB4 || second == 0xB5) // LFS, LGS
            return LoadFar(load, second == 0xB4 ? REG_FS : REG_GS, wordSize);
        return false;
    }

private:
    static int OverrideOf(BYTE prefix) {
        switch (prefix) {
        case 0x26:
            return REG_ES;
        case 0x2E:
            return REG_CS;
        case 0x36:
            return REG_SS;
        case 0x3E:
            return REG_DS;
        case 0x64:
            return REG_FS;
        case 0x65:
            return REG_GS;
        }
        return NoRegister;
    }

    ULONG Get(int host) const { return ULONG(machine.gregs[host]); }

    static ULONG BaseOf(ULONG selector) {
        return IsTileSelector(SEL(selector)) ? TileOf(SEL(selector)) : 0;
    }

    // The flat address of a ModR/M memory operand, in 16-bit addressing.
    bool Operand(BYTE modrm, ULONG& address) {
        const BYTE mode = modrm >> 6, memory = modrm & 7;
        if (mode == 3)
            return false;
        static constexpr int Bases[8][2] = {{REG_EBX, REG_ESI},    {REG_EBX, REG_EDI},
                                            {REG_EBP, REG_ESI},    {REG_EBP, REG_EDI},
                                            {REG_ESI, NoRegister}, {REG_EDI, NoRegister},
                                            {REG_EBP, NoRegister}, {REG_EBX, NoRegister}};
        ULONG offset = 0;
        const bool isDirect = mode == 0 && memory == 6;
        if (!isDirect)
            for (const int part : Bases[memory])
                if (part != NoRegister)
                    offset += Get(part);
        const ULONG displacementSize = isDirect || mode == 2 ? 2 : mode;
        if (next + displacementSize > size)
            return false;
        if (displacementSize == 1)
            offset += ULONG(LONG(static_cast<signed char>(code[next])));
        else if (displacementSize == 2)
            offset += code[next] | code[next + 1] << 8;
        next += displacementSize;
        const bool isOnStack = !isDirect && (memory == 2 || memory == 3 || memory == 6);
        const int segment = override != NoRegister ? override : isOnStack ? REG_SS : REG_DS;
        address = BaseOf(Get(segment)) + USHORT(offset);
        return true;
    }

    bool MoveToSegment(SegmentLoad& load) {
        if (next >= size)
            return false;
        const BYTE modrm = code[next++];
        const BYTE target = modrm >> 3 & 7;
        if (target >= std::size(SegmentRegisters) || SegmentRegisters[target] == NoRegister ||
            SegmentRegisters[target] == REG_SS)
            return false;
        load.segment = SegmentRegisters[target];
        USHORT selector;
        if (modrm >> 6 == 3) {
            selector = USHORT(Get(Registers[modrm & 7]));
        } else {
            ULONG address;
            if (!Operand(modrm, address) || !ReadGuest(PointerTo<USHORT>(address), selector))
                return false;
        }
        load.selector = selector;
        load.length = next;
        return true;
    }

    bool Pop(SegmentLoad& load, int segment, ULONG wordSize) {
        USHORT selector;
        const ULONG top = BaseOf(Get(REG_SS)) + USHORT(Get(REG_ESP));
        if (!ReadGuest(PointerTo<USHORT>(top), selector))
            return false;
        load.segment = segment;
        load.selector = selector;
        load.popped = wordSize;
        load.length = next;
        return true;
    }

    bool LoadFar(SegmentLoad& load, int segment, ULONG wordSize) {
        if (next >= size)
            return false;
        const BYTE modrm = code[next++];
        ULONG address;
        ULONG offset = 0;
        USHORT selector;
        if (!Operand(modrm, address) || !ReadGuest(&offset, PointerTo(address), wordSize) ||
            !ReadGuest(PointerTo<USHORT>(address + wordSize), selector))
            return false;
        load.segment = segment;
        load.selector = selector;
        load.offsetTo = Registers[modrm >> 3 & 7];
        load.offset = offset;
        load.offsetSize = wordSize;
        load.length = next;
        return true;
    }

    const mcontext_t& machine;
    const BYTE* code;
    ULONG size;
    ULONG next = 0;
    int override = NoRegister;
};

// 16-bit code sees only the low word of a register that it changes.
void SetWord(mcontext_t& machine, int host, ULONG value, ULONG size) {
    const ULONG old = ULONG(machine.gregs[host]);
    machine.gregs[host] = greg_t(size == 4 ? value : (old & 0xFFFF0000) | USHORT(value));
}

// 0 until a program has asked for the selector.
std::atomic<SEL> hiddenSelector;

} // namespace

// Made at each load, so that the copy has what the process and the thread are now.
SEL OwnLocalInfoSelector() {
    Thread& thread = *CurrentThread;
    LINFOSEG& own = *thread.localInfo;
    own = LocalInfoSegment();
    own.tidCurrent = USHORT(thread.id);
    own.prtyCurrent = USHORT(thread.tib->tib_ptib2->tib2_ulpri);
    return SelectorOf(AddressOf(&own));
}

SEL HideLocalInfoSegment() {
    const ULONG tile = AddressOf(&LocalInfoSegment());
    MakeTileAbsent(tile);
    hiddenSelector = SelectorOf(tile);
    return hiddenSelector;
}

bool ServeLocalInfoLoad(mcontext_t& machine) {
    constexpr ULONG IndexBits = ~3u;
    const SEL codeSelector = SEL(machine.gregs[REG_CS]);
    const SEL hidden = hiddenSelector;
    if (!hidden || !CurrentThread || !IsTileSelector(codeSelector))
        return false;
    BYTE code[LongestInstruction];
    const ULONG start = TileOf(codeSelector) + USHORT(machine.gregs[REG_EIP]);
    ULONG size = 0;
    while (size < sizeof code && ReadGuest(code + size, PointerTo(start + size), 1))
        ++size;

    SegmentLoad load;
    if (!Decoder(machine, code, size).Decode(load) ||
        (load.selector & IndexBits) != (hidden & IndexBits))
        return false;
    machine.gregs[load.segment] = OwnLocalInfoSelector();
    if (load.offsetTo != NoRegister)
        SetWord(machine, load.offsetTo, load.offset, load.offsetSize);
    if (load.popped)
        SetWord(machine, REG_ESP, ULONG(machine.gregs[REG_ESP]) + load.popped, 2);
    SetWord(machine, REG_EIP, ULONG(machine.gregs[REG_EIP]) + load.length, 2);
    return true;
}
