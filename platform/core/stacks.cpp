#include "platform/core/stacks.h"

#include "platform/core/address_space.h"

namespace {

bool IsOnStack(ULONG address, const TIB& tib) {
    return address >= AddressOf(tib.tib_pstack) && address < AddressOf(tib.tib_pstacklimit);
}

} // namespace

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

bool ReachStack(ULONG address, ULONG size) {
    if (IsWritable(PointerTo(address), size))
        return true;
    const TIB& tib = CurrentTib();
    if (!IsOnStack(address, tib))
        return false;
    // Down from the top to the guard page, and on from there.
    ULONG page = (AddressOf(tib.tib_pstacklimit) - 1) / PageSize * PageSize;
    while (page >= address / PageSize * PageSize && IsWritable(PointerTo(page), 1))
        page -= PageSize;
    for (; page >= address / PageSize * PageSize; page -= PageSize)
        if (!DisarmGuardPage(page) || GrowStack(page) != Growth::Grown)
            break;
    return IsWritable(PointerTo(address), size);
}
