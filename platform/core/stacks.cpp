#include "platform/core/stacks.h"

#include <algorithm>

#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/tiles.h"

namespace {

bool IsOnStack(ULONG address, const TIB& tib) {
    return address >= AddressOf(tib.tib_pstack) && address < AddressOf(tib.tib_pstacklimit);
}

// The flags of the run of like pages that starts at `address`, and where it ends.
ULONG RunOfPages(ULONG address, ULONG end, ULONG& flags) {
    ULONG size = end - address;
    flags = 0;
    QueryPages(PointerTo(address), &size, &flags);
    return address + size;
}

} // namespace

// A stack that shares an object with the program's data stays as the loader made it. One of no
// recorded size is all of the object below its top, and some linkers record all of an object that
// holds data below the stack: so the object must hold nothing yet. Pages that the loader left
// uncommitted hold nothing, and are not read.
bool IsObjectOfItsOwn(StackBounds stack) {
    if (ObjectSize(PointerTo(stack.bottom)) != RoundUp(stack.top - stack.bottom, PageSize) ||
        LocalInfoSegment().selDS == SelectorOf(stack.bottom))
        return false;
    const ULONG end = stack.top & -sizeof(ULONG);
    for (ULONG run = stack.bottom, next, flags; run < end; run = next) {
        next = RunOfPages(run, end, flags);
        if ((flags & PAG_COMMIT) && !std::all_of(PointerTo<ULONG>(run), PointerTo<ULONG>(next),
                                                 [](ULONG word) { return word == 0; }))
            return false;
    }
    return true;
}

// The loader may have left some of the pages uncommitted, or all of them.
void MakeGrowingStack(StackBounds stack) {
    const ULONG bottom = RoundUp(stack.bottom, PageSize);
    const ULONG top = (stack.top - 1) / PageSize * PageSize;
    const ULONG guard = top - PageSize;
    if (guard < bottom)
        return;
    for (ULONG run = bottom, next, flags; run < guard; run = next)
        if ((next = RunOfPages(run, guard, flags)), flags & PAG_COMMIT)
            DosSetMem(PointerTo(run), next - run, PAG_DECOMMIT);
    const auto set = [](ULONG page, ULONG flags) {
        ULONG now = 0;
        RunOfPages(page, page + PageSize, now);
        DosSetMem(PointerTo(page), PageSize, flags | (now & PAG_COMMIT ? 0 : PAG_COMMIT));
    };
    set(guard, PAG_DEFAULT | PAG_GUARD);
    set(top, PAG_DEFAULT);
}

void CommitStack(StackBounds stack) {
    const ULONG top = RoundUp(stack.top, PageSize);
    for (ULONG run = stack.bottom & -PageSize, next, flags; run < top; run = next)
        if ((next = RunOfPages(run, top, flags)), !(flags & (PAG_COMMIT | PAG_FREE)))
            DosSetMem(PointerTo(run), next - run, PAG_COMMIT | PAG_DEFAULT);
}

Growth GrowStack(ULONG address) {
    const TIB& tib = CurrentTib();
    if (!IsOnStack(address, tib))
        return Growth::NotOnStack;
    const ULONG next = address / PageSize * PageSize - PageSize;
    if (!IsOnStack(next, tib))
        return Growth::AtBottom;
    // A page that is committed already, by ReachStack, stays as it is.
    DosSetMem(PointerTo(next), PageSize, PAG_COMMIT | PAG_DEFAULT | PAG_GUARD);
    return Growth::Grown;
}

bool ReachStack(ULONG address) {
    if (!CurrentThread || !IsOnStack(address, CurrentTib()))
        return false;
    const ULONG lowest = address / PageSize * PageSize;
    bool hasCommitted = false;
    for (ULONG page = (AddressOf(CurrentTib().tib_pstacklimit) - 1) / PageSize * PageSize;
         page >= lowest; page -= PageSize) {
        ULONG size = 1, flags = 0;
        QueryPages(PointerTo(page), &size, &flags);
        if ((flags & (PAG_COMMIT | PAG_GUARD)) == PAG_COMMIT)
            continue;
        if (!DisarmGuardPage(page))
            break;
        hasCommitted = true;
        if (GrowStack(page) != Growth::Grown)
            break;
    }
    return hasCommitted;
}
