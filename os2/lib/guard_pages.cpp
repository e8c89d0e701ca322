/*
 * Puts the guard flag back on the page that holds the address, keeping its access rights, provided
 * that the page is committed.
 */
#include "os2/lib/guard_pages.h"

#include "os2/errors.h"
#include "os2/memory.h"

void RearmGuardPage(ULONG address) {
    const PVOID page = reinterpret_cast<PVOID>(address & -PageSize);
    ULONG size = PageSize;
    ULONG flags = 0;
    if (DosQueryMem(page, &size, &flags) == NO_ERROR && (flags & PAG_COMMIT))
        DosSetMem(page, PageSize, (flags & fPERM) | PAG_GUARD);
}
