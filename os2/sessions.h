// Starting a program in a session of its own.
#pragma once

#include "os2/types.h"

// Declares the packed records and entry points through which 32-bit and 16-bit programs start a
// session and select one. The caller fills one StartData in its own pointer form, and the number
// that the start call stores through `session` is what the select call takes. The independent,
// foreground and untraced choices are all 0, so zeroed fields ask for exactly those.
inline constexpr USHORT SSF_RELATED_INDEPENDENT = 0;
inline constexpr USHORT SSF_FGBG_FORE = 0;
inline constexpr USHORT SSF_FGBG_BACK = 1;
inline constexpr USHORT SSF_TRACEOPT_NONE = 0;

// Older callers pass only the first `Length` bytes, but never fewer than reach up to Environment.
template <class Form>
struct OS2_PACKED StartData {
    USHORT Length;
    USHORT Related;
    USHORT FgBg;
    USHORT TraceOpt;
    PointerIn<Form, const char> PgmTitle;
    PointerIn<Form, const char> PgmName;
    PointerIn<Form, const char> PgmInputs;
    PointerIn<Form, const char> TermQ;
    PointerIn<Form, const char> Environment;
    // Starts at byte 28, so it is present only when Length is at least 30. Test Length in this way
    // before reading this field or a later one.
    USHORT InheritOpt;
    USHORT SessionType;
    PointerIn<Form, const char> IconFile;
    ULONG PgmHandle;
    USHORT PgmControl;
    USHORT InitXPos;
    USHORT InitYPos;
    USHORT InitXSize;
    USHORT InitYSize;
    USHORT Reserved;
    PointerIn<Form, char> ObjectBuffer;
    ULONG ObjectBuffLen;
};
using STARTDATA = StartData<Form32>;
using STARTDATA16 = StartData<Form16>;
static_assert(sizeof(STARTDATA) == 60 && sizeof(STARTDATA16) == 60);

struct OS2_PACKED STATUSDATA {
    USHORT Length;
    USHORT SelectInd;
    USHORT BondInd;
};
static_assert(sizeof(STATUSDATA) == 6);

struct OS2_PACKED REGISTERDATA {
    USHORT Length;
    USHORT NotifType;
    Far16<const char> DDName;
};
static_assert(sizeof(REGISTERDATA) == 8);

ENTRY(SESMGR, 37) APIRET DosStartSession(const STARTDATA* start, ULONG* session, PID* process);
ENTRY16(SESMGR, 17)
APIRET16 Dos16StartSession(Far16<const STARTDATA16> start, Far16<USHORT> session,
                           Far16<USHORT> process);
ENTRY(SESMGR, 38) APIRET DosSelectSession(ULONG session);
ENTRY16(SESMGR, 9) APIRET16 Dos16SelectSession(USHORT session, ULONG reserved);
