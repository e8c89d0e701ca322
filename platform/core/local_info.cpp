#include "platform/core/local_info.h"

#include <asm/ldt.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/operand_emulation.h"
#include "platform/core/process.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"

namespace {

constexpr ULONG LongestInstruction = 15;
constexpr int Registers[] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX,
                             REG_ESP, REG_EBP, REG_ESI, REG_EDI};
constexpr int NoRegister = -1;
constexpr int SegmentRegisters[] = {REG_ES, NoRegister, REG_SS, REG_DS, REG_FS, REG_GS};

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

ULONG BaseOf(ULONG selector) {
    return IsTileSelector(SEL(selector)) ? TileOf(SEL(selector)) : 0;
}

// Decodes the instructions that load a segment register, in 16-bit code and in 32-bit code, which
// 16-bit runtimes and thunks use.
class Decoder {
public:
    Decoder(const mcontext_t& machine, const BYTE* code, ULONG size, bool isCode32)
        : machine(machine), code(code), size(size), isOperand32(isCode32), isAddress32(isCode32) {}

    bool Decode(SegmentLoad& load) {
        for (;; ++next) {
            if (next >= size)
                return false;
            const BYTE prefix = code[next];
            if (prefix == 0x66)
                isOperand32 = !isOperand32;
            else if (prefix == 0x67)
                isAddress32 = !isAddress32;
            else if (const int segment = OverrideOf(prefix); segment != NoRegister)
                override = segment;
            else if (prefix != 0xF0 && prefix != 0xF2 && prefix != 0xF3)
                break;
        }
        const BYTE opcode = code[next++];
        if (opcode == 0x8E)
            return MoveToSegment(load);
        if (opcode == 0x07 || opcode == 0x1F) // POP ES, POP DS
            return Pop(load, opcode == 0x07 ? REG_ES : REG_DS);
        if (opcode == 0xC4 || opcode == 0xC5) // LES, LDS
            return LoadFar(load, opcode == 0xC4 ? REG_ES : REG_DS);
        if (opcode != 0x0F || next >= size)
            return false;
        const BYTE second = code[next++];
        if (second == 0xA1 || second == 0xA9) // POP FS, POP GS
            return Pop(load, second == 0xA1 ? REG_FS : REG_GS);
        if (second == 0xB4 || second == 0xB5) // LFS, LGS
            return LoadFar(load, second == 0xB4 ? REG_FS : REG_GS);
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
    ULONG OperandSize() const { return isOperand32 ? 4 : 2; }

    bool Displacement(ULONG bytes, ULONG& value) {
        if (next + bytes > size)
            return false;
        if (bytes == 1)
            value = ULONG(LONG(static_cast<signed char>(code[next])));
        else
            std::memcpy(&value, code + next, bytes);
        next += bytes;
        return true;
    }

    bool Operand16(BYTE mode, BYTE memory, ULONG& offset, bool& isOnStack) {
        static constexpr int Bases[8][2] = {{REG_EBX, REG_ESI},    {REG_EBX, REG_EDI},
                                            {REG_EBP, REG_ESI},    {REG_EBP, REG_EDI},
                                            {REG_ESI, NoRegister}, {REG_EDI, NoRegister},
                                            {REG_EBP, NoRegister}, {REG_EBX, NoRegister}};
        const bool isDirect = mode == 0 && memory == 6;
        if (!isDirect)
            for (const int part : Bases[memory])
                if (part != NoRegister)
                    offset += Get(part);
        ULONG displacement = 0;
        if (!Displacement(isDirect || mode == 2 ? 2 : mode, displacement))
            return false;
        offset = USHORT(offset + displacement);
        isOnStack = !isDirect && (memory == 2 || memory == 3 || memory == 6);
        return true;
    }

    bool Operand32(BYTE mode, BYTE memory, ULONG& offset, bool& isOnStack) {
        int base = memory;
        if (memory == 4) {
            if (next >= size)
                return false;
            const BYTE sib = code[next++];
            const BYTE index = sib >> 3 & 7;
            base = sib & 7;
            if (index != 4)
                offset += Get(Registers[index]) << (sib >> 6);
        }
        const bool hasNoBase = mode == 0 && base == 5;
        if (!hasNoBase)
            offset += Get(Registers[base]);
        ULONG displacement = 0;
        if (!Displacement(hasNoBase || mode == 2 ? 4 : mode, displacement))
            return false;
        offset += displacement;
        isOnStack = !hasNoBase && (base == 4 || base == 5);
        return true;
    }

    // The flat address of a ModR/M memory operand.
    bool Operand(BYTE modrm, ULONG& address) {
        const BYTE mode = modrm >> 6, memory = modrm & 7;
        ULONG offset = 0;
        bool isOnStack = false;
        if (mode == 3 || !(isAddress32 ? Operand32(mode, memory, offset, isOnStack)
                                       : Operand16(mode, memory, offset, isOnStack)))
            return false;
        const int segment = override != NoRegister ? override : isOnStack ? REG_SS : REG_DS;
        address = BaseOf(Get(segment)) + offset;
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
        USHORT selector;
        if (modrm >> 6 == 3) {
            selector = USHORT(Get(Registers[modrm & 7]));
        } else {
            ULONG address;
            if (!Operand(modrm, address) || !ReadGuest(PointerTo<USHORT>(address), selector))
                return false;
        }
        load.segment = SegmentRegisters[target];
        load.selector = selector;
        load.length = next;
        return true;
    }

    bool Pop(SegmentLoad& load, int segment) {
        const ULONG stack = Get(REG_ESP);
        const ULONG top =
            BaseOf(Get(REG_SS)) + (IsTileSelector(SEL(Get(REG_SS))) ? USHORT(stack) : stack);
        USHORT selector;
        if (!ReadGuest(PointerTo<USHORT>(top), selector))
            return false;
        load.segment = segment;
        load.selector = selector;
        load.popped = OperandSize();
        load.length = next;
        return true;
    }

    bool LoadFar(SegmentLoad& load, int segment) {
        if (next >= size)
            return false;
        const BYTE modrm = code[next++];
        ULONG address;
        ULONG offset = 0;
        USHORT selector;
        if (!Operand(modrm, address) || !ReadGuest(&offset, PointerTo(address), OperandSize()) ||
            !ReadGuest(PointerTo<USHORT>(address + OperandSize()), selector))
            return false;
        load.segment = segment;
        load.selector = selector;
        load.offsetTo = Registers[modrm >> 3 & 7];
        load.offset = offset;
        load.offsetSize = OperandSize();
        load.length = next;
        return true;
    }

    const mcontext_t& machine;
    const BYTE* code;
    ULONG size;
    bool isOperand32;
    bool isAddress32;
    ULONG next = 0;
    int override = NoRegister;
};

// Code of 16 bits sees only the low word of a register that it changes.
void SetPart(mcontext_t& machine, int host, ULONG value, ULONG size) {
    const ULONG old = ULONG(machine.gregs[host]);
    machine.gregs[host] = greg_t(size == 4 ? value : (old & 0xFFFF0000) | USHORT(value));
}

// The selector that was made absent; 0 while there is none.
SEL hiddenSelector;

// The global entry that each thread has for its copy; -1 while the selector is not one.
std::atomic<int> ownEntry = -1;

// 32-bit code turns a selector into a flat address as tiling does, and so comes to the page at
// the global selector's tile. It is reserved, so that each access faults and is carried out on the
// thread's copy; 0 while there is none.
std::atomic<ULONG> tiledPlace = 0;
constinit thread_local bool hasOwnDescriptor = false;

bool DescribeOwn(int& entry, const volatile void* base, ULONG size) {
    user_desc descriptor{};
    descriptor.entry_number = unsigned(entry);
    descriptor.base_addr = AddressOf(base);
    descriptor.limit = size - 1;
    // The kernel takes only 32-bit descriptors here, which for a data segment that is never a
    // stack differ from 16-bit ones in nothing.
    descriptor.seg_32bit = true;
    descriptor.contents = MODIFY_LDT_CONTENTS_DATA;
    descriptor.read_exec_only = true;
    descriptor.useable = true;
    if (syscall(SYS_set_thread_area, &descriptor) != 0)
        return false;
    entry = int(descriptor.entry_number);
    return true;
}

// An empty descriptor, so that a load faults.
void ClearOwn(int entry) {
    user_desc descriptor{};
    descriptor.entry_number = unsigned(entry);
    descriptor.read_exec_only = descriptor.seg_not_present = true;
    syscall(SYS_set_thread_area, &descriptor);
}

// Marks that tell which thread's descriptor a load went through.
volatile const USHORT callersMark = 1;
volatile const USHORT othersMark = 2;

USHORT ReadThrough(SEL selector) {
    USHORT value;
    asm volatile("pushl %%es\n"
                 "movw %1, %%es\n"
                 "movw %%es:0, %0\n"
                 "popl %%es"
                 : "=&r"(value)
                 : "r"(selector)
                 : "memory");
    return value;
}

void* MarkOthers(void* entry) {
    DescribeOwn(*static_cast<int*>(entry), &othersMark, sizeof othersMark);
    return nullptr;
}

// Tried rather than assumed from the kernel: qemu accepts the call and keeps one table for all
// threads, and so would give every thread the copy of whichever set its descriptor last.
bool HaveThreadsOwnDescriptors(int entry) {
    int othersEntry = entry;
    pthread_t other;
    if (pthread_create(&other, nullptr, MarkOthers, &othersEntry) != 0)
        return false;
    pthread_join(other, nullptr);
    return ReadThrough(SEL(entry << 3 | 3)) == callersMark;
}

bool InstallOwnDescriptor() {
    Thread& thread = *CurrentThread;
    if (!thread.localInfo)
        return false;
    RefreshLocalInfo(thread);
    int entry = ownEntry;
    hasOwnDescriptor = DescribeOwn(entry, thread.localInfo, sizeof(LINFOSEG));
    return hasOwnDescriptor;
}

// Whether the fault is a general protection fault that names the selector.
bool IsLoadOf(const mcontext_t& machine, SEL selector) {
    constexpr greg_t GeneralProtection = 13;
    constexpr ULONG IndexBits = ~3u;
    return machine.gregs[REG_TRAPNO] == GeneralProtection &&
           (ULONG(machine.gregs[REG_ERR]) & IndexBits) == (selector & IndexBits);
}

} // namespace

extern "C" {
SEL LocalInfoSelector = 0;
}

void RefreshLocalInfo(Thread& thread) {
    LINFOSEG* const own = thread.localInfo;
    if (!own)
        return;
    *own = LocalInfoSegment();
    own->tidCurrent = USHORT(thread.id);
    own->prtyCurrent = USHORT(thread.tib->tib_ptib2->tib2_ulpri);
}

// Made at each load, so that the copy has what the process and the thread are now.
SEL OwnLocalInfoSelector() {
    Thread& thread = *CurrentThread;
    RefreshLocalInfo(thread);
    return SelectorOf(AddressOf(thread.localInfo));
}

void UseOwnLocalInfo() {
    if (ownEntry >= 0 && !InstallOwnDescriptor())
        ClearOwn(ownEntry);
}

namespace {

// Probed once: the entry, with its flat place reserved, or -1.
int PerThreadEntry() {
    static const int found = [] {
        int entry = -1;
        if (!DescribeOwn(entry, &callersMark, sizeof callersMark))
            return -1;
        const bool isUsable = HaveThreadsOwnDescriptors(entry) &&
                              AllocateMemoryAt(TileOf(SEL(entry << 3 | 3)), PageSize, PAG_READ);
        ClearOwn(entry);
        return isUsable ? entry : -1;
    }();
    return found;
}

} // namespace

void KeepPlaceForLocalInfo() {
    PerThreadEntry();
}

SEL HideLocalInfoSegment() {
    if (!GiveThreadsLocalInfo())
        return 0;
    if (const int entry = PerThreadEntry(); entry >= 0) {
        const SEL selector = SEL(entry << 3 | 3);
        tiledPlace = TileOf(selector);
        ownEntry = entry;
        if (InstallOwnDescriptor())
            return LocalInfoSelector = selector;
        ownEntry = -1;
        tiledPlace = 0;
    }
    const ULONG tile = AddressOf(&LocalInfoSegment());
    MakeTileAbsent(tile);
    return LocalInfoSelector = hiddenSelector = SelectorOf(tile);
}

bool ServeLocalInfoRead(mcontext_t& machine, ULONG address) {
    constexpr greg_t WriteFault = 2;
    const ULONG start = tiledPlace.load(std::memory_order_relaxed);
    if (!start || address - start >= sizeof(LINFOSEG) || machine.gregs[REG_ERR] & WriteFault ||
        SEL(machine.gregs[REG_CS]) != FlatCodeSelector() || !CurrentThread ||
        !CurrentThread->localInfo)
        return false;
    return EmulateAccess(machine, start, sizeof(LINFOSEG),
                         reinterpret_cast<BYTE*>(CurrentThread->localInfo));
}

bool ServeLocalInfoLoad(mcontext_t& machine) {
    constexpr ULONG IndexBits = ~3u;
    if (!CurrentThread || !CurrentThread->localInfo)
        return false;
    // A thread that was running when the program asked has no descriptor until its first load.
    if (ownEntry >= 0)
        return !hasOwnDescriptor && IsLoadOf(machine, LocalInfoSelector) && InstallOwnDescriptor();
    const SEL hidden = hiddenSelector;
    if (!hidden)
        return false;
    const SEL codeSelector = SEL(machine.gregs[REG_CS]);
    const bool isCode32 = Is32BitCode(codeSelector);
    const ULONG instruction = BaseOf(codeSelector) + (isCode32 ? ULONG(machine.gregs[REG_EIP])
                                                               : USHORT(machine.gregs[REG_EIP]));
    BYTE code[LongestInstruction];
    ULONG size = 0;
    while (size < sizeof code && ReadGuest(code + size, PointerTo(instruction + size), 1))
        ++size;

    SegmentLoad load;
    if (!Decoder(machine, code, size, isCode32).Decode(load) ||
        (load.selector & IndexBits) != (hidden & IndexBits))
        return false;
    machine.gregs[load.segment] = OwnLocalInfoSelector();
    if (load.offsetTo != NoRegister)
        SetPart(machine, load.offsetTo, load.offset, load.offsetSize);
    if (load.popped) {
        const bool isStack16 = IsTileSelector(SEL(machine.gregs[REG_SS]));
        SetPart(machine, REG_ESP, ULONG(machine.gregs[REG_ESP]) + load.popped, isStack16 ? 2 : 4);
    }
    SetPart(machine, REG_EIP, ULONG(machine.gregs[REG_EIP]) + load.length, isCode32 ? 4 : 2);
    return true;
}
