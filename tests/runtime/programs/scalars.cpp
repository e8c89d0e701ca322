// The formatters of values, strings and dumps, with a buffer length of 32.
#include <initializer_list>

#include "os2/exceptions.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/semaphores.h"
#include "runtime/formatters/scalars.h"
#include "tests/programs/formatter_check.h"

namespace {

constexpr char Bytes[] = "0123456789abcdef\xC1\xC2\x7F\n456789ABCDEF!";
constexpr ULONG Numbers[] = {0x18000, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr char Long[] = "thirty-two characters, exactly..";

void CheckValues() {
    CHECK((FormatUChar(0xA), FormatUShort(0xB), FormatULong(0xC), FormatLongLong(1, 2),
           FormatFixed(0xFFFF8000)),
          "0x0A\n0x000B\n0x0000000C\n0x0000000100000002\n0xFFFF.8000\n");
    CHECK((FormatMessageIdULong(1), FormatMessageIdUShort(0x87), FormatMessageIdULong(0x17)),
          "0x00000001 (WM_CREATE)\n0x0087 (WM_SETOBJECTTITLE)\n0x00000017\n");
}

void CheckPointers() {
    CHECK((FormatPULong32(nullptr), FormatPsz16({}), FormatPfn16({})), "NULL\nNULL\nNULL\n");
    CHECK(FormatPULong16(PlaceAtEnd16(7ul)), "0x280F:FFFC [0x00000007]\n");
    CHECK(FormatPULong32(PlaceAtEnd(7ul, 3)), "0x0501FFFD\n");
    CHECK(FormatPUShort32(PlaceAtEnd(7ul, 2)), "0x0501FFFE [0x0007]\n");
    CHECK(FormatPChar16(PlaceAtEnd16('\xFE')), "0x280F:FFFF [0xFE]\n");
    CHECK(FormatPFixed32(Place(Numbers)), "0x05000000 [0x0001.8000]\n");
    CHECK(FormatPLongLong32(Place(0x100000002ll)), "0x05000000 [0x0000000100000002]\n");

    const auto code = reinterpret_cast<PCVOID>(CheckValues);
    CHECK(FormatPfn32(code), "ADDRESS (SCALARS 0001:OFFSET)\n");
    CHECK(FormatPfn16(ToFar16(Unreadable)), "0x2817:0000\n");
    CHECK(FormatPPfn16(Place16(ToFar16(code))), "0x2807:0000 [ADDRESS (SCALARS 0001:OFFSET)]\n");
    CHECK(FormatPPfn32(Place(0ul)), "0x05000000 [0x00000000]\n");
}

void CheckStrings() {
    CHECK(FormatPsz16(Place16("a")), "0x2807:0x0000 [\"a\"]\n");
    CHECK(FormatPsz16(ToFar16(Unreadable)), "0x2817:0000\n");
    CHECK(FormatPsz32(PlaceAtEnd("unended", 5)), "0x0501FFFB [\"unend\"]\n");
    CHECK(FormatPsz32(PlaceBytesAt(0x05000FFE, "pages", 6)), "0x05000FFE [\"pages\"]\n");
    CHECK(FormatPPsz16(Place16(Place16("a"))), "0x2807:0100 [0x2807:0000 = \"a\"]\n");
    CHECK(FormatPPsz32(Place(Unreadable)), "0x05000000 [0x05020000]\n");

    const PCSZ slots[] = {Place("a"), nullptr, Place(Long), nullptr};
    CHECK(FormatPszArray32(Place(slots), 4), R"(
  0x05000000 ["a"]
  0x00000000
  0x05000100 ["thirty-two characters, exactly.."]
  -- More --
)");
    CHECK(FormatPszArray16(PlaceAtEnd16(Place16("a")), 1), "  0x2807:0000 [\"a\"]\n");
    CHECK(FormatPszArray32(Place(slots), 0), "");
    CHECK(FormatPszArray32(Place(slots), 0x40000001), "");
    CHECK(FormatPAPSZ32(PlaceAtEnd(Place("a"))), "0x0501FFFC\n  0x05000000 [\"a\"]\n");

    CHECK(FormatPszList32(Place("")), "0x05000000\n");
    CHECK(FormatPszList16(PlaceAtEnd16("a\0bc", 4)), "0x280F:FFFC\n  \"a\"\n  \"bc\"\n");
    CHECK(FormatPszList32(Place("thirty-one characters, and zero\0b\0")),
          "0x05000000\n  \"thirty-one characters, and zero\"\n  -- More --\n");
}

void CheckArrays() {
    CHECK(FormatULongArray32(Place(Numbers), 9), R"(
  0x05000000:  0x00018000 0x00000002 0x00000003 0x00000004
  0x05000010:  0x00000005 0x00000006 0x00000007 0x00000008
  -- More --
)");
    CHECK(FormatUShortArray16(Place16(Numbers), 9), R"(
  0x2807:0000:  0x8000 0x0001 0x0002 0x0000 0x0003 0x0000 0x0004 0x0000
  0x2807:0010:  0x0005
)");
    CHECK(FormatFixedArray16(Place16(Numbers), 2), "  0x2807:0000  0x0001.8000 0x0000.0002\n");
    CHECK(FormatULongArray32(Place(Numbers), 0x40000001), "");
}

void CheckDumps() {
    CHECK(FormatHexDump32(Place(Bytes), 20), R"(
  0x05000000:  30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66  0123456789abcdef
  0x05000010:  C1 C2 7F 0A                                      ....
)");
    CHECK(FormatHexDump16(ToFar16(PlaceBytesAt(0x0500FFF0, Bytes, 33)), 33), R"(
  0x2807:FFF0:  30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66  0123456789abcdef
  0x280F:0000:  C1 C2 7F 0A 34 35 36 37 38 39 41 42 43 44 45 46  ....456789ABCDEF
  -- More --
)");
    CHECK(FormatHexDump32(Place(Bytes), 0), "  0x05000000:   \n");
    CHECK(FormatHexDump32(PlaceAtEnd(Bytes, 4), 5), "");
    CHECK(FormatHexDump32(Place(Bytes), 0xFFFFFFFF), "");
    CHECK(FormatProbedHexDump32(PlaceAtEnd(Bytes, 20)),
          "  0x0501FFEC:  30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66  0123456789abcdef\n");

    TraceFlags = EbcdicTranslation;
    CHECK(FormatHexDump16(Place16("\xC1\xC2\xC3K"), 4), R"(
                                                                 |----ASCII-----|  |----EBCDIC----|
  0x2807:0000:  C1 C2 C3 4B                                      ...K              ABC.
)");
    TraceFlags = 0;
}

ULONG PageFlags(PCVOID address) {
    ULONG size = 1, flags = 0;
    DosQueryMem(address, &size, &flags);
    return flags;
}

UCHAR IsGuardPage(PCVOID address) {
    return (PageFlags(address) & (PAG_COMMIT | PAG_GUARD)) == (PAG_COMMIT | PAG_GUARD);
}

// A value across the start of a page of the test memory that has been changed so, as a 32-bit and
// a 16-bit pointer shows it, and whether the page is a guard page afterwards.
void FormatAcross(ULONG change, ULONG pageNumber = 1) {
    const auto page = reinterpret_cast<char*>(TestMemoryStart + pageNumber * PageSize);
    DosSetMem(page, PageSize, change);
    FormatPUShort32(page - 1);
    FormatUChar(IsReadable16(ToFar16(page - 1), 2));
    FormatUChar(IsGuardPage(page));
    DosSetMem(page, PageSize, change & PAG_DECOMMIT ? PAG_COMMIT | PAG_DEFAULT : PAG_DEFAULT);
}

ULONG programExceptions = 0;

ULONG CountException(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*,
                     PVOID) {
    if (!(report->fHandlerFlags & (EH_UNWINDING | EH_EXIT_UNWIND)))
        ++programExceptions;
    return XCPT_CONTINUE_SEARCH;
}

// The lowest page above it that is committed, or the guard page below them.
PCVOID OwnStackGuardPage() {
    TIB* tib = nullptr;
    PIB* pib = nullptr;
    DosGetInfoBlocks(&tib, &pib);
    for (ULONG page = reinterpret_cast<ULONG>(&tib) & -PageSize;
         page >= reinterpret_cast<ULONG>(tib->tib_pstack); page -= PageSize)
        if (!(PageFlags(reinterpret_cast<PCVOID>(page)) & PAG_COMMIT) ||
            IsGuardPage(reinterpret_cast<PCVOID>(page)))
            return reinterpret_cast<PCVOID>(page);
    return nullptr;
}

struct StackOfThread {
    HEV probed;
    ULONG bottom, top;
    bool hasGrown;
};

// Deep enough to use the guard page below what the thread has touched so far.
[[gnu::noinline]] ULONG Descend(ULONG depth) {
    volatile char room[1024];
    room[0] = char(depth);
    return depth == 0 ? room[0] : Descend(depth - 1) + room[0];
}

void RunOnSmallStack(ULONG argument) {
    auto& stack = *reinterpret_cast<StackOfThread*>(argument);
    TIB* tib = nullptr;
    PIB* pib = nullptr;
    DosGetInfoBlocks(&tib, &pib);
    stack.bottom = reinterpret_cast<ULONG>(tib->tib_pstack);
    stack.top = reinterpret_cast<ULONG>(tib->tib_pstacklimit);
    DosWaitEventSem(stack.probed, SEM_INDEFINITE_WAIT);
    Descend(16);
    stack.hasGrown = true;
}

// The guard page of another thread's stack, probed from this one, and then grown into by that
// thread, which the guard lets it do.
void FormatOtherStackGuard() {
    StackOfThread stack{};
    DosCreateEventSem(nullptr, &stack.probed, 0, FALSE);
    TID thread = 0;
    DosCreateThread(&thread, RunOnSmallStack, reinterpret_cast<ULONG>(&stack), CREATE_READY,
                    64 * 1024);
    while (stack.top == 0)
        DosSleep(1);
    PCVOID guard = nullptr;
    for (ULONG page = stack.top - PageSize; !guard && page >= stack.bottom; page -= PageSize)
        if (IsGuardPage(reinterpret_cast<PCVOID>(page)))
            guard = reinterpret_cast<PCVOID>(page);
    FormatUChar(guard != nullptr);
    FormatUChar(IsReadable32(guard, 1));
    FormatUChar(IsGuardPage(guard));
    DosPostEventSem(stack.probed);
    DosWaitThread(&thread, DCWW_WAIT);
    FormatUChar(stack.hasGrown);
    DosCloseEventSem(stack.probed);
}

void CheckProbes() {
    EXCEPTIONREGISTRATIONRECORD handler{nullptr, CountException};
    DosSetExceptionHandler(&handler);
    // Each on a page of its own, which no probe has found unreadable before. Writing and executing
    // let a program read as well.
    const struct {
        ULONG change;
        PCSZ lines;
    } kinds[] = {
        {PAG_READ, "0x05000FFF [0x0000]\n0x01\n0x00\n"},
        {PAG_WRITE, "0x05001FFF [0x0000]\n0x01\n0x00\n"},
        {PAG_EXECUTE, "0x05002FFF [0x0000]\n0x01\n0x00\n"},
        {PAG_READ | PAG_EXECUTE, "0x05003FFF [0x0000]\n0x01\n0x00\n"},
        {PAG_READ | PAG_WRITE | PAG_GUARD, "0x05004FFF\n0x00\n0x01\n"},
        {PAG_WRITE | PAG_GUARD, "0x05005FFF\n0x00\n0x01\n"},
        {PAG_DECOMMIT, "0x05006FFF\n0x00\n0x00\n"},
    };
    for (ULONG page = 1; const auto& [change, lines] : kinds)
        CHECK(FormatAcross(change, page++), lines);
    // Asked again where a read failed before, and read again once the page can be.
    CHECK(FormatAcross(PAG_READ | PAG_WRITE | PAG_GUARD, 5), "0x05004FFF\n0x00\n0x01\n");
    for (int again = 0; again < 2; ++again)
        CHECK(FormatAcross(PAG_READ, 5), "0x05004FFF [0x0000]\n0x01\n0x00\n");
    CHECK((FormatUChar(IsReadable32(nullptr, 1)), FormatUChar(IsReadable16({}, 1))),
          "0x00\n0x00\n");

    PVOID reserved = nullptr, freed = nullptr;
    DosAllocMem(&reserved, PageSize, PAG_READ | PAG_WRITE);
    DosAllocMem(&freed, PageSize, PAG_READ | PAG_WRITE | PAG_COMMIT);
    DosFreeMem(freed);
    const PCVOID guard = OwnStackGuardPage();
    CHECK((FormatUChar(IsReadable32(reserved, 1)), FormatUChar(IsReadable32(freed, 1)),
           FormatUChar(IsReadable32(reinterpret_cast<PCVOID>(0x100), 1)),
           FormatUChar(IsReadable32(reinterpret_cast<PCVOID>(TileSize - 1), 2)),
           FormatUChar(IsReadable32(reinterpret_cast<PCVOID>(TiledLimit), 1))),
          "0x00\n0x00\n0x00\n0x00\n0x00\n");
    CHECK((FormatUChar(guard && IsGuardPage(guard)), FormatUChar(IsReadable32(guard, 1)),
           FormatUChar(IsGuardPage(guard))),
          "0x01\n0x00\n0x01\n");
    CHECK(FormatOtherStackGuard(), "0x01\n0x00\n0x01\n0x01\n");
    DosUnsetExceptionHandler(&handler);
    CHECK(FormatULong(programExceptions), "0x00000000\n");
}

void CheckParameterLevel() {
    InformationLevel = ParameterLevel;
    CHECK(FormatPsz32(Place("a")), "0x05000000\n");
    CHECK(FormatPULong16(Place16(1ul)), "0x2807:0000\n");
    CHECK(FormatPszList32(Place("a\0")), "0x05000000\n");
    CHECK(FormatPszArray32(Place(Place("a")), 1), "  0x05000000\n");
    CHECK(FormatHexDump32(Place(Bytes), 1), "");
    CHECK(FormatMessageIdULong(1), "0x00000001\n");
    CHECK(LogStackDump32(), "");
    TraceFlags = DumpStack;
    CHECK(LogStackDump32(), "Stack Dump:\n");
}

} // namespace

int main(int, char**) {
    CheckValues();
    CheckPointers();
    CheckStrings();
    CheckArrays();
    CheckDumps();
    CheckProbes();
    CheckParameterLevel();
    return 0;
}
