// The print queues. No printer is installed here, so there are no queues, as on an OS/2 system
// without a printer.
#include "os2/errors.h"
#include "os2/spooler_queues.h"
#include "platform/core/guest_memory.h"

namespace {

// Both entries take levels 3 to 6 and refuse the rest, such as 2 or 7, with ERROR_INVALID_LEVEL.
bool IsLevel(ULONG level) {
    return level == 3 || level == 4 || level == 5 || level == 6;
}

// A null pointer and an empty name both mean this computer. A name that cannot be read counts as
// another computer, so the callers answer NERR_InvalidComputer.
bool IsLocal(PCSZ computer) {
    std::string name;
    return !computer || (ReadGuestString(computer, name) && name.empty());
}

} // namespace

ULONG SplEnumQueue(PCSZ computer, ULONG level, PVOID, ULONG, ULONG* returned, ULONG* total,
                   ULONG* needed, PVOID) {
    if (!IsLocal(computer))
        return NERR_InvalidComputer;
    if (!IsLevel(level))
        return ERROR_INVALID_LEVEL;
    const ULONG none = 0;
    if (!WriteGuest(returned, none) || !WriteGuest(total, none) || !WriteGuest(needed, none))
        return ERROR_INVALID_PARAMETER;
    return NO_ERROR;
}

ULONG SplQueryQueue(PCSZ computer, PCSZ queue, ULONG level, PVOID, ULONG, ULONG* needed) {
    std::string name;
    if (!IsLocal(computer))
        return NERR_InvalidComputer;
    // The name only has to be readable; its text cannot matter while no queue exists.
    if (!queue || !ReadGuestString(queue, name))
        return ERROR_INVALID_PARAMETER;
    if (!IsLevel(level))
        return ERROR_INVALID_LEVEL;
    const ULONG none = 0;
    // The outcome of this write changes nothing, since the answer is NERR_QNotFound either way.
    WriteGuest(needed, none);
    return NERR_QNotFound;
}
