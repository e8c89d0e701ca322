// VIOCALLS for programs that save and restore their own screen when the user switches sessions.
// The terminal is never switched away from, so a thread that waits for that waits for good.
#include <unistd.h>

#include "os2/errors.h"
#include "os2/video.h"
#include "platform/core/address_space.h"
#include "platform/core/threads.h"

namespace {

APIRET16 WaitForever(Far16<USHORT> notification, USHORT reserved) {
    if (reserved != 0 || !IsWritable(notification.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    for (;;) {
        const BlockingRegion blocking;
        pause();
    }
}

} // namespace

APIRET16 Vio16SavRedrawWait(USHORT, Far16<USHORT> notification, USHORT reserved) {
    return WaitForever(notification, reserved);
}

APIRET16 Vio16SavRedrawUndo(USHORT, USHORT, USHORT reserved) {
    return reserved == 0 ? NO_ERROR : ERROR_VIO_INVALID_PARMS;
}

APIRET16 Vio16ModeWait(USHORT, Far16<USHORT> notification, USHORT reserved) {
    return WaitForever(notification, reserved);
}

APIRET16 Vio16ModeUndo(USHORT, USHORT, USHORT reserved) {
    return reserved == 0 ? NO_ERROR : ERROR_VIO_INVALID_PARMS;
}
