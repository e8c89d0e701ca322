#include "runtime/caller_memory.h"

#include <atomic>

#include "os2/errors.h"
#include "os2/memory.h"
#include "runtime/page_touch.h"
#include "runtime/runtime.h"
#include "runtime/thread.h"
#include "runtime/thread_record.h"

namespace {

constexpr ULONG PageOf(ULONG linear) {
    return linear / PageSize;
}

// Writing and executing let a program read as well, so a page that allows either can be read.
constexpr bool AllowsReading(ULONG flags) {
    return (flags & (PAG_COMMIT | PAG_GUARD)) == PAG_COMMIT && (flags & fPERM);
}

// A probe of a few pages of tiled memory reads them: the processor then answers as the system
// would, for the cost of a load. Outside tiled memory the processor may read what is not the
// program's, and a long range is cheaper to ask about in one call than to read page by page.
constexpr ULONG TouchedPageLimit = 16;

// A failed read is dispatched as an exception on the running stack, below its pointer, and the
// system ends the process where there is no room for that. Were a guard page there, the dispatch
// would use it up and the handler could not arm it again under frames that are still in use. So
// where the thread's own stack is running, its pages below are asked about, and all pages when
// little of it is left. (A wrapper's stack has room enough.)
constexpr ULONG DispatchRoom = 0x2000;

bool IsDispatchAtRisk(ULONG linear, ULONG last) {
    ULONG stackPointer;
    asm("movl %%esp, %0" : "=r"(stackPointer));
    const ULONG bottom = TibField<ULONG, offsetof(TIB, tib_pstack)>();
    return stackPointer >= bottom && stackPointer < CurrentStackLimit() &&
           ((linear < stackPointer && last >= bottom) || stackPointer - bottom < DispatchRoom);
}

// A page at which a read failed is likely to be probed again, by a loop of the program's or by the
// smaller tries of a dump. For the system it is one more call, for a read one more fault, which
// costs a hundred times as much; both answer the same. The threads share the slots, and a race
// between them changes only which way the answer is found.
constexpr ULONG FaultedSlotCount = 64;
std::atomic<ULONG> faultedPages[FaultedSlotCount];

std::atomic<ULONG>& FaultedSlot(ULONG page) {
    return faultedPages[page % FaultedSlotCount];
}

bool HasFaulted(ULONG page) {
    return FaultedSlot(page).load(std::memory_order_relaxed) == page;
}

bool IsForTouching(ULONG linear, ULONG last) {
    return linear >= TileSize && last < TiledLimit &&
           PageOf(last) - PageOf(linear) < TouchedPageLimit && !IsDispatchAtRisk(linear, last) &&
           !HasFaulted(PageOf(linear)) && !HasFaulted(PageOf(last));
}

constexpr bool IsPossibleRange(ULONG linear, ULONG size) {
    return linear != 0 && linear + size > linear;
}

// The system answers for one run of like pages at a time. On failure `failed` is the address at
// which reading fails, or 0 for a range that cannot be.
bool Probe(ULONG linear, ULONG size, ULONG& failed) {
    size = std::max<ULONG>(size, 1);
    failed = 0;
    if (!IsPossibleRange(linear, size))
        return false;
    if (IsForTouching(linear, linear + size - 1)) {
        failed = FirstUntouchablePage(linear, linear + size - 1);
        if (failed != 0)
            FaultedSlot(PageOf(failed)).store(PageOf(failed), std::memory_order_relaxed);
        return failed == 0;
    }
    // Once it can be read again, a page that faulted is read again.
    const auto forgetFaults = [first = PageOf(linear), last = PageOf(linear + size - 1)] {
        for (const ULONG page : {first, last})
            if (HasFaulted(page))
                FaultedSlot(page).store(0, std::memory_order_relaxed);
    };
    for (;;) {
        ULONG run = size;
        ULONG flags = 0;
        if (DosQueryMem(reinterpret_cast<PCVOID>(linear), &run, &flags) != NO_ERROR || run == 0 ||
            !AllowsReading(flags)) {
            failed = linear;
            return false;
        }
        if (run >= size) {
            forgetFaults();
            return true;
        }
        linear += run;
        size -= run;
    }
}

bool Probe(ULONG linear, ULONG size) {
    ULONG failed;
    return Probe(linear, size, failed);
}

// In place of a count of known pages: the first known page is known not to be readable.
constexpr ULONG UnreadablePage = ~0ul;

} // namespace

BOOL IsReadable32(PCVOID pointer, ULONG size) {
    return Probe(Address(pointer).Linear(), size);
}

BOOL IsReadable16(Pointer16 pointer, ULONG size) {
    return Probe(Address(pointer).Linear(), size);
}

bool IsReadable(Address address, ULONG size) {
    const ULONG linear = address.Linear();
    size = std::max<ULONG>(size, 1);
    if (!IsPossibleRange(linear, size))
        return false;
    // A structure is read in several steps and a list string by string, mostly on the same pages.
    ThreadRecord& record = CurrentRecord();
    ULONG& knownFirstPage = record.knownFirstPage;
    ULONG& knownPageCount = record.knownPageCount;
    const ULONG firstPage = PageOf(linear);
    const ULONG pageLimit = PageOf(linear + size - 1) + 1;
    if (knownPageCount == UnreadablePage) {
        // Which spares a fault for each of the smaller tries at the same place that often follow.
        if (knownFirstPage >= firstPage && knownFirstPage < pageLimit)
            return false;
    } else if (firstPage >= knownFirstPage && pageLimit <= knownFirstPage + knownPageCount) {
        return true;
    }
    if (ULONG failed; !Probe(linear, size, failed)) {
        if (failed != 0) {
            knownFirstPage = PageOf(failed);
            knownPageCount = UnreadablePage;
        }
        return false;
    }
    knownFirstPage = firstPage;
    knownPageCount = pageLimit - firstPage;
    return true;
}

void ForgetProbes() {
    CurrentRecord().knownPageCount = 0;
}

std::string_view TextAt(Address address, ULONG limit) {
    const auto text = reinterpret_cast<PCSZ>(address.Linear());
    ULONG length = 0;
    while (length < limit && IsReadable(text + length, 1)) {
        const ULONG restOfPage = PageSize - (address.Linear() + length) % PageSize;
        const ULONG found = strnlen(text + length, std::min(restOfPage, limit - length));
        length += found;
        if (found < restOfPage)
            break;
    }
    return {text, length};
}

Address Address::operator+(ULONG offset) const {
    if (offset == 0)
        return *this;
    const ULONG sum = Linear() + offset;
    if (bits == 0 || sum < offset || (is16 && sum >= TiledLimit))
        return FromBits(0, is16);
    const auto flat = reinterpret_cast<PCVOID>(sum);
    return is16 ? Address(ToFar16(flat)) : Address(flat);
}
