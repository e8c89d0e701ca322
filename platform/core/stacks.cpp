#include "platform/core/stacks.h"

#include <algorithm>

#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/tiles.h"

namespace {

bool IsOnStack(ULONG address, const TIB& tib) {
    return address >= AddressOf(tib.tib_pstack) && address < AddressOf(tib.tib_pstacklimit);
}

} // namespace

// A stack that shares an object with the program's data stays as the loader made it. One of no
// recorded size is all of the object below its top, and some linkers record all of an object that
// holds data below the stack: so the object must hold nothing yet.
bool IsObjectOfItsOwn(StackBounds stack) {
    ULONG* const bottom = PointerTo<ULONG>(stack.bottom);
    return ObjectSize(bottom) == RoundUp(stack.top - stack.bottom, PageSize) &&
           LocalInfoSegment().selDS != SelectorOf(stack.bottom) &&
           std::all_of(bottom, PointerTo<ULONG>(stack.top & -sizeof(ULONG)),
                       [](ULONG word) { return word == 0; });
}

void MakeGrowingStack(StackBounds stack) {
    const ULONG bottom = RoundUp(stack.bottom, PageSize);
    const ULONG guard = (stack.top - 1) / PageSize * PageSize - PageSize;
    if (guard < bottom)
        return;
    if (guard > bottom)
        DosSetMem(PointerTo(bottom), guard - bottom, PAG_DECOMMIT);
    DosSetMem(PointerTo(guard), PageSize, PAG_DEFAULT | PAG_GUARD);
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
        DosQueryMem(PointerTo(page), &size, &flags);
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
