#include "tests/tracelibs/programs/wrapper_calls.h"

#include <algorithm>

#include "frontends/common/trace_libraries.h"
#include "os2/errors.h"
#include "os2/lib/call16.h"
#include "os2/lib/start.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"
#include "tracelibs/common/row.h"

struct Registers32 {
    ULONG removedBytes, ebx, esi, edi, eflags, edx, ecx, writtenBelow, belowReturn;
};

struct OS2_PACKED CallerBlock16 {
    Pointer16 entry;
    USHORT bytes;
    Pointer16 outerStack;
    USHORT ax, dx, cx, bx, si, di, bp, sp, ds, es, flags;
    USHORT highHalves[6]; // of EAX, ECX, EBX, ESI, EDI and EBP
    BYTE arguments[ARGUMENT_LIMIT];
    BYTE stack[0x1000 + StackSize16]; // with room to overrun it
};

extern "C" {
ULONG ObserveCall32(PFN entry, const void* arguments, ULONG bytes, Registers32* after);
extern CallerBlock16 CallerBlock;
extern const Pointer16 ObserveCall16Address;
}

namespace {

#define SIGNATURE(library, ordinal, form, argumentBytes, removedBytes, failure, name, label)       \
    {#library, ordinal, form == 16, argumentBytes, removedBytes, failure, label},

constexpr Signature Signatures[] = {
#include "signature_files.inc"
};

void Require(bool condition, PCSZ problem, PCSZ subject) {
    if (!condition) {
        Print("%s: %s\n", subject, problem);
        AbortProcess("the test program cannot go on");
    }
}

HMODULE Load(PCSZ name) {
    HMODULE module = NULLHANDLE;
    char failed[CCHMAXPATH];
    Require(DosQueryModuleHandle(name, &module) == NO_ERROR ||
                DosLoadModule(failed, sizeof failed, name, &module) == NO_ERROR,
            "cannot be loaded", name);
    return module;
}

PFN FindEntry(HMODULE module, ULONG ordinal, PCSZ subject) {
    PFN entry = nullptr;
    Require(DosQueryProcAddr(module, ordinal, nullptr, &entry) == NO_ERROR, "no entry", subject);
    return entry;
}

Pointer16 FindEntry16(HMODULE module, const Signature& api) {
    const Far16<const char> ordinal{USHORT(api.ordinal), 0};
    alignas(4) Pointer16 entry{};
    Require(Call16(Dos16GetProcAddr, USHORT(module), ordinal, ToFar16(&entry)) == NO_ERROR,
            "no entry", api.label);
    return entry;
}

HMODULE LoadTraceLibrary(const Signature& api) {
    return Load(TraceLibraryTable[FindTraceLibraryBySystemName(api.library)].traceName);
}

PCVOID OperandAt(PCVOID code, ULONG offset) {
    PCVOID operand;
    std::memcpy(&operand, static_cast<const BYTE*>(code) + offset, sizeof operand);
    return operand;
}

Observation Observe32(const Signature& api, HMODULE module, Expectation& expected) {
    const PFN entry = FindEntry(module, api.ordinal, api.label);
    Registers32 after;
    expected.ordinal = api.ordinal;
    const ULONG result = ObserveCall32(entry, expected.arguments, api.argumentBytes, &after);
    expected.ordinal = 0;
    return {result,
            expected.calls,
            after.removedBytes == api.removedBytes,
            after.ebx == 0x11111111 && after.esi == 0x22222222 && after.edi == 0x33333333,
            after.ecx == LEFT_ECX && after.edx == LEFT_EDX &&
                (after.eflags & ARITHMETIC_FLAGS) == (LEFT_FLAGS & ARITHMETIC_FLAGS) &&
                after.belowReturn == LEFT_BELOW_RETURN,
            expected.givenCallers,
            0,
            after.writtenBelow};
}

Observation Observe16(const Signature& api, HMODULE module, Expectation& expected) {
    const Pointer16 entry = FindEntry16(module, api);
    expected.ordinal = api.ordinal;
    const Seen16 seen = ObserveEntry16(entry, expected.arguments, api.argumentBytes);
    expected.ordinal = 0;

    const SEL data = ToFar16(&CallerBlock).selector;
    return {ULONG(seen.dx) << 16 | seen.ax,
            expected.calls,
            seen.sp == sizeof CallerBlock && seen.stackUsed <= StackSize16,
            seen.bp == 0x6666 && seen.ds == data && seen.es == data,
            seen.cx == LEFT_CX && seen.bx == LEFT_BX && seen.si == LEFT_SI && seen.di == LEFT_DI &&
                (seen.flags & ARITHMETIC_FLAGS) == (LEFT_FLAGS & ARITHMETIC_FLAGS),
            expected.calls,
            seen.stackUsed};
}

} // namespace

Seen16 ObserveEntry16(Pointer16 entry, const BYTE* arguments, ULONG bytes) {
    CallerBlock16& block = CallerBlock;
    block.entry = entry;
    block.bytes = bytes;
    std::memcpy(block.arguments, arguments, bytes);
    constexpr BYTE Untouched = 0xA5;
    std::ranges::fill(block.stack, Untouched);
    CallFar16(ObserveCall16Address, nullptr, 0);
    const ULONG used = std::end(block.stack) - std::ranges::find_if(block.stack, [](BYTE byte) {
                           return byte != Untouched;
                       });
    Seen16 seen{block.ax, block.dx, block.cx, block.bx,    block.si, block.di, block.bp,
                block.sp, block.ds, block.es, block.flags, {},       used};
    std::memcpy(seen.highHalves, block.highHalves, sizeof seen.highHalves);
    return seen;
}

std::span<const Signature> AllSignatures() {
    return Signatures;
}

const Signature& SignatureOf(PCSZ label) {
    const Signature* found = std::ranges::find_if(
        Signatures, [=](const Signature& api) { return std::strcmp(api.label, label) == 0; });
    Require(found != std::end(Signatures), "no such wrapper", label);
    return *found;
}

namespace {

// A 32-bit wrapper pushes its row after its frame, which the shortcut past an untraced call may
// precede.
PCVOID PushedRow(PCVOID entry) {
    constexpr BYTE FrameAndPush[] = {0x55, 0x89, 0xE5, 0x68}; // push %ebp; mov %esp, %ebp; push $
    constexpr ULONG Reach = 40;
    const BYTE* const code = static_cast<const BYTE*>(entry);
    const BYTE* const found =
        std::search(code, code + Reach, std::begin(FrameAndPush), std::end(FrameAndPush));
    Require(found != code + Reach, "its wrapper pushes no row", "");
    return OperandAt(found, sizeof FrameAndPush);
}

// A 16-bit wrapper keeps the caller's EAX and moves its row into EAX where its gate jumps to,
// unless the shortcut past an untraced call comes first; the first jump of that goes on to them.
PCVOID MovedRow(PCVOID gateTarget) {
    constexpr BYTE ShortcutTest[] = {0x2E, 0xF7, 0x05}; // testl $, %cs:
    constexpr ULONG TestLength = 11, JumpLength = 2;
    constexpr BYTE KeepCallersEax[] = {0x55, 0x89, 0xC5}; // pushl %ebp; movl %eax, %ebp
    constexpr BYTE MoveToEax = 0xB8;
    const BYTE* code = static_cast<const BYTE*>(gateTarget);
    if (std::equal(std::begin(ShortcutTest), std::end(ShortcutTest), code))
        code += TestLength + JumpLength + static_cast<signed char>(code[TestLength + 1]);
    Require(std::equal(std::begin(KeepCallersEax), std::end(KeepCallersEax), code),
            "its wrapper keeps no EAX", "");
    code += sizeof KeepCallersEax;
    Require(*code == MoveToEax, "its wrapper moves no row", "");
    return OperandAt(code, 1);
}

} // namespace

// The row's address is an operand among the first instructions of its wrapper (see notation.h).
const Row& RowOf(const Signature& api) {
    constexpr ULONG GateTarget = 2;
    const HMODULE module = LoadTraceLibrary(api);
    const auto* row = static_cast<const Row*>(
        api.is16 ? MovedRow(OperandAt(FindEntry16(module, api).Flat(), GateTarget))
                 : PushedRow(reinterpret_cast<PCVOID>(FindEntry(module, api.ordinal, api.label))));
    Require(std::strcmp(row->label, api.label) == 0, "its row is not where it was", api.label);
    return *row;
}

Observation Observe(const Signature& api, const BYTE* arguments, ULONG result) {
    const HMODULE module = LoadTraceLibrary(api);
    const PFN findExpectation = FindEntry(Load(api.library), EXPECTATION_ORDINAL, api.library);
    Expectation& expected = *reinterpret_cast<Expectation* (*)()>(findExpectation)();
    expected = {0, api.argumentBytes, result, 0, {}, 0};
    std::memcpy(expected.arguments, arguments, api.argumentBytes);
    return api.is16 ? Observe16(api, module, expected) : Observe32(api, module, expected);
}

ULONG CallWithBlock(const Signature& api, const BYTE* block, ULONG bytes, ULONG result) {
    Require(bytes == api.argumentBytes, "wrong number of argument bytes", api.label);
    const Observation seen = Observe(api, block, result);
    Require(seen.keptStack && seen.keptRegisters, "spoilt the stack or a register", api.label);
    return seen.result;
}
