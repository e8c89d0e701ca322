// The data and result areas of DosDynamicTrace, whose command chooses their layout.
#pragma once

#include "os2/types.h"

inline constexpr ULONG DynamicTraceApply = 0;
inline constexpr ULONG DynamicTraceRemove = 1;
inline constexpr ULONG DynamicTraceGroup = 3;
inline constexpr ULONG DynamicTraceQuery = 4;

struct OS2_PACKED TraceHeader {
    ULONG dth_Level;
    USHORT dth_flDT;
    USHORT dth_ID;
    ULONG dth_cbDT;
    ULONG dth_hMTE;
    ULONG dth_cDTR;
    ULONG dth_cbLogMax;
    ULONG dth_clVar;
};
static_assert(sizeof(TraceHeader) == 28);

struct OS2_PACKED TraceObject {
    USHORT VMHOB;
};
static_assert(sizeof(TraceObject) == 2);

// Group entries follow, up to dtgh_cbDTGH bytes in all.
struct OS2_PACKED TraceGroupHeader {
    ULONG dtgh_ulLevel;
    ULONG dtgh_cbDTGH;
    ULONG dtgh_ulCmd;
    ULONG dtgh_cbResult;
    ULONG* dtgh_pcbResult;
};
static_assert(sizeof(TraceGroupHeader) == 20);

struct OS2_PACKED TraceQueryHeader {
    ULONG dtqi_ulLevel;
    ULONG dtqi_hMTE;
    USHORT dtqi_usID;
    USHORT dtqi_resv;
    ULONG dtqi_cbResult;
    ULONG* dtqi_pcbResult;
};
static_assert(sizeof(TraceQueryHeader) == 20);

// In a result area, each of these two is followed by its clVar ULONG variables.
struct OS2_PACKED TraceGroupEntry {
    ULONG dtgp_hMTE;
    USHORT dtgp_usID;
    USHORT dtgp_resv;
    ULONG dtgp_ulStartIdx;
    ULONG dtgp_clVar;
};
static_assert(sizeof(TraceGroupEntry) == 16);

struct OS2_PACKED TraceQueryEntry {
    ULONG dtqo_hMTE;
    USHORT dtqo_usID;
    USHORT dtqo_resv;
    ULONG dtqo_cbPathname;
    ULONG dtqo_clVar;
};
static_assert(sizeof(TraceQueryEntry) == 16);

// rps_recordcnt records follow, each with rpr_cmdlen command bytes behind it.
struct OS2_PACKED TraceHeader16 {
    USHORT rps_level;
    USHORT rps_length;
    USHORT rps_handle;
    USHORT rps_recordcnt;
    USHORT rps_majorevent;
    USHORT rps_bufflen;
};
static_assert(sizeof(TraceHeader16) == 12);

struct OS2_PACKED TraceRecord16 {
    USHORT rpr_offset;
    USHORT rpr_segment;
    UCHAR rpr_instr;
    UCHAR padding1;
    USHORT rpr_minorevent;
    UCHAR rpr_cmdlen;
    UCHAR padding2;
};
static_assert(sizeof(TraceRecord16) == 10);
