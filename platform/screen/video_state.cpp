// VioGetState and VioSetState: the palette registers, the overscan colour and what the top bit of
// an attribute does.
#include <algorithm>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/screen/screen.h"

namespace {

constexpr USHORT PaletteSize = 16;
constexpr USHORT BlinkingBit = 0, BrightBackgroundBit = 1;

// The request's own size says how many palette registers it covers.
USHORT RegisterCount(const VIOPALSTATE& request) {
    // Header is what precedes acolor, and the rest counts in whole registers: a cb of Header + 5
    // gives 2. A cb below Header would wrap round in the unsigned subtraction, so CheckRequest
    // compares cb with sizeof(VIOPALSTATE) before it calls this.
    constexpr ULONG Header = sizeof(VioStateRequest) + sizeof request.iFirst;
    return (request.cb - Header) / sizeof(USHORT);
}

// A request is copied in whole, as far as any kind of it reaches, and its answer copied out.
struct Copy {
    union {
        VioStateRequest request;
        BYTE bytes[64];
    };
    ULONG size;
};
// A palette request for all 16 registers must fit, since Vio16GetState and Vio16SetState index
// acolor inside this buffer. The structure itself already counts one register, hence the 15 more.
static_assert(sizeof(VIOPALSTATE) + (PaletteSize - 1) * sizeof(USHORT) <= sizeof(Copy::bytes));

bool ReadRequest(const VioStateRequest* from, Copy& copy) {
    // The fixed part is read first because its cb tells how much to copy. The copy stops at the
    // buffer's 64 bytes: an overscan request with a cb of 200 has 64 bytes read, and 64 written
    // back.
    if (!ReadGuest(from, copy.request))
        return false;
    copy.size = std::min<ULONG>(copy.request.cb, sizeof copy.bytes);
    return ReadGuest(copy.bytes, from, copy.size);
}

APIRET16 CheckRequest(const VioStateRequest* request) {
    ULONG least = 0;
    switch (request->type) {
    case VioPaletteState:
        least = sizeof(VIOPALSTATE);
        break;
    case VioOverscanState:
        least = sizeof(VIOOVERSCAN);
        break;
    case VioIntensityState:
        least = sizeof(VIOINTENSITY);
        break;
    default: // the colour registers, the underline and the target have no meaning on a terminal
        return ERROR_VIO_INVALID_PARMS;
    }
    if (request->cb < least)
        return ERROR_VIO_INVALID_LENGTH;
    if (request->type == VioPaletteState) {
        const auto& palette = *static_cast<const VIOPALSTATE*>(request);
        // The sum is worked in int, so a large iFirst cannot wrap round to a small one. Two
        // registers from 14 make 16 and pass; two from 15 make 17 and are refused.
        if (palette.iFirst + RegisterCount(palette) > PaletteSize)
            return ERROR_VIO_INVALID_PARMS;
    }
    return NO_ERROR;
}

} // namespace

APIRET16 Vio16GetState(Far16<VioStateRequest> state, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    Copy copy;
    if (!ReadRequest(state.Flat(), copy))
        return ERROR_VIO_INVALID_PARMS;
    VioStateRequest* const request = &copy.request;
    if (const APIRET16 error = CheckRequest(request))
        return error;
    {
        const ScreenAccess screen;
        if (request->type == VioPaletteState) {
            auto& palette = *static_cast<VIOPALSTATE*>(request);
            for (USHORT index = 0; index < RegisterCount(palette); ++index)
                palette.acolor[index] = screen->look.palette[palette.iFirst + index];
        } else if (request->type == VioOverscanState) {
            static_cast<VIOOVERSCAN*>(request)->color = screen->overscan;
        } else {
            // CheckRequest lets three types through, so what is left here is the intensity
            // request.
            static_cast<VIOINTENSITY*>(request)->fs =
                screen->look.isBlinking ? BlinkingBit : BrightBackgroundBit;
        }
    }
    // The whole copy goes back, so the fields that were not answered, such as cb and type, return
    // as they were read.
    return WriteGuest(state.Flat(), copy.bytes, copy.size) ? NO_ERROR : ERROR_VIO_INVALID_PARMS;
}

APIRET16 Vio16SetState(Far16<VioStateRequest> state, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    Copy copy;
    if (!ReadRequest(state.Flat(), copy))
        return ERROR_VIO_INVALID_PARMS;
    const VioStateRequest* const request = &copy.request;
    if (const APIRET16 error = CheckRequest(request))
        return error;
    ScreenAccess screen;
    if (request->type == VioPaletteState) {
        const auto& palette = *static_cast<const VIOPALSTATE*>(request);
        // Registers outside the request's range keep their colours.
        for (USHORT index = 0; index < RegisterCount(palette); ++index)
            screen->look.palette[palette.iFirst + index] = palette.acolor[index];
    } else if (request->type == VioOverscanState) {
        screen->overscan = static_cast<const VIOOVERSCAN*>(request)->color;
    } else {
        const USHORT bit = static_cast<const VIOINTENSITY*>(request)->fs;
        // This value is checked here and not in CheckRequest, which Vio16GetState also calls,
        // where fs is output and may hold anything.
        if (bit != BlinkingBit && bit != BrightBackgroundBit)
            return ERROR_VIO_INVALID_PARMS;
        screen->look.isBlinking = bit == BlinkingBit;
    }
    screen.Show();
    return NO_ERROR;
}
