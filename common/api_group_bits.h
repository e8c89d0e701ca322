// The API groups of the three system libraries that are traced by group.
#pragma once

#include "os2/types.h"

// A group's place in its list is its bit in the stored masks, so lists only ever grow at the end.
// clang-format off
#define DOS_API_GROUPS(Group)                                                                      \
    Group(DEV) Group(FILE) Group(MEM) Group(MISC) Group(MOD) Group(MVDM) Group(NLS) Group(PIPE)    \
    Group(PRF) Group(PROC) Group(RES) Group(SEM) Group(SES) Group(TIME) Group(XCPT) Group(MSG)     \
    Group(INFO) Group(SIG) Group(SMP) Group(PROF)

#define GPI_API_GROUPS(Group)                                                                      \
    Group(BIT) Group(CORR) Group(CTRL) Group(DEF) Group(EDIT) Group(LCID) Group(LCT) Group(META)   \
    Group(PATH) Group(POLY) Group(PRIM) Group(RGN) Group(SEG) Group(TRAN) Group(DEV) Group(INK)

#define WIN_API_GROUPS(Group)                                                                      \
    Group(ACCL) Group(ATOM) Group(CLIP) Group(CTRY) Group(CUR) Group(DDE) Group(DESK) Group(DLG)   \
    Group(DWIN) Group(ERR) Group(FRAM) Group(HOOK) Group(INPT) Group(LOAD) Group(MENU) Group(MSG)  \
    Group(MSGL) Group(PAL) Group(PTR) Group(RECT) Group(SYS) Group(THK) Group(TIME) Group(TREC)    \
    Group(WIN) Group(ENV) Group(HEAP) Group(SEI)
// clang-format on

#define ENUMERATOR(name) name,
enum class DosGroup { DOS_API_GROUPS(ENUMERATOR) };
enum class GpiGroup { GPI_API_GROUPS(ENUMERATOR) };
#undef ENUMERATOR

template <class Group>
constexpr ULONG GroupBit(Group group) {
    return ULONG(1) << int(group);
}
