// Takes the place of DOSCALLS and changes one entry.

#include "os2/errors.h"
#include "os2/modules.h"

APIRET DosQueryAppType(PCSZ, ULONG*) {
    return ERROR_DRIVE_LOCKED;
}
